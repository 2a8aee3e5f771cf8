#pragma once
// The installer wizard on the machine of fakes and the sandbox engine: the program's folder
// ("bin") in a temporary folder with a branding file, the profile functions of the platform,
// and helpers that press the wizard's buttons as the user does.

#include "core/Text.h"
#include "foundation/unBranding.h"
#include "installer/InstallPipeline.h"
#include "installer/unClientInstall.h"
#include "platform/port/ProfileFiles.h"
#include "tests/fakes/FakeProgramResources.h"
#include "tests/support/DataModuleFixture.h"

#include <filesystem>
#include <fstream>
#include <map>

class TWizardTest : public TDataModuleTest {
protected:
    std::unique_ptr<IProfileFiles> Profiles = MakePlatformProfileFiles();
    TPortBinding<IProfileFiles> ProfilesBinding{*Profiles};
    // The payloads the program carries: none until a test adds them to the manifest.
    TFakeProgramResources Resources;
    TPortBinding<IProgramResources> ResourcesBinding{Resources};
    TInstallerStart Start;

    TWizardTest() {
        std::filesystem::create_directories(Temp.HostPath() / "bin");
        Start.sProgramDir = Temp.Path() + u"bin\\";
        Start.b64BitBuild = true;
        Branding({{u"a16", u"Velkor"}});
        Resources.Add(sManifestResource, sManifestResourceType, {});
        // The start-menu and desktop folders the shortcuts go to, as empty folders.
        for (const auto& [folder, name] : {std::pair{TSpecialFolder::Programs, "Programs"},
                                           {TSpecialFolder::CommonPrograms, "CommonPrograms"},
                                           {TSpecialFolder::Desktop, "Desktop"},
                                           {TSpecialFolder::CommonDesktop, "CommonDesktop"}}) {
            std::filesystem::create_directories(Temp.HostPath() / name);
            Shell.Folders[folder] = Temp.Path() + Utf8ToText(name);
        }
    }

    std::filesystem::path BinPath(const std::string& name) const {
        return Temp.HostPath() / "bin" / name;
    }
    void WriteBin(const std::string& name, std::string_view bytes) const {
        std::ofstream(BinPath(name), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // A settings file in the ANSI code page.
    void WriteIni(const std::string& name, std::u16string_view text) const {
        WriteBin(name, TextToAnsi(text));
    }
    void Branding(const std::map<std::u16string, std::u16string>& fields) const {
        const TBytes bytes = MakeBrandingFile(fields, {});
        WriteBin("PInfo.dat", std::string(bytes.begin(), bytes.end()));
    }
    std::u16string UserValue(std::u16string_view name) const {
        const auto value = Registry.Get(TRegRoot::CurrentUser, u"SoftWare\\Velkor", name);
        return value ? std::get<std::u16string>(*value) : u"(none)";
    }

    std::unique_ptr<TfrmClientInstall> Wizard(std::vector<std::u16string> params = {}) {
        Start.Params = std::move(params);
        auto wizard = CreateForm<TfrmClientInstall>(Start);
        Application.MainForm = wizard.get();
        return wizard;
    }
    // Shows the wizard as the program does.
    std::unique_ptr<TfrmClientInstall> ShownWizard(std::vector<std::u16string> params = {}) {
        auto wizard = Wizard(std::move(params));
        wizard->Show();
        return wizard;
    }
    // The idle moment before the user's click, then Next as the user presses it.
    static void Next(TfrmClientInstall& wizard) {
        Application.OnIdle();
        ASSERT_TRUE(wizard.btnNext.Enabled()) << "Next is disabled";
        Application.Guard([&] { wizard.btnNext.Click(); });
    }
    static std::u16string Page(const TfrmClientInstall& wizard) {
        return wizard.pcMain.ActivePage() ? wizard.pcMain.ActivePage()->Name : u"(none)";
    }
    // The texts of the boxes shown so far, in order.
    std::vector<std::u16string> BoxTexts() const {
        std::vector<std::u16string> texts;
        for (const auto& box : Boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }
};
