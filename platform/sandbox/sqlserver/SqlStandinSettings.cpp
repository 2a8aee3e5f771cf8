/*
 * Reads the first login from an INI-style settings file under the data root, and gives nothing
 * when the file is absent or names no user.
 */
#include "platform/sandbox/sqlserver/SqlStandinSettings.h"

#include "core/Errors.h"
#include "core/Text.h"

#include <fstream>
#include <sstream>

std::optional<TSqlStandinLogin> ReadInitialLogin(const std::filesystem::path& dataRoot) {
    const auto file = dataRoot / sSqlStandinSettingsFile;
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw Exception(u"Cannot read the sandbox settings file '" + file.u16string() + u"'");
    std::stringstream content;
    content << in.rdbuf();
    std::u16string text = Utf8ToText(content.str());
    // A byte-order mark left in place would keep a section header on the first line from matching.
    if (!text.empty() && text.front() == u'\xFEFF')
        text.erase(0, 1);
    TSqlStandinLogin login;
    bool inSection = false;
    std::size_t start = 0;
    // A last line without a line feed has end equal to the text size, so start passes the size and
    // the loop stops.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(u'\n', start), text.size());
        const std::u16string line = Trim(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == u';' || line[0] == u'#')
            continue;
        if (line.front() == u'[') {
            inSection = SameText(line, u"[InitialLogin]");
            continue;
        }
        const std::size_t eq = line.find(u'=');
        if (!inSection || eq == std::u16string::npos)
            continue;
        const std::u16string key = Trim(line.substr(0, eq));
        // Only the first "=" splits, so a password may contain more. Blanks right after it stay in
        // the password, while User is trimmed.
        const std::u16string value = line.substr(eq + 1);
        if (SameText(key, u"User"))
            login.User = Trim(value);
        else if (SameText(key, u"Password"))
            login.Password = value;
    }
    if (login.User.empty())
        return std::nullopt;
    return login;
}
