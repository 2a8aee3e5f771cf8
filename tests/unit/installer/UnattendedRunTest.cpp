/*
 * Runs the installer from its command line against the fixture's fake machine and judges it by
 * exit code, log and what it leaves behind. A test writes an answers file, RunSilent adds the
 * switches for silence, answers and log, and Run hands them to RunHexamoor; the log is then read
 * back from disk. Most cases stop the walk at a chosen page, check or question and compare the
 * code with the log's END line. The tests at the end call the switch parser, the answers reader
 * and the log directly, without a wizard.
 */
#include "installer/UnattendedRun.h"
#include "foundation/InstallLog.h"
#include "foundation/InstallRecord.h"
#include "foundation/ProductParts.h"
#include "foundation/SettingsFile.h"
#include "foundation/unReg_File.h"
#include "installer/HexamoorProgram.h"
#include "tests/support/ReadOnlyMedium.h"
#include "tests/support/WizardFixture.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>

namespace {

// A distinctive text, so that finding it in a log can only mean that the account's password got
// there.
constexpr std::u16string_view AccountSecret = u"acct-Secret-7";
// The full and the short name are given to the branding and then looked for in the license, each
// in its own place in the text.
constexpr std::u16string_view MakerFullName = u"上海示例数据有限公司";
constexpr std::u16string_view MakerShortName = u"示例数据";

// What the log of a silent full install says, in this order: the pages, the answers and checks
// that leave them, the install page's steps and Finish.
constexpr std::u16string_view WalkToFinish[] = {
    u" START Hexamoor, install kind full install, silent",
    u" PAGE tabFirst ",
    u" PAGE tabAgree ",
    u" ANSWER agreement: accept",
    u" PAGE tabDir ",
    u" CHECK install-folder passed",
    u" PAGE tabIdentity ",
    u" CHECK account passed",
    u" PAGE tabDB ",
    u" CHECK database passed",
    u" PAGE tabInstall ",
    u" STEP RemoveOldServer",
    u" STEP ShutdownComPlusApp",
    u" STEP InstallPayloads",
    u" STEP RunDatabaseWorkOrder",
    u" STEP SpreadsheetAddIns",
    u" STEP CreateClientShortcuts",
    u" STEP WriteUninstallEntry",
    u" PAGE tabFinished ",
    u" STEP Finish: recording the installation in ",
    u" STEP Finish: installing and starting the server services",
    u" END exit code 0: finished",
};

// Each search starts behind the previous match, so an entry that comes too early counts as
// missing. If ShutdownComPlusApp were logged before RemoveOldServer, the search for it would begin
// past it and fail. The ASSERT leaves just this function; the calling test goes on.
void ExpectInOrder(const std::string& log, std::span<const std::u16string_view> entries) {
    std::size_t from = 0;
    for (const auto entry : entries) {
        const std::string text = TextToUtf8(entry);
        const std::size_t at = log.find(text, from);
        ASSERT_NE(at, std::string::npos) << text << " missing, or before what comes first\n" << log;
        from = at + text.size();
    }
}

// License.txt holds the agreement in the system's code page (GBK here), branded with the
// maker's names, without the sentence of the personal edition, one line per line.
void ExpectBrandedLicense(const std::filesystem::path& file) {
    // Binary mode keeps the line ends as they are on disk, which the comparison with \r\n below
    // depends on.
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file << " was not written";
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // "最终用户许可协议" and its line end in GBK.
    EXPECT_TRUE(
        bytes.starts_with("\xD7\xEE\xD6\xD5\xD3\xC3\xBB\xA7\xD0\xED\xBF\xC9\xD0\xAD\xD2\xE9\r\n"))
        << bytes.substr(0, 40);
    // The first part checks both names inside one sentence. The second runs from one heading to
    // the next, so it also shows that the lines between them are neither joined nor lost.
    for (const std::u16string& part :
         {u"本软件由" + std::u16string(MakerFullName) + u"（以下简称“" +
              std::u16string(MakerShortName) + u"”）开发",
          u"\r\n一、许可的授予\r\n" + std::u16string(MakerShortName) +
              u"授予你在一台计算机上安装和使用本软件的非独占许可。\r\n\r\n二、"})
        EXPECT_NE(bytes.find(TextToAnsi(part)), std::string::npos) << TextToUtf8(part);
    // The built-in maker's name and two phrases of the personal edition. Each is converted to the
    // file's code page before the search; looking for it in UTF-8 would find nothing and pass
    // whatever the file holds.
    for (const std::u16string_view gone : {u"维尔科", u"单机版", u"永久免费"})
        EXPECT_EQ(bytes.find(TextToAnsi(gone)), std::string::npos) << TextToUtf8(gone);
}

// Replaces the first occurrence only and returns the text unchanged if there is none. A case whose
// search text no longer occurs in the answers would then run unspoiled and fail at its exit code.
std::string StringReplaceBytes(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

class UnattendedRun : public TWizardTest {
protected:
    std::u16string T(std::u16string_view rest) const { return Temp.Path() + std::u16string(rest); }

    // An answers file that walks a fresh machine to Finish; extra lines are appended to it
    // (a key given twice would be an error, so the base leaves out what the cases vary).
    std::string Answers(std::u16string_view wizardExtra = {},
                        std::u16string_view answersExtra = u"agreement = accept\r\n") const {
        // The extra text for the wizard goes straight before the [Answers] heading, so it must end
        // with a line break or the heading would be glued to its last line. The password is quoted
        // because the reader trims an unquoted value. The default accepts the agreement; passing
        // an empty answersExtra leaves that question open.
        return TextToUtf8(u"; the walk of the tests\r\n[Wizard]\r\nFolder=" + T(u"Velkor") +
                          u"\r\nServer=.\r\nUser=" + std::u16string(User) + u"\r\nPassword=\"" +
                          std::u16string(Password) + u"\"\r\nDatabase=ZORVATEKDB\r\n" +
                          std::u16string(wizardExtra) + u"[Answers]\r\n" +
                          std::u16string(answersExtra));
    }
    // The install folder with the content files the database steps read.
    void PrepareInstallFolder() {
        // With the folder in place the wizard has no reason to ask whether to create it. Tests
        // that call this need no folder.create answer.
        std::filesystem::create_directories(Temp.HostPath() / "Velkor" / "PC");
        for (const char* name :
             {"SeedData.dat", "SampleData.dat", "Formulary.dat", "DbRoutines.sql"}) {
            const auto built =
                std::filesystem::path(VELKOR_BINARY_DIR) / "payloads" / "content" / name;
            // FAIL ends this method but not the test that called it. That is why the callers ask
            // HasFatalFailure right afterwards.
            if (!std::filesystem::exists(built))
                FAIL() << built << " is missing: the build copies it from the native build";
            std::filesystem::copy_file(built, Temp.HostPath() / "Velkor" / "PC" / name);
        }
    }
    int Run(std::vector<std::u16string> params) {
        // RunHexamoor takes its command line from Start, so the parameters must be placed there
        // before the call. Each run replaces those of the run before.
        Start.Params = std::move(params);
        const auto nothing = [] { return std::make_unique<TBoundPorts>(); };
        // The machine of fakes and its headless renderer are bound by the fixture already.
        return RunHexamoor(nothing, nothing, Start);
    }
    // Parameters passed in before, such as the install kind, come ahead of the switches. The
    // answers file and the log have fixed names beside the program, and a second call overwrites
    // the answers. The log switch is written in lower case, which the parser has to accept.
    int RunSilent(const std::string& answers, std::vector<std::u16string> before = {}) {
        WriteBin("answers.ini", answers);
        before.insert(before.end(), {u"/SILENT", u"/ANSWERS=" + T(u"bin\\answers.ini"),
                                     u"/log=" + T(u"bin\\run.log")});
        return Run(std::move(before));
    }
    // If no log was written the result is empty. Checks that look for an entry then fail, but
    // checks that something is absent would pass, so a test needs at least one of the first sort.
    std::string Log() const {
        std::ifstream file(BinPath("run.log"), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The log is UTF-8, so the text looked for is converted before the search.
    static bool Has(const std::string& log, std::u16string_view part) {
        return log.find(TextToUtf8(part)) != std::string::npos;
    }
    // Neither password, in any of the forms a connection text or the log could give it.
    void ExpectNoSecret(const std::string& log) const {
        // Four texts are looked for: the database password from the answers file, the password in
        // the medium's settings file, the account's password, and the confirmation typed in the
        // demo data test. Not each of them occurs in each run.
        EXPECT_FALSE(Has(log, Password)) << log;
        EXPECT_FALSE(Has(log, u"s3cret")) << log;
        EXPECT_FALSE(Has(log, AccountSecret)) << log;
        EXPECT_FALSE(Has(log, u"typed-Secret")) << log;
    }
};

TEST_F(UnattendedRun, AWalkFromTheAnswersFileThroughTheInstallPageToFinish) {
    // Puts the content files for the database steps in place first. With the folder missing, this
    // run would end at the unanswered question folder.create.
    PrepareInstallFolder();
    ASSERT_FALSE(HasFatalFailure());
    Branding({{u"a16", u"Velkor"},
              {u"a13", std::u16string(MakerFullName)},
              {u"a17", std::u16string(MakerShortName)}});
    // The account check passes because the catalog knows this name and password. The same answers
    // without this line are the "wrong account" case further down.
    Catalog.AddAccount(u"builder", AccountSecret);
    const std::string answers = Answers(u"Account=builder\r\nAccountPassword=" +
                                        std::u16string(AccountSecret) + u"\r\nDemoData=no\r\n");
    EXPECT_EQ(RunSilent(answers), ExitFinished);
    const std::string log = Log();
    ExpectInOrder(log, WalkToFinish);
    ExpectNoSecret(log);
    // The answers name the folder Velkor; the wizard itself adds the PC below it and stores the
    // longer path.
    EXPECT_EQ(UserValue(u"PCPart"), T(u"Velkor\\PC"));
    ExpectBrandedLicense(Temp.HostPath() / "Velkor" / "PC" / "License.txt");
    EXPECT_TRUE(DatabaseExists(u"ZORVATEKDB"));
    // No box reached the screen, and the answers file is as it was.
    EXPECT_TRUE(Boxes.Shown().empty());
    // The bytes are compared with the text that was written, so even a change of line ends or
    // encoding would show.
    std::ifstream file(BinPath("answers.ini"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), answers);
    // The registry may hold the database password in some form, but not as plain text.
    EXPECT_EQ(MachineValue(u"Password").find(Password), std::u16string::npos);
}

// Started from a disc or a read-only share, with the encoded settings beside it: the run reads
// everything it needs there and writes nothing there.
TEST_F(UnattendedRun, AMediumThatCannotBeWrittenStillInstalls) {
    PrepareInstallFolder();
    ASSERT_FALSE(HasFatalFailure());
    Catalog.AddAccount(u"builder", AccountSecret);
    // The settings lie beside the program in their encoded form only. The check further down that
    // no SysSetup.ini appears means that the run did not put a decoded copy next to them.
    WriteBin("SysSetup2.ini",
             EncodeSettingsBytes(TextToAnsi(u"[Setup]\r\nDEFAULT_SA_PW=s3cret\r\n")));
    WriteBin("answers.ini", Answers(u"Account=builder\r\nAccountPassword=" +
                                    std::u16string(AccountSecret) + u"\r\nDemoData=no\r\n"));
    // Bound after the input files are written, since from here on the program's folder counts as
    // read-only. The binding lasts to the end of the test.
    TReadOnlyMedium medium(Temp.Files(), T(u"bin\\"));
    TPortBinding<IFileSystem> binding(medium);
    // Run is called directly because RunSilent would put the log into the program's folder, the
    // very place that must stay unwritten. The log goes one level up.
    EXPECT_EQ(Run({u"/SILENT", u"/ANSWERS=" + T(u"bin\\answers.ini"), u"/LOG=" + T(u"run.log")}),
              ExitFinished);
    EXPECT_TRUE(medium.Written.empty());
    EXPECT_TRUE(std::filesystem::exists(Temp.HostPath() / "Velkor" / "PC" / "License.txt"));
    EXPECT_FALSE(std::filesystem::exists(BinPath("SysSetup.ini")));
    std::ifstream file(Temp.HostPath() / "run.log", std::ios::binary);
    const std::string log((std::istreambuf_iterator<char>(file)), {});
    EXPECT_TRUE(Has(log, u" END exit code 0: finished")) << log;
    ExpectNoSecret(log);
}

TEST_F(UnattendedRun, ARecordFoundInTheFolderIsNotAdoptedAndTheRunNamesItsFolderFirst) {
    PrepareInstallFolder();
    ASSERT_FALSE(HasFatalFailure());
    // Left by something other than this product's installation in the folder.
    const TRecordEntry planted{TRecordKind::File, {u"C:\\Windows\\system32\\kernel32.dll"}};
    // A record is what a removal works from. Had the run added its own entries to this one, a
    // later removal would have taken the planted system file for something the installation made.
    TInstallRecord found;
    found.Add(planted);
    WriteInstallRecord(InstallRecordPath(T(u"Velkor\\PC")), found);
    Catalog.AddAccount(u"builder", AccountSecret);
    EXPECT_EQ(RunSilent(Answers(u"Account=builder\r\nAccountPassword=" +
                                std::u16string(AccountSecret) + u"\r\nDemoData=no\r\n")),
              ExitFinished);
    const TInstallRecord record = ReadInstallRecord(InstallRecordPath(T(u"Velkor\\PC")));
    EXPECT_FALSE(record.Contains(planted));
    // The folder, and the product's entry naming it, before anything else is made.
    ASSERT_GE(record.Entries().size(), 2u);
    EXPECT_EQ(record.Entries()[0], (TRecordEntry{TRecordKind::Folder, {T(u"Velkor\\PC")}}));
    // The entry's place in the list matters: with the folder and the entry naming it recorded
    // first, a run that breaks off later has already noted where it was working.
    EXPECT_EQ(record.Entries()[1],
              (TRecordEntry{TRecordKind::UninstallEntry, {std::u16string(sUninstallEntryKey)}}));
    EXPECT_EQ(RegReadStr(TRegRoot::LocalMachine, sUninstallEntryKey, u"InstallLocation"),
              T(u"Velkor\\PC"));
}

TEST_F(UnattendedRun, AQuestionTheFileDoesNotAnswerEndsTheRunWithItsKey) {
    // The first row answers nothing, so the walk ends at the agreement. The second gets past it
    // and stops at the folder page, because this test does not prepare the folder. The key in the
    // log is the one to add to the answers file.
    struct {
        std::u16string answers;
        std::u16string key;
    } cases[] = {
        {u"", u"agreement"},
        // The folder is missing: the create question comes.
        {u"agreement=accept\r\n", u"folder.create"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RunSilent(Answers({}, c.answers)), ExitUnansweredQuestion);
        const std::string log = Log();
        EXPECT_TRUE(Has(log, u" ERROR unanswered question " + c.key)) << log;
        EXPECT_TRUE(Has(log, u" END exit code 4: unanswered question " + c.key)) << log;
        ExpectNoSecret(log);
        EXPECT_EQ(UserValue(u"PCPart"), u"(none)");
    }
    // Neither run may have made the folder, since its creation was not agreed to.
    EXPECT_FALSE(std::filesystem::exists(Temp.HostPath() / "Velkor"));
}

TEST_F(UnattendedRun, ADeclinedAgreementIsACancelledRun) {
    // The answer is given with a capital and logged in lower case, so reading it does not depend
    // on case. Declining is a cancelled run with code 2, unlike a missing answer, which gives code
    // 4.
    EXPECT_EQ(RunSilent(Answers({}, u"agreement=Decline\r\n")), ExitCancelled);
    const std::string log = Log();
    EXPECT_TRUE(Has(log, u" ANSWER agreement: decline")) << log;
    EXPECT_TRUE(Has(log, u" END exit code 2: cancelled")) << log;
    EXPECT_FALSE(Has(log, u"PAGE tabDir")) << log;
    EXPECT_EQ(UserValue(u"PCPart"), u"(none)");
}

TEST_F(UnattendedRun, ARefusingCheckEndsTheRunAndIsNamed) {
    // Each row is set up to be refused by one named check and fixes the line that explains the
    // refusal. The name is more than a label: the loop compares it to decide how to alter the
    // machine or the answers, so renaming a row takes that alteration away.
    struct {
        std::string name;
        std::u16string wizard, answers;
        std::vector<std::u16string> kind;
        std::u16string check, message;
    } cases[] = {
        {"create refused",
         u"",
         u"agreement=accept\r\nfolder.create=NO\r\n",
         {},
         u"install-folder",
         u" ANSWER folder.create: No"},
        {"wrong account",
         u"Account=builder\r\nAccountPassword=" + std::u16string(AccountSecret) + u"\r\n",
         u"agreement=accept\r\n",
         {},
         u"account",
         u" MESSAGE account.wrong: "},
        {"malformed folder",
         u"",
         u"agreement=accept\r\n",
         {u"CLIENT"},
         u"install-folder",
         u" MESSAGE folder.malformed: "},
        {"wrong login", u"", u"agreement=accept\r\n", {}, u"database", u" MESSAGE message: "},
        {"32-bit spreadsheet",
         u"",
         u"agreement=accept\r\n",
         {u"CLIENT"},
         u"spreadsheet-bitness",
         u" MESSAGE spreadsheet.needs_64bit: "},
    };
    for (auto& c : cases) {
        // The spreadsheet and the folder are put back for each row. The folder is then made for
        // all rows but "create refused", the one that needs the create question.
        Automation.Servers.clear();
        std::filesystem::remove_all(Temp.HostPath() / "Velkor");
        if (c.name != "create refused")
            std::filesystem::create_directories(Temp.HostPath() / "Velkor" / "PC");
        std::string answers = Answers(c.wizard, c.answers);
        // The path becomes D:Velkor, with a drive but no backslash after it, which the folder
        // check takes for malformed. The first occurrence is the Folder line.
        if (c.name == "malformed folder")
            answers = StringReplaceBytes(answers, TextToUtf8(T(u"Velkor")), "D:Velkor");
        // This relies on the fixture's user being SA. The password stays right, so the refusal is
        // due to the user name alone.
        if (c.name == "wrong login")
            answers = StringReplaceBytes(answers, "User=SA", "User=nobody");
        // The fake spreadsheet reports the product code of a 32-bit installation, and the bitness
        // check has to refuse it. The other rows have no spreadsheet registered.
        if (c.name == "32-bit spreadsheet")
            Automation.Servers[u"Excel.Application"] = {
                {u"Version", u"16.0"}, {u"ProductCode", u"{90160000-0011-0000-0000-0000000FF1CE}"}};
        // The application outlives a run, so its state is reset before the next one; otherwise the
        // end of the previous case could carry over.
        Application.Reset();
        EXPECT_EQ(RunSilent(answers, c.kind), ExitRefusedByCheck) << c.name;
        const std::string log = Log();
        EXPECT_TRUE(Has(log, u" CHECK " + c.check + u" refused")) << c.name << "\n" << log;
        EXPECT_TRUE(Has(log, u" END exit code 3: refused by the check " + c.check))
            << c.name << "\n"
            << log;
        EXPECT_TRUE(Has(log, c.message)) << c.name << "\n" << log;
        ExpectNoSecret(log);
        // No refused run may get as far as storing its install folder for the user.
        EXPECT_EQ(UserValue(u"PCPart"), u"(none)") << c.name;
    }
}

TEST_F(UnattendedRun, TheTypedConfirmationIsTypedFromTheFileAndJudgedByItsDialog) {
    // The user's key already names the install folder, and the folder exists but is empty. No
    // create question comes, and the last case is sure to find no content files.
    UserRegWriteStr(sProductKey, u"PCPart", T(u"Velkor\\PC"));
    std::filesystem::create_directories(Temp.HostPath() / "Velkor" / "PC");
    // The rows go one step further each in what is answered: confirmation missing, confirmation
    // wrong, overwriting declined, all accepted. The wrong text is logged as "not accepted"
    // without being quoted. The accepted row stays last because it is the one that gets past the
    // database check and changes the machine for whatever follows.
    struct {
        std::u16string answers;
        int code;
        std::u16string entry;
    } cases[] = {
        {u"database.demo_data_overwrite=yes\r\n", ExitUnansweredQuestion,
         u" END exit code 4: unanswered question database.demo_data_confirm"},
        {u"database.demo_data_overwrite=yes\r\ndatabase.demo_data_confirm=typed-Secret\r\n",
         ExitRefusedByCheck,
         u" ANSWER database.demo_data_confirm: not accepted by the dialog, Cancel"},
        {u"database.demo_data_overwrite=no\r\n", ExitRefusedByCheck,
         u" ANSWER database.demo_data_overwrite: No"},
        // Accepted: the database is made, and the install page's steps find no content files
        // in the install folder.
        {u"database.demo_data_overwrite=yes\r\ndatabase.demo_data_confirm=OK\r\n", ExitFailedStep,
         u" ANSWER database.demo_data_confirm: OK"},
    };
    for (const auto& c : cases) {
        Application.Reset();
        EXPECT_EQ(RunSilent(Answers(u"DemoData=yes\r\n", u"agreement=accept\r\n" + c.answers)),
                  c.code);
        const std::string log = Log();
        EXPECT_TRUE(Has(log, c.entry)) << log;
        // Code 6 means that the walk itself went through. The database check passed and the
        // install page was reached before a step failed, and the log must show all of that.
        if (c.code == ExitFailedStep) {
            EXPECT_TRUE(Has(log, u" CHECK database passed")) << log;
            EXPECT_TRUE(Has(log, u" PAGE tabInstall ")) << log;
            EXPECT_TRUE(Has(log, u" ERROR ")) << log;
            EXPECT_TRUE(Has(log, u" END exit code 6: failed step")) << log;
        }
        ExpectNoSecret(log);
    }
}

TEST_F(UnattendedRun, ARunThatCannotStartStillLeavesItsLog) {
    struct {
        std::vector<std::u16string> params;
        std::string answers;
        std::u16string error;
    } cases[] = {
        {{u"/SILENT", u"/QUIET"}, "", u"Unknown switch /QUIET"},
        {{u"/SILENT", u"/ANSWERS="}, "", u"The switch /ANSWERS needs a file"},
        {{u"/SILENT"}, "[Wizard]\nPassword=x\nColour=red\n", u"line 3: unknown field colour"},
        {{u"/SILENT"},
         "[Wizard]\nPassword=pw-Secret\nPassword=pw-Secret\n",
         u"line 3: password is given twice"},
        {{u"/SILENT"}, "[Answers]\nfolder.create=maybe\n", u"the answer is yes or no"},
        {{u"/SILENT"}, std::string(MaxAnswersFileSize + 1, ';'), u"larger than 65536 bytes"},
    };
    for (const auto& c : cases) {
        // Without this the log of the previous case could satisfy the checks of a run that wrote
        // none.
        std::filesystem::remove(BinPath("run.log"));
        auto params = c.params;
        // Rows without a text get no answers switch, as their fault lies in the parameters
        // themselves.
        if (!c.answers.empty()) {
            WriteBin("answers.ini", c.answers);
            params.push_back(u"/ANSWERS=" + T(u"bin\\answers.ini"));
        }
        // The log switch comes last, behind the faulty one. The parser must therefore go on after
        // an error, or there would be no log to report it in.
        params.push_back(u"/LOG=" + T(u"bin\\run.log"));
        EXPECT_EQ(Run(params), ExitFailedStart);
        const std::string log = Log();
        EXPECT_TRUE(Has(log, u" START Hexamoor")) << log;
        EXPECT_TRUE(Has(log, c.error)) << log;
        EXPECT_TRUE(Has(log, u" END exit code 1: failed start")) << log;
        // A field given twice is reported by its name and line. Its value, here a password, must
        // not be repeated in the message.
        EXPECT_FALSE(Has(log, u"pw-Secret")) << log;
    }
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(UnattendedRun, ADamagedMediumEndsASilentRunBeforeTheWizard) {
    // The text is no valid branding file, though the file exists. The answers would be good enough
    // for the first pages, so the end can only come from the medium.
    WriteBin("PInfo.dat", "damaged");
    EXPECT_EQ(RunSilent(Answers()), ExitDamagedMedium);
    const std::string log = Log();
    // In a silent run the message goes to the log under its key in place of a box. It is in
    // Chinese because the run ends before the answers' fields reach a wizard.
    EXPECT_TRUE(Has(log, u" MESSAGE branding.missing: 缺少文件，程序结束运行！")) << log;
    EXPECT_TRUE(Has(log, u" END exit code 5: damaged medium")) << log;
    EXPECT_TRUE(Boxes.Shown().empty());
}

TEST_F(UnattendedRun, AWindowedRunKeepsItsExitCodeUnlessASwitchAsksForOne) {
    // All three rows end with the same click on Cancel. Without a switch the code stays 0, as for
    // a finished run; with /LOG the cancelled run is reported as 2. An install kind alone does not
    // change the code.
    struct {
        std::vector<std::u16string> params;
        int code;
    } cases[] = {
        {{}, ExitFinished},
        {{u"COM"}, ExitFinished},
        {{u"COM", u"/LOG=" + T(u"bin\\run.log")}, ExitCancelled},
    };
    for (const auto& c : cases) {
        Application.Reset();
        // The click is lined up before the run starts, since Run returns only once the wizard has
        // closed.
        Renderer.Click(u"frmClientInstall", u"btnCancel");
        EXPECT_EQ(Run(c.params), c.code);
    }
    // Just the last row writes a log, so this is the log of that run.
    const std::string log = Log();
    EXPECT_TRUE(Has(log, u" START Hexamoor, install kind COM, windowed")) << log;
    EXPECT_TRUE(Has(log, u" STEP Cancel pressed")) << log;
    EXPECT_TRUE(Has(log, u" END exit code 2: cancelled")) << log;
}

TEST_F(UnattendedRun, AWindowedRunWithAnswersStartsWithTheirFieldsAndLogsItsBoxes) {
    WriteBin("answers.ini",
             Answers(u"Language=English\r\nDemoData=yes\r\nDataFileFolder=E:\\Data\r\n"));
    Start.Params = {u"/ANSWERS=" + T(u"bin\\answers.ini"), u"/LOG=" + T(u"bin\\run.log")};
    // Boxes of this run pass through TRunMessageBoxes to the scripted ones, which record and
    // answer them. The binding puts them in place of the fixture's own until the test ends.
    TScriptedMessageBoxes shown;
    TRunMessageBoxes boxes(&shown, nullptr, nullptr);
    TPortBinding<IMessageBoxes> binding(boxes);
    // The wizard keeps a pointer to these answers, so they must outlive it. Being declared first,
    // they are destroyed after it.
    const TAnswersFile answers = ReadAnswersFile(T(u"bin\\answers.ini"));
    const auto wizard = Wizard();
    // Must be set before Show, which is where the fields are filled from the answers.
    wizard->Answers = &answers;
    wizard->Show();
    // The English caption comes from Language=English in the file, with no one choosing a language
    // in the wizard.
    EXPECT_EQ(wizard->btnNext.Caption, u"Next>");
    EXPECT_EQ(wizard->edDir.Text, T(u"Velkor"));
    EXPECT_EQ(wizard->edDBUserPW.Text, Password);
    EXPECT_TRUE(wizard->chkDemoData.Checked);
    EXPECT_TRUE(wizard->edDataFilePath.Enabled);
    EXPECT_EQ(wizard->edDataFilePath.Text, u"E:\\Data");
    // The answer is queued before the page is left, because the box asks for it during Next. The
    // folder of the answers does not exist here, so one question is expected.
    shown.Answer(idNo);
    wizard->pcMain.SetActivePage(wizard->tabDir);
    Next(*wizard);
    ASSERT_EQ(shown.Shown().size(), 1u);
    // The key is worked out from the text and flags of the box itself, so a change of wording in
    // the wizard without one in the list of questions fails here.
    EXPECT_EQ(QuestionKeyOfBox(shown.Shown()[0].Text, shown.Shown()[0].Flags), u"folder.create");
}

TEST(UnattendedSwitches, AreFoundAfterTheKindOrAloneAndRefusedWhenWrong) {
    // An empty text stands for a switch that was not given. After a repeated switch the first
    // value is kept, "a" in that row. In the last row the two paths differ only in case and count
    // as the same file, yet both values are still returned beside the error.
    struct {
        std::vector<std::u16string> params;
        bool silent;
        std::u16string answers, log, error;
    } cases[] = {
        {{}, false, u"", u"", u""},
        {{u"COM"}, false, u"", u"", u""},
        {{u"COM", u"/silent", u"/Answers=a.ini"}, true, u"a.ini", u"", u""},
        {{u"/LOG=C:\\x y.log"}, false, u"", u"C:\\x y.log", u""},
        {{u"/SILENT", u"/SILENT"}, true, u"", u"", u"The switch /SILENT is given twice"},
        {{u"/LOG"}, false, u"", u"", u"The switch /LOG needs a file: /LOG=file"},
        {{u"/LOG=a", u"/log=b"}, false, u"", u"a", u"The switch /LOG is given twice"},
        {{u"/SILENT=yes"}, false, u"", u"", u"Unknown switch /SILENT=yes"},
        {{u"/ANSWERS=C:\\a.ini", u"/LOG=c:\\A.INI"},
         false,
         u"C:\\a.ini",
         u"c:\\A.INI",
         u"The log file cannot be the answers file"},
    };
    for (const auto& c : cases) {
        const auto switches = ParseUnattendedSwitches(c.params);
        EXPECT_EQ(switches.bSilent, c.silent);
        EXPECT_EQ(switches.AnswersFile.value_or(u""), c.answers);
        EXPECT_EQ(switches.LogFile.value_or(u""), c.log);
        EXPECT_EQ(switches.Error, c.error);
        // An error on its own counts as a switch being present. Even a mistyped one therefore
        // makes the run an unattended one, which reports through its code and log.
        EXPECT_EQ(switches.Any(),
                  c.silent || !c.answers.empty() || !c.log.empty() || !c.error.empty());
    }
}

TEST(AnswersFileReader, TakesItsEncodingsQuotesAndCommentsAndRefusesAnythingElse) {
    // One text covers several rules at once: a UTF-8 byte order mark is skipped, section names and
    // keys match in any case, and spaces around key and value are dropped while those inside the
    // quotes stay.
    const auto parsed = TAnswersFile::Parse(
        "\xEF\xBB\xBF# comment\r\n[wizard]\r\n  folder =  \" C:\\A \" \r\n[ANSWERS]\r\n"
        "Folder.Create=Yes\r\n");
    EXPECT_EQ(parsed.Field(u"Folder"), u" C:\\A ");
    // The value comes back as written, with its capital; matching without regard to case concerns
    // the keys.
    EXPECT_EQ(parsed.Answer(u"folder.create"), u"Yes");
    // A field that is not in the file is told apart from one that is there but empty.
    EXPECT_EQ(parsed.Field(u"Server"), std::nullopt);

    const std::u16string utf16 = u"\uFEFF[Wizard]\nFolder=C:\\目录\n";
    // The bytes are laid out by hand, low byte first, so the result does not depend on the
    // machine. The mark U+FEFF becomes FF FE, and 目, U+76EE, becomes EE 76.
    std::string bytes;
    for (const char16_t c : utf16)
        bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    EXPECT_EQ(TAnswersFile::Parse(bytes).Field(u"folder"), u"C:\\目录");

    std::string manyLines;
    // The <= gives one line break more than the limit, 1001 where 1000 are allowed.
    for (std::size_t i = 0; i <= MaxAnswersLines; ++i)
        manyLines += "\n";
    // Two rows depend on how a literal becomes a string. In "\xFF\xFE[\0" the text ends at the
    // NUL, which leaves three bytes, an odd number. The last row passes its length, 20, so that
    // the NUL stays inside; without it the text would stop after 17 bytes and be accepted. In the
    // UTF-8 row 28 cannot follow C3, as a continuation byte lies between 80 and BF.
    struct {
        std::string bytes;
        std::u16string error;
    } refused[] = {
        {"Folder=x\n", u"line 1: a key before the first section"},
        {"[Other]\n", u"line 1: unknown section [Other]"},
        {"[Wizard\n", u"line 1: a section name ends with ]"},
        {"[Wizard]\njust text\n", u"line 2: expected key=value"},
        {"[Answers]\nfolder.delete=yes\n", u"line 2: unknown question key folder.delete"},
        {"[Answers]\nagreement=yes\n", u"line 2: agreement: the answer is accept or decline"},
        {"[Answers]\ndatabase.recreate_confirm=\n", u"the typed confirmation is empty"},
        {"[Wizard]\nLanguage=German\n", u"Language takes Simplified, Traditional or English"},
        {"[Wizard]\nDemoData=1\n", u"DemoData takes yes or no"},
        {"[Wizard]\nFolder=\xC3\x28\n", u"neither UTF-8 nor UTF-16"},
        {"\xFF\xFE[\0", u"odd number of bytes"},
        {manyLines, u"more than 1000 lines"},
        {std::string("[Wizard]\nFolder=a\0b\n", 20), u"line 2: holds a NUL character"},
    };
    for (const auto& c : refused) {
        try {
            TAnswersFile::Parse(c.bytes);
            // Reports the accepted text and lets the loop go on, so one run shows all the rows
            // that fail.
            ADD_FAILURE() << "accepted: " << c.bytes;
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(c.error), std::u16string::npos) << TextToUtf8(e.Message());
        }
    }
}

TEST(RunLogFile, HidesSecretsAndConnectionPasswordsAndKeepsOneLinePerEntry) {
    TTempFolder temp;
    TInstallLog log(temp / u"a.log");
    // The shorter secret is contained in the longer one and is registered first on purpose.
    // Replacing "pw" first would turn "longer-pw" into "longer-***" and give away the rest, so the
    // longer text has to be hidden first whatever the order of registration.
    log.Secret(u"pw");
    log.Secret(u"longer-pw");
    // The values abc and x were not registered as secrets. They are hidden because they follow
    // Password= and PWD=, while the user name stays readable. The line break inside the message
    // becomes " | ", so the entry remains one line.
    log.Write(u"ERROR",
              u"Login failed: Provider=SQLOLEDB;Password=abc;User ID=sa;PWD=x\r\nlonger-pw pw");
    std::ifstream file(temp.HostPath() / "a.log", std::ios::binary);
    const std::string text(std::istreambuf_iterator<char>(file), {});
    EXPECT_NE(text.find(" ERROR Login failed: Provider=SQLOLEDB;Password=***;User ID=sa;PWD=*** | "
                        "*** ***\r\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.size(), text.find("\r\n") + 2); // one line
    // The line begins with its time, a four-digit year and then a dash. Nothing, not even a byte
    // order mark, may stand before it.
    EXPECT_EQ(text[4], '-');
    // Once an entry is written, no second file may be left beside the log.
    EXPECT_FALSE(std::filesystem::exists(temp.HostPath() / "a.log.new"));
}

} // namespace
