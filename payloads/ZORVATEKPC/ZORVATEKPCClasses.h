/* The class of ZORVATEKPC.dll, shared by its code and its type library. */
#pragma once

#define ZORVATEKPC_LIBID "BC91A3F9-FAE6-4404-92FD-0FFE9FEC7279"
/* The late-bound interface of the client object. */
#define ZORVATEKPC_DISPATCH_IID "B67537EA-95FB-408D-A4E1-0205DC3CA54F"

#define ZORVATEKPC_PROGID "ZORVATEKPC.Client"
#define ZORVATEKPC_UUID "E40D036F-7C87-4F99-8B9C-23C1C91359C4"
#define ZORVATEKPC_CLSID "{" ZORVATEKPC_UUID "}"
