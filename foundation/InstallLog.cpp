/*
 * Builds the log of a run in memory and rewrites the whole file after each entry. Write passes its
 * text through Scrub, joins the lines, puts the time and kind in front and appends the result to
 * FText, which Save hands to SaveWholeFile. A secret has to be registered before the entry that
 * may hold it, since text already in FText is not scrubbed again. RunLog and RunLogSecret use the
 * log bound as a port and do nothing when none is bound.
 */
#include "foundation/InstallLog.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/PartFile.h"
#include "platform/port/FileSystem.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

// "2026-12-14 04:37:00.123Z": the time in UTC, to the millisecond.
std::string Now() {
    using namespace std::chrono;
    const auto now = floor<milliseconds>(system_clock::now());
    const auto day = floor<days>(now);
    const year_month_day date{day};
    // The difference is the time since midnight UTC, split into parts with the milliseconds left
    // over: 16,620,123 ms gives 04:37:00.123.
    const hh_mm_ss time{now - day};
    char text[32];
    std::snprintf(
        text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
        static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
        static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
        static_cast<int>(time.seconds().count()), static_cast<int>(time.subseconds().count()));
    return text;
}

// The value after "Password=" or "PWD=" (letter case ignored) up to the next ";" or line
// break goes.
std::u16string HideConnectionPasswords(std::u16string text) {
    // Keys are looked for in the lowered copy, but the result is cut from the text itself, so
    // offsets found in one are used in the other.
    const std::u16string lower = LowerCase(text);
    std::u16string result;
    std::size_t from = 0;
    for (std::size_t at = 0; at < lower.size(); ++at) {
        std::size_t length = 0;
        for (const std::u16string_view key : {u"password=", u"pwd="})
            if (std::u16string_view(lower).substr(at).starts_with(key))
                length = key.size();
        if (length == 0)
            continue;
        const std::size_t value = at + length;
        std::size_t end = lower.find_first_of(u";\r\n", value);
        if (end == std::u16string::npos)
            end = lower.size();
        // Keeps the key as it was spelled and swaps only the value: "Server=a;PWD=x1;DB=b" becomes
        // "Server=a;PWD=***;DB=b". The separator stays, because the next piece starts at it.
        result += text.substr(from, value - from) + u"***";
        from = end;
        at = end;
    }
    return result + text.substr(std::min(from, text.size()));
}

} // namespace

// FText is still empty here, so this puts an empty file in place of one already there and finds
// out about an unwritable path before the first entry.
TInstallLog::TInstallLog(std::u16string fileName) : FFileName(std::move(fileName)) {
    Save();
}

void TInstallLog::Secret(std::u16string_view text) {
    if (!text.empty())
        FSecrets.emplace_back(text);
    // Longer secrets first: one that holds another is hidden whole.
    std::sort(FSecrets.begin(), FSecrets.end(),
              [](const auto& a, const auto& b) { return a.size() > b.size(); });
}

std::u16string TInstallLog::Scrub(std::u16string_view text) const {
    std::u16string result(text);
    for (const auto& secret : FSecrets)
        result = StringReplace(result, secret, u"***");
    return HideConnectionPasswords(result);
}

void TInstallLog::Write(std::u16string_view kind, std::u16string_view text) {
    std::u16string line = Scrub(text);
    // The pair "\r\n" has to go first: replaced one by one, its two characters would leave two
    // separators for one line break.
    line = StringReplace(StringReplace(StringReplace(line, u"\r\n", u" | "), u"\n", u" | "), u"\r",
                         u" | ");
    FText += Now() + " " + TextToUtf8(kind) + " " + TextToUtf8(line) + "\r\n";
    Save();
}

void TInstallLog::Save() const {
    try {
        SaveWholeFile(FFileName, TBytes(FText.begin(), FText.end()));
    } catch (const Exception& e) {
        throw Exception(u"Cannot write the log " + FFileName + u": " + e.Message());
    }
}

void RunLog(std::u16string_view kind, std::u16string_view text) {
    if (PortBound<TInstallLog>())
        Port<TInstallLog>().Write(kind, text);
}

void RunLogSecret(std::u16string_view text) {
    if (PortBound<TInstallLog>())
        Port<TInstallLog>().Secret(text);
}
