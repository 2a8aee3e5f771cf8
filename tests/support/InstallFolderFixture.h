#pragma once
// An installation's database steps on the sandbox engine: a temporary install folder, a new
// database, the settings the wizard would hand over, and the shipped content files (made by the
// native build, copied into each Windows build).

#include "database/unInstallSteps.h"
#include "tests/support/DataModuleFixture.h"

#include <filesystem>

class TInstallFolderTest : public TDataModuleTest {
protected:
    std::u16string Dir = ExcludeTrailingPathDelimiter(Temp.Path());
    std::unique_ptr<IDbConnection> Db = NewDatabase();

    TInstallDbSettings InstallSettings() const {
        TInstallDbSettings settings;
        settings.sDBSvr = u".";
        settings.sDBName = u"ZORVATEKDB";
        settings.sUser = std::u16string(User);
        settings.sPassword = std::u16string(Password);
        settings.sDestDir = Dir;
        settings.sLangFlag = u"A";
        return settings;
    }
    // Copies a shipped content file of this build into the install folder.
    void UseBuiltContent(const char* name) {
        const auto built = std::filesystem::path(VELKOR_BINARY_DIR) / "payloads" / "content" / name;
        if (!std::filesystem::exists(built))
            FAIL() << built << " is missing: the build copies it from the native build";
        std::filesystem::copy_file(built, Temp.HostPath() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};
