/*
 * Builds library images in memory, has ParseComponentLibrary read them, and compares the component
 * list, the bitness and the exact refusal texts. The parser reports trouble by throwing Exception,
 * so the failure tests look at its message or count the throws. The last test is separate from
 * these and checks the key derivation against fixed results and the random bytes for length and
 * difference.
 */
#include "standins/complus/ComponentLibrary.h"

#include "core/Errors.h"
#include "platform/port/PasswordHashing.h"
#include "tests/support/ComponentLibraryImage.h"

#include <gtest/gtest.h>

TEST(ComponentLibrary, ListsTheComponentsAndTheBitness) {
    const auto library = ParseComponentLibrary(
        MakeComponentLibraryImage("  A.One {6c1b2e40-3f7a-4d21-9b8e-0a5d7c3e9f11}  Neutral\n\r\n"
                                  "B.Two {6C1B2E41-3F7A-4D21-9B8E-0A5D7C3E9F11} free",
                                  0x14C, u"components"),
        u"X.dll");
    EXPECT_EQ(library.Bitness, 1);
    ASSERT_EQ(library.Components.size(), 2u);
    EXPECT_EQ(library.Components[0].ProgID, u"A.One");
    // The list writes this CLSID in lower case; the parser returns it in capitals, and it finds
    // the resource although its name is in lower case here. The blank line between the entries is
    // skipped.
    EXPECT_EQ(library.Components[0].CLSID, u"{6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11}");
    EXPECT_EQ(library.Components[0].ThreadingModel, 4);
    EXPECT_EQ(library.Components[1].ThreadingModel, 1);
}

TEST(ComponentLibrary, RefusesLibrariesThatListNothingUsable) {
    const std::string good = "A.One {6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11} Both";
    TBytes exe = MakeComponentLibraryImage(good);
    // The PE signature takes 4 bytes and Characteristics starts 18 bytes into the file header, so
    // 0x40 + 23 is that field's high byte, which holds the DLL flag 0x2000.
    exe[0x40 + 23] = 0; // an executable, not a DLL
    const struct {
        TBytes image;
        std::u16string message;
    } cases[] = {
        {MakeComponentLibraryImage(good, 0x8664, u"OTHER"),
         u"lists no COM+ components (it has no resource COMPONENTS)"},
        {MakeComponentLibraryImage(" \r\n"), u"lists no COM+ components"},
        {MakeComponentLibraryImage("A.One 6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11 Both"),
         u"lists a component wrongly: A.One 6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11 Both"},
        {MakeComponentLibraryImage("A.One {6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11} Shared"),
         u"lists an unknown threading model: Shared"},
        {MakeComponentLibraryImage(good, 0xAA64),
         u"is built for neither 32-bit nor 64-bit x86 Windows"},
        {exe, u"is not a DLL"},
        {TBytes{'M', 'Z'}, u"is not a Windows program file"},
    };
    for (const auto& c : cases) {
        try {
            ParseComponentLibrary(c.image, u"X.dll");
            // Without this a case that parses would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), u"The component library X.dll " + c.message);
        }
    }
}

TEST(ComponentLibrary, CutImagesRaiseErrorsInsteadOfReadingPastTheirEnd) {
    const TBytes image =
        MakeComponentLibraryImage("A.One {6C1B2E40-3F7A-4D21-9B8E-0A5D7C3E9F11} Both");
    int refused = 0;
    for (std::size_t size = 0; size < image.size(); size += 3) {
        const TBytes cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size));
        try {
            // Only the padding after the list may be missing.
            EXPECT_EQ(ParseComponentLibrary(cut, u"X.dll").Components.size(), 1u) << size;
        } catch (const Exception&) {
            ++refused;
        }
    }
    // At 3 bytes a step, more than 200 refusals means that over 600 bytes of cut positions were
    // turned down.
    EXPECT_GT(refused, 200);
}

TEST(PasswordHashing, DerivesTheStandardKeysAndRandomSalts) {
    const TBytes salt{'s', 'a', 'l', 't'};
    const auto hex = [](const TBytes& bytes) {
        std::string text;
        for (const auto b : bytes)
            text += "0123456789abcdef"[b >> 4], text += "0123456789abcdef"[b & 15];
        return text;
    };
    // 32 bytes is one SHA-256 output, so both vectors need a single PBKDF2 block.
    EXPECT_EQ(hex(Pbkdf2Sha256("password", salt, 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(hex(Pbkdf2Sha256("password", salt, 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    EXPECT_EQ(RandomBytes(16).size(), 16u);
    EXPECT_NE(RandomBytes(16), RandomBytes(16));
}
