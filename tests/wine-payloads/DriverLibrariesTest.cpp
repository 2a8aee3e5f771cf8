#include "core/Errors.h"
#include "core/Text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// A library of the build loaded from this program's folder, where the build copies it.
class TLibrary {
public:
    explicit TLibrary(const wchar_t* file) {
        wchar_t path[MAX_PATH];
        const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring folder(path, length);
        folder.erase(folder.rfind(L'\\') + 1);
        FModule = LoadLibraryW((folder + file).c_str());
        if (!FModule)
            throw Exception(u"Cannot load the library");
    }
    ~TLibrary() { FreeLibrary(FModule); }
    TLibrary(const TLibrary&) = delete;
    TLibrary& operator=(const TLibrary&) = delete;

    template <class TFunction> TFunction Export(const char* name) const {
        const auto function = reinterpret_cast<TFunction>(
            reinterpret_cast<void (*)()>(GetProcAddress(FModule, name)));
        if (!function)
            throw Exception(u"Missing export " + Utf8ToText(name));
        return function;
    }

private:
    HMODULE FModule;
};

const wchar_t* const cDriverFile = sizeof(void*) == 8 ? L"celldrv2.dll" : L"celldrv1.dll";

using TFieldCount = int (*)(const wchar_t*, wchar_t);
using TField = int (*)(const wchar_t*, wchar_t, int, wchar_t*, int);

TEST(DataSourceDriver, CountsAndSplitsTheFieldsOfARecordLine) {
    const TLibrary driver(cDriverFile);
    EXPECT_EQ(driver.Export<int (*)()>("CellDriverVersion")(), 2);
    const auto count = driver.Export<TFieldCount>("CellFieldCount");
    const auto field = driver.Export<TField>("CellField");

    struct TCase {
        const wchar_t* Line;
        int Count;
        int Index;
        const wchar_t* Field; // nullptr: no such field
    };
    const TCase cases[] = {
        {L"a,\"b,c\",d", 3, 1, L"b,c"},
        {L"\"say \"\"hi\"\"\",x", 2, 0, L"say \"hi\""},
        {L"", 1, 0, L""},
        {L"a,,", 3, 2, L""},
        {L"a,b", 2, 2, nullptr},
        {L"a,b", 2, -1, nullptr},
    };
    for (const TCase& c : cases) {
        const std::string line = TextToUtf8(reinterpret_cast<const char16_t*>(c.Line));
        EXPECT_EQ(count(c.Line, L','), c.Count) << line;
        wchar_t buffer[32] = L"unchanged";
        const int length = field(c.Line, L',', c.Index, buffer, 32);
        if (c.Field) {
            EXPECT_EQ(length, static_cast<int>(wcslen(c.Field))) << line;
            EXPECT_STREQ(buffer, c.Field) << line;
        } else {
            EXPECT_EQ(length, -1) << line;
        }
    }
    EXPECT_EQ(count(nullptr, L','), -1);
}

TEST(DataSourceDriver, CutsAFieldToTheBufferAndTellsItsFullLength) {
    const TLibrary driver(cDriverFile);
    const auto field = driver.Export<TField>("CellField");
    wchar_t buffer[3];
    EXPECT_EQ(field(L"x;abcdef", L';', 1, buffer, 3), 6);
    EXPECT_STREQ(buffer, L"ab");
    EXPECT_EQ(field(L"x;abcdef", L';', 1, nullptr, 0), 6);
}

using TEncode = int (*)(const char*, char*, int);

TEST(BarcodeLibrary, EncodesDigitsAsInterleavedTwoOfFive) {
    const TLibrary zint(L"zint.dll");
    const auto encode = zint.Export<TEncode>("ZintEncodeInterleaved");
    struct TCase {
        const char* Digits;
        const char* Modules; // nullptr: refused
    };
    // Start 1010, then per pair of digits the first one's bars woven with the second one's
    // spaces (narrow 1 module, wide 3), stop 11101; an odd count gets a leading zero.
    const TCase cases[] = {
        {"12", "1010"
               "111010001010111000"
               "11101"},
        {"5", "1010"
              "100010111000111010"
              "11101"},
        {"12a", nullptr},
        {"", nullptr},
        {nullptr, nullptr},
    };
    for (const TCase& c : cases) {
        char out[64] = "unchanged";
        const int length = encode(c.Digits, out, sizeof out);
        if (c.Modules) {
            EXPECT_EQ(length, static_cast<int>(strlen(c.Modules))) << c.Digits;
            EXPECT_STREQ(out, c.Modules) << c.Digits;
        } else {
            EXPECT_EQ(length, -1) << (c.Digits ? c.Digits : "(none)");
            EXPECT_STREQ(out, "unchanged");
        }
    }
}

TEST(BarcodeLibrary, TellsTheSymbolsLengthAndCutsItToTheBuffer) {
    const TLibrary zint(L"zint.dll");
    const auto encode = zint.Export<TEncode>("ZintEncodeInterleaved");
    EXPECT_EQ(encode("1234", nullptr, 0), 4 + 2 * 18 + 5);
    char out[5];
    EXPECT_EQ(encode("1234", out, sizeof out), 45);
    EXPECT_STREQ(out, "1010");
}

} // namespace
