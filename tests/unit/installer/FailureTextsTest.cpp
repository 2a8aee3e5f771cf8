// The texts of the installer's late failures, in the person's language: the branding file that
// cannot be copied after the payloads, and the agreement that cannot be saved at Finish.
#include "installer/InstallPipeline.h"
#include "tests/support/PayloadManifest.h"
#include "tests/support/WizardFixture.h"

namespace {

class FailureTexts : public TWizardTest {
protected:
    std::u16string Folder = Temp.Path() + u"PC";
    std::unique_ptr<TfrmClientInstall> Form = Wizard();

    FailureTexts() {
        Temp.Files().CreateFolder(Folder);
        Form->sDestDir = Folder;
    }
    // A folder where the file should go: neither a copy nor a replacement can take its place.
    void Block(std::u16string_view name) {
        Temp.Files().CreateFolder(Folder + u"\\" + std::u16string(name));
    }
};

TEST_F(FailureTexts, EachLanguageShowsItsOwn) {
    const std::u16string branding = Start.sProgramDir + u"PInfo.dat";
    const std::u16string license = Folder + u"\\License.txt";
    struct {
        const char16_t* flag;
        std::u16string copy, save;
    } cases[] = {
        {u"A", u"无法复制文件 " + branding + u" 到 " + Folder, u"无法保存许可协议 " + license},
        {u"B", u"無法複製檔案 " + branding + u" 到 " + Folder, u"無法保存授權合約 " + license},
        {u"C", u"Cannot copy file " + branding + u" to " + Folder,
         u"Cannot write the license agreement " + license},
    };
    Block(u"PInfo.dat");
    Block(u"License.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(TextToUtf8(c.flag));
        UseLanguage(c.flag);
        EXPECT_EQ(ErrorOf([&] { RunInstallPayloads(*Form); }), c.copy);
        const std::u16string saved = ErrorOf([&] { Form->btnOKClick(); });
        // The system's own words for the cause follow on the next line.
        EXPECT_EQ(saved.substr(0, c.save.size() + 2), c.save + u"\r\n");
        EXPECT_GT(saved.size(), c.save.size() + 2);
    }
}

} // namespace
