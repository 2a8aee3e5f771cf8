#pragma once
// The COM+ component libraries this build makes, with the classes each serves, as the tests
// expect to find them registered and in the catalog.

#include <cstdint>
#include <string>
#include <vector>

// The catalog's bitness of the libraries this build makes: 1 for 32-bit, 2 for 64-bit code.
inline constexpr std::int32_t cLibraryBitness = sizeof(void*) == 8 ? 2 : 1;

struct TComPlusClass {
    std::u16string ProgID;
    std::u16string CLSID;
};
struct TComPlusLibrary {
    std::u16string File;
    std::vector<TComPlusClass> Classes;
};
inline const TComPlusLibrary cComPlusLibraries[] = {
    {u"Hubcore.dll",
     {{u"Hubcore.Relay", u"{EE788835-DF16-4FD5-BD13-EECC204A64A1}"},
      {u"Hubcore.Relay_NoTransaction", u"{E65A80DD-71CB-4ED2-ABE4-7901CEA10B51}"}}},
    {u"Auxserv.dll", {{u"Auxserv.AuxservObj", u"{D1A04E6B-D8D4-402E-9A48-21CF6358E8C0}"}}},
};
