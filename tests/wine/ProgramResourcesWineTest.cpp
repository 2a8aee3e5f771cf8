// The program-resources adapter on this test program's own resources (TestResources.rc, which
// carries its own text as one of them).
#include "core/Errors.h"
#include "platform/win32/os/Win32ProgramResources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Finds the file by the path the compiler recorded for this source, so the source tree must be
// reachable at run time. Binary mode keeps the line ends as they are on disk, since the resource
// is compared byte for byte. A file that cannot be opened gives an empty string.
std::string SourceText(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / name;
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Reads until Read returns 0, so chunk must not be 0. With chunk 7, a 17-byte stream comes as 7, 7
// and 3 bytes, and n keeps the unused rest of the buffer out.
std::string ReadAll(TStream& stream, std::size_t chunk) {
    std::string text;
    std::string buffer(chunk, '\0');
    while (const std::size_t n = stream.Read(buffer.data(), buffer.size()))
        text.append(buffer.data(), n);
    return text;
}

TEST(ProgramResources, AResourceIsReadInPlaceWhateverTheCaseOfItsNameAndType) {
    TWin32ProgramResources resources;
    const std::string expected = SourceText("TestResources.rc");
    ASSERT_FALSE(expected.empty());
    for (const char16_t* name : {u"TESTPAYLOADDAT", u"TestPayloadDat"}) {
        const auto stream = resources.Open(name, u"zipFile");
        EXPECT_EQ(stream->Size(), static_cast<std::int64_t>(expected.size()));
        EXPECT_EQ(ReadAll(*stream, 7), expected);
        // The stream stands at its end here, so this also shows that the position can go back.
        stream->SetPosition(3);
        EXPECT_EQ(ReadAll(*stream, 4096), expected.substr(3));
        EXPECT_THROW(stream->Write("x", 1), Exception);
    }
}

TEST(ProgramResources, AMissingResourceIsAnErrorNamingIt) {
    TWin32ProgramResources resources;
    // The second pair has a name that exists, but under another type.
    for (const auto& [name, type] :
         {std::pair{u"NOSUCHDAT", u"ZIPFILE"}, std::pair{u"TESTPAYLOADDAT", u"INIFile"}}) {
        try {
            resources.Open(name, type);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(name), std::u16string::npos);
        }
    }
}

} // namespace
