/*
 * Turns the script file into a list of batches and runs them against the database. LoadScriptText
 * decodes the file and evens out its line breaks, which SplitScriptBatches relies on when it cuts
 * at the markers, and BatchForVersion then decides whether a batch applies. CreateDbFunctions
 * sends a selection of the batches early; RunUpgradeScript goes through the whole list later and
 * then removes the script, so it must run after the other.
 */
#include "database/unDbScript.h"

#include "core/Text.h"
#include "database/unContentImport.h"
#include "foundation/unLanguage.h"
#include "platform/port/FileSystem.h"
#include "toolkit/forms/Forms.h"

namespace {

std::u16string Utf16Text(const TBytes& bytes, std::size_t from, bool bigEndian) {
    std::u16string text;
    text.reserve((bytes.size() - from) / 2);
    // An odd byte at the end is ignored. In little endian the bytes 41 00 give lo = 0x41 and hi =
    // 0, the letter A.
    for (std::size_t i = from; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<char16_t>(bytes[i + (bigEndian ? 1 : 0)]);
        const auto hi = static_cast<char16_t>(bytes[i + (bigEndian ? 0 : 1)]);
        text.push_back(static_cast<char16_t>(lo | (hi << 8)));
    }
    return text;
}

bool StartsWithBytes(const TBytes& bytes, std::initializer_list<unsigned char> mark) {
    if (bytes.size() < mark.size())
        return false;
    std::size_t i = 0;
    for (const unsigned char b : mark)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

// Every line break (CR LF, LF or CR) as CR LF, as a list of lines joined again.
std::u16string WithCrLf(std::u16string_view text) {
    std::u16string result;
    result.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            result += u"\r\n";
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

std::u16string CurrentVersion(TDM& dm) {
    // A filter left on cdsTemp could hide the single row of the MAX query.
    dm.cdsTemp.SetFiltered(false);
    dm.cdsTemp.SetData(
        std::get<TDataPacket>(dm.GetData(u"Select MAX(CSMC) from tabXTCS where CSMC like 'VER%'")));
    dm.cdsTemp.First();
    return dm.cdsTemp.Eof() ? std::u16string() : dm.cdsTemp.Fields(0).AsString();
}

// Swallows only Exception; an error of another type still ends the step.
void ExecQuietly(TDM& dm, std::u16string_view batch) {
    try {
        dm.ExecSQL(batch);
    } catch (const Exception&) {
        // The change is already present, or this engine cannot make it.
    }
}

} // namespace

std::u16string LoadScriptText(std::u16string_view fileName) {
    const TBytes bytes = LoadFileBytes(fileName);
    if (StartsWithBytes(bytes, {0xFF, 0xFE}))
        return WithCrLf(Utf16Text(bytes, 2, false));
    if (StartsWithBytes(bytes, {0xFE, 0xFF}))
        return WithCrLf(Utf16Text(bytes, 2, true));
    const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (StartsWithBytes(bytes, {0xEF, 0xBB, 0xBF}))
        return WithCrLf(Utf8ToText(raw.substr(3)));
    return WithCrLf(AnsiToText(raw));
}

std::vector<std::u16string> SplitScriptBatches(std::u16string_view script) {
    // Line breaks go first so that the CR LF pairs put in below mark only batch ends. Since a
    // batch becomes one line, a "--" comment in the script would swallow the rest of its batch.
    std::u16string text = StringReplace(script, u"\r\n", u" ");
    text = StringReplace(text, u"\t", u" ");
    text = Trim(StringReplace(text, u"<go>", u"\r\n"));
    std::vector<std::u16string> batches;
    if (text.empty())
        return batches;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(u"\r\n", start);
        // For the last batch end is npos, and substr cuts the huge length down to what is left.
        batches.push_back(text.substr(start, end - start));
        if (end == std::u16string::npos)
            return batches;
        start = end + 2;
    }
}

std::optional<std::u16string> BatchForVersion(std::u16string_view batch,
                                              std::u16string_view current) {
    std::u16string line = Trim(batch);
    const std::size_t close = line.find(u']');
    if (!line.starts_with(u"[VER") || close == std::u16string::npos)
        return line;
    const std::u16string tag = line.substr(1, close - 1);
    // For "[VER5.2]alter table t" the tag is "VER5.2": current "VER5.1" runs "alter table t",
    // while "VER5.2" skips it. An empty current is below every tag, so all tagged batches run.
    if (!(current < std::u16string_view(tag)))
        return std::nullopt;
    return line.substr(close + 1);
}

void CreateDbFunctions(const TInstallDbSettings& settings) {
    const std::vector<std::u16string> batches =
        SplitScriptBatches(LoadScriptText(settings.sDestDir + u"\\DbRoutines.sql"));
    const auto dm = ConnectStepModule(settings);
    for (const auto& batch : batches)
        if (UpperCase(batch).find(u"CREATE FUNCTION") != std::u16string::npos)
            ExecQuietly(*dm, batch);
    Application.ProcessMessages();
}

void RunUpgradeScript(const TInstallDbSettings& settings) {
    const std::u16string& dir = settings.sDestDir;
    {
        const std::vector<std::u16string> batches =
            SplitScriptBatches(LoadScriptText(dir + u"\\DbRoutines.sql"));
        const auto dm = ConnectStepModule(settings);
        // Read once before the loop, so a batch that changes the version row does not affect the
        // choice of later ones.
        const std::u16string current = CurrentVersion(*dm);
        for (const auto& batch : batches)
            if (const auto line = BatchForVersion(batch, current))
                ExecQuietly(*dm, *line);
        if (settings.ShowStatus)
            settings.ShowStatus(
                LangText(u"正在升级数据...", u"正在升級資料...", u"Updating data ..."));
        // Not run quietly: an error here leaves the step before the files are moved or deleted.
        UpgradeData(*dm);
        IFileSystem& files = Port<IFileSystem>();
        files.RemoveFile(dir + u"\\func3.xdll");
        files.MoveFileTo(dir + u"\\Formulary.dat", dir + u"\\func3.xdll");
    }
    Port<IFileSystem>().RemoveFile(dir + u"\\DbRoutines.sql");
}
