#pragma once
// A sandbox engine over a temporary data root, with one provisioned server (".") and helpers
// to connect to it as SQL Server's connection strings do.

#include "standins/engine/SqlStandinEngine.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempFolder.h"
#include "toolkit/data/DbConnectionString.h"

#include <gtest/gtest.h>

class TSqlStandinTest : public ::testing::Test {
protected:
    static constexpr std::u16string_view User = u"SA";
    static constexpr std::u16string_view Password = u"s3cret;pw";

    TTempFolder Temp;
    TSqlStandinEngine Engine{Settings()};

    TSqlStandinTest() { Engine.ProvisionLogin(u".", User, Password); }

    TSqlStandinSettings Settings() {
        return {Temp.HostPath() / "servers", u"DEVBOX",
                [this](std::u16string_view path) { return HostPath(path); }};
    }

    // Windows-style paths under the test folder, as a test writes them into SQL.
    std::filesystem::path HostPath(std::u16string_view path) const {
        const std::u16string& root = Temp.Path();
        if (path.size() >= root.size() && SameText(path.substr(0, root.size()), root)) {
            std::u16string rest(path.substr(root.size()));
            for (auto& c : rest)
                if (c == u'\\')
                    c = u'/';
            return Temp.HostPath() / std::filesystem::path(rest);
        }
        return std::filesystem::path(path);
    }

    std::unique_ptr<IDbConnection> Connect(std::u16string_view database = {},
                                           std::u16string_view server = u".",
                                           std::u16string_view user = User,
                                           std::u16string_view password = Password) {
        auto connection = Engine.NewConnection();
        if (database.empty())
            connection->Open(
                FormatConnectionString(sSqlServerConnectionText, {password, user, server}));
        else
            connection->Open(FormatConnectionString(sSqlDatabaseConnectionText,
                                                    {password, user, database, server}));
        return connection;
    }

    static void Exec(IDbConnection& connection, std::u16string_view sql) {
        auto command = connection.NewCommand();
        command->SetCommandText(sql);
        command->Execute();
    }

    // A new database with a connection to it.
    std::unique_ptr<IDbConnection> NewDatabase(std::u16string_view name = u"ZORVATEKDB") {
        auto server = Connect();
        Exec(*server, u"Create DataBase [" + StringReplace(name, u"]", u"]]") + u"]");
        return Connect(name);
    }
};

// Readable failure output for texts.
inline void PrintTo(const std::u16string& text, std::ostream* out) {
    *out << '"' << TextToUtf8(text) << '"';
}
