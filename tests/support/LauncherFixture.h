#pragma once
// The launcher on the machine of fakes: its folder in a temporary folder with the medium's
// "bin" folder, a branding file, the profile functions of the platform (the engine setup's
// settings file), and the spreadsheet and database situations of the checks.

#include "core/Text.h"
#include "foundation/WarningPicture.h"
#include "foundation/unBranding.h"
#include "platform/port/ProfileFiles.h"
#include "tests/support/HeadlessForms.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <map>

class TLauncherTest : public HeadlessForms {
protected:
    TTempFolder Temp;
    std::unique_ptr<IProfileFiles> Profiles = MakePlatformProfileFiles();
    TPortBinding<IProfileFiles> ProfilesBinding{*Profiles};
    const std::u16string Dir = Temp.Path();

    TLauncherTest() {
        std::filesystem::create_directories(Temp.HostPath() / "bin" / "MSDERelA");
        Branding({{u"a10", u"Tabvero 安装"}, {u"a16", u"Tabvero"}, {u"a18", u"Tabfill"}}, Banner());
    }

    static TBytes Banner() { return WarningPicture(); }
    void WriteFile(const std::filesystem::path& relative, std::string_view bytes) const {
        std::ofstream(Temp.HostPath() / relative, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    void Branding(const std::map<std::u16string, std::u16string>& fields,
                  const TBytes& banner) const {
        const TBytes bytes = MakeBrandingFile(fields, banner);
        WriteFile("bin/PInfo.dat", std::string(bytes.begin(), bytes.end()));
    }
    // The engine setup on the medium, with the settings file text when given.
    void EngineSetup(std::u16string_view settings = {}) {
        WriteFile("bin/MSDERelA/Setup.exe", "MZ");
        if (!settings.empty())
            WriteFile("bin/MSDERelA/Setup.ini", TextToAnsi(settings));
    }
    void Excel(bool bits64) {
        Automation.Servers[u"Excel.Application"] = {
            {u"Version", u"16.0"},
            {u"ProductCode", bits64 ? u"{90160000-0011-0000-1000-0000000FF1CE}"
                                    : u"{90160000-0011-0000-0000-0000000FF1CE}"}};
    }
    void Wps() { Automation.Servers[u"Ket.Application"] = {}; }
    std::u16string UserValue(std::u16string_view name) const {
        const auto value = Registry.Get(TRegRoot::CurrentUser, u"SoftWare\\Velkor", name);
        return value ? std::get<std::u16string>(*value) : u"(none)";
    }
    std::vector<std::u16string> BoxTexts() const {
        std::vector<std::u16string> texts;
        for (const auto& box : Boxes.Shown())
            texts.push_back(box.Text);
        return texts;
    }
};
