/* The class of ZORVATEKWebConsole.ocx, shared by its code and its type library. */
#pragma once

#define WEBCONSOLE_LIBID "FB6C15E5-5512-4BC2-BFD4-2E28E140937A"
/* The late-bound interface of the console object. */
#define WEBCONSOLE_DISPATCH_IID "42C07C7D-2CAE-455A-9643-203219948F96"

#define WEBCONSOLE_PROGID "ZORVATEKWebConsole.Console"
#define WEBCONSOLE_UUID "73BC66E4-82E8-4C98-8B27-237F7DFDEA2D"
#define WEBCONSOLE_CLSID "{" WEBCONSOLE_UUID "}"
