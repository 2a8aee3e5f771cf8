// The reader of the stand-ins' own files: what it makes of each line, and where it says a line
// is wrong.

#include "standins/common/StandinIniFile.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(StandinIniFile, LinesKeepTheirNumbersSectionsAndUntrimmedParts) {
    TTempFolder folder;
    const std::u16string name = folder / u"settings.ini";
    const std::string text = "\xEF\xBB\xBF; about\r\n\r\n  [First] \r\nName = a b \r\nno value\n"
                             "[Second]\n  ; indented\nx=1=2";
    SaveFileBytes(name, TBytes(text.begin(), text.end()));
    const TIniFile file(name);
    const auto describe = [](const TIniLine& line) {
        std::string what = std::to_string(line.Number) + " " + TextToUtf8(line.Section) + " ";
        if (line.OpensSection)
            return what + "opens";
        if (line.HasValue)
            return what + "<" + TextToUtf8(line.Name) + ">=<" + TextToUtf8(line.Value) + ">";
        return what + "<" + TextToUtf8(line.Text) + ">";
    };
    std::vector<std::string> seen;
    for (const auto& line : file.Lines())
        seen.push_back(describe(line));
    EXPECT_EQ(seen, (std::vector<std::string>{"3 First opens", "4 First <Name >=< a b >",
                                              "5 First <no value>", "6 Second opens",
                                              "8 Second <x>=<1=2>"}));
    ASSERT_EQ(file.Lines().size(), 5u);
    try {
        file.Fail(file.Lines()[2], u"a setting must be written name=value");
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(TextToUtf8(e.Message()),
                  TextToUtf8(name + u", line 5: a setting must be written name=value"));
    }
}

} // namespace
