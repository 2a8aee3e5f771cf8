#include "standins/engine/SqlStandinSettings.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "standins/common/StandinIniFile.h"

namespace {

// A password keeps its leading blanks; the line's trailing ones are not part of it.
std::u16string WithoutTrailingBlanks(std::u16string_view text) {
    while (!text.empty() && text.back() <= u' ')
        text.remove_suffix(1);
    return std::u16string(text);
}

} // namespace

std::optional<TSqlStandinLogin> ReadInitialLogin(const std::filesystem::path& dataRoot) {
    const std::u16string fileName = (dataRoot / sSqlStandinSettingsFile).u16string();
    std::vector<TIniLine> lines;
    try {
        lines = TIniFile(fileName).Lines();
    } catch (const Exception&) {
        throw Exception(u"Cannot read the sandbox settings file '" + fileName + u"'");
    }
    TSqlStandinLogin login;
    for (const auto& line : lines) {
        if (!line.HasValue || !SameText(line.Section, u"InitialLogin"))
            continue;
        const std::u16string key = Trim(line.Name);
        if (SameText(key, u"User"))
            login.User = Trim(line.Value);
        else if (SameText(key, u"Password"))
            login.Password = WithoutTrailingBlanks(line.Value);
    }
    if (login.User.empty())
        return std::nullopt;
    return login;
}
