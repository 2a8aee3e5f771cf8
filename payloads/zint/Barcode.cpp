// zint.dll, the barcode library of the client's reports: encodes digits as an Interleaved 2 of 5
// symbol. The symbol is given as modules, '1' for a dark one and '0' for a light one; a narrow
// element is one module and a wide one three.
#include <windows.h>

#include <cstring>

namespace {

// The widths of the five elements of each digit, N narrow and W wide.
const char* const cDigitWidths[] = {"NNWWN", "WNNNW", "NWNNW", "WWNNN", "NNWNW",
                                    "WNWNN", "NWWNN", "NNNWW", "WNNWN", "NWNWN"};
const char cStart[] = "1010";
const char cStop[] = "11101";
constexpr int cPairModules = 2 * (3 * 2 + 3 * 1);

class TModules {
public:
    TModules(char* out, int size) : FOut(out), FSize(size) {}

    void Add(const char* modules) {
        for (; *modules; ++modules)
            Put(*modules);
    }
    void AddElement(char width, char colour) {
        for (int i = width == 'W' ? 3 : 1; i > 0; --i)
            Put(colour);
    }
    int Finish() {
        if (FOut && FSize > 0)
            FOut[FCount < FSize ? FCount : FSize - 1] = '\0';
        return FCount;
    }

private:
    char* FOut;
    int FSize;
    int FCount = 0;

    void Put(char c) {
        if (FOut && FCount < FSize - 1)
            FOut[FCount] = c;
        ++FCount;
    }
};

} // namespace

// Writes the symbol of the digits into out (at most size - 1 modules and a NUL) and returns the
// number of modules of the whole symbol, so that a caller may ask with size 0 first. An odd
// count of digits gets a leading zero. Returns -1 for a text that is missing, empty or holds
// anything but digits.
extern "C" __declspec(dllexport) int ZintEncodeInterleaved(const char* digits, char* out,
                                                           int size) {
    if (!digits || !*digits)
        return -1;
    const std::size_t count = std::strlen(digits);
    for (std::size_t i = 0; i < count; ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return -1;
    if (count > (0x7fffffff - 16) / (cPairModules / 2))
        return -1;
    TModules modules(out, size);
    modules.Add(cStart);
    const bool padded = count % 2 != 0;
    for (std::size_t i = 0; i < count + (padded ? 1 : 0); i += 2) {
        const int bars = padded ? (i == 0 ? 0 : digits[i - 1] - '0') : digits[i] - '0';
        const int spaces = padded ? digits[i] - '0' : digits[i + 1] - '0';
        for (int e = 0; e < 5; ++e) {
            modules.AddElement(cDigitWidths[bars][e], '1');
            modules.AddElement(cDigitWidths[spaces][e], '0');
        }
    }
    modules.Add(cStop);
    return modules.Finish();
}
