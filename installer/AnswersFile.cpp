/*
 * Turns the bytes of an answers file into two maps, one for each section, and refuses the whole
 * file at the first problem. ReadAnswersFile loads the bytes; Parse decodes them to UTF-16 and
 * goes through the text line by line, checking key and value before storing either. Keys are
 * trimmed and lower-cased both on storing and on lookup, so Field and Answer find them in any
 * letter case. Values keep their own case: YES passes the check and is stored as YES.
 */
#include "installer/AnswersFile.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/FileSystem.h"

#include <vector>

namespace {

std::u16string Decode(std::string_view bytes) {
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        if (bytes.size() % 2 != 0)
            throw Exception(u"The answers file is UTF-16 with an odd number of bytes");
        std::u16string text;
        // Starts after the mark and takes the low byte first: 2D 4E gives 0x2D | 0x4E00 = U+4E2D.
        for (std::size_t i = 2; i < bytes.size(); i += 2)
            text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                          static_cast<unsigned char>(bytes[i + 1]) << 8);
        return text;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    std::u16string text = Utf8ToText(bytes);
    // Encoding the text back must give the same bytes; input that decoding had to alter is refused
    // here instead of reaching the fields in changed form.
    if (TextToUtf8(text) != bytes)
        throw Exception(u"The answers file is neither UTF-8 nor UTF-16 with its mark");
    return text;
}

std::u16string Key(std::u16string_view name) {
    return LowerCase(Trim(name));
}

bool IsField(const std::u16string& key) {
    for (const auto field : AnswerFields)
        if (Key(field) == key)
            return true;
    return false;
}

bool OneOf(std::u16string_view value, std::initializer_list<std::u16string_view> allowed) {
    for (const auto text : allowed)
        if (SameText(value, text))
            return true;
    return false;
}

// The values a key takes; the reason when the value is not one of them.
std::u16string FieldProblem(const std::u16string& key, std::u16string_view value) {
    // Only these two fields have a fixed set of values; the others pass with any value, even an
    // empty one. The key must already be folded by Key.
    if (key == u"demodata" && !OneOf(value, {u"yes", u"no"}))
        return u"DemoData takes yes or no";
    if (key == u"language" && !OneOf(value, {u"Simplified", u"Traditional", u"English"}))
        return u"Language takes Simplified, Traditional or English";
    return {};
}

std::u16string AnswerProblem(TAnswerKind kind, std::u16string_view value) {
    switch (kind) {
    case TAnswerKind::YesNo:
        return OneOf(value, {u"yes", u"no"}) ? std::u16string() : u"the answer is yes or no";
    case TAnswerKind::Accept:
        return OneOf(value, {u"accept", u"decline"}) ? std::u16string()
                                                     : u"the answer is accept or decline";
    // Only emptiness is checked; whether the typed text is the expected one is not decided here.
    case TAnswerKind::Typed:
        return value.empty() ? u"the typed confirmation is empty" : std::u16string();
    }
    return {};
}

// Strips one pair of enclosing double quotes, which keep blanks at either end.
std::u16string Unquote(std::u16string value) {
    // The length test keeps a lone quote from serving as both ends.
    if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"')
        return value.substr(1, value.size() - 2);
    return value;
}

} // namespace

std::optional<TAnswerKind> QuestionKind(std::u16string_view key) {
    const std::u16string wanted = Key(key);
    // The table's keys are compared as written, so a new one must be lower case or it will not be
    // found.
    for (const auto& question : QuestionKeys)
        if (question.Key == wanted)
            return question.Kind;
    return std::nullopt;
}

TAnswersFile TAnswersFile::Parse(std::string_view bytes) {
    if (bytes.size() > MaxAnswersFileSize)
        throw Exception(u"The answers file is larger than " + IntToStr(MaxAnswersFileSize) +
                        u" bytes");
    const std::u16string text = Decode(bytes);
    TAnswersFile file;
    std::map<std::u16string, std::u16string>* section = nullptr;
    std::size_t number = 0;
    // The <= lets the empty rest after a final newline count as a line: a=b plus newline has size
    // 4, so a second round runs at start 4, and start 5 then ends the loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(u'\n', start);
        if (end == std::u16string::npos)
            end = text.size();
        const std::u16string line = Trim(std::u16string_view(text).substr(start, end - start));
        start = end + 1;
        // Blank and comment lines count towards the limit as well.
        if (++number > MaxAnswersLines)
            throw Exception(u"The answers file has more than " + IntToStr(MaxAnswersLines) +
                            u" lines");
        const std::u16string where = u"Answers file line " + IntToStr(number) + u": ";
        if (line.empty() || line[0] == u';' || line[0] == u'#')
            continue;
        if (line.find(u'\0') != std::u16string::npos)
            throw Exception(where + u"holds a NUL character");
        if (line.front() == u'[') {
            // A lone [ fails here, so the substr below has at least two characters to work on.
            if (line.back() != u']')
                throw Exception(where + u"a section name ends with ]");
            const std::u16string name = Trim(line.substr(1, line.size() - 2));
            if (SameText(name, sAnswersFieldsSection))
                section = &file.FFields;
            else if (SameText(name, sAnswersSection))
                section = &file.FAnswers;
            else
                throw Exception(where + u"unknown section [" + name + u"]");
            continue;
        }
        // Only the first = splits, so Password=a=b gives the value a=b.
        const std::size_t equals = line.find(u'=');
        if (equals == std::u16string::npos)
            throw Exception(where + u"expected key=value");
        if (!section)
            throw Exception(where + u"a key before the first section");
        const std::u16string key = Key(line.substr(0, equals));
        const std::u16string value = Unquote(Trim(line.substr(equals + 1)));
        std::u16string problem;
        if (section == &file.FFields) {
            if (!IsField(key))
                throw Exception(where + u"unknown field " + key);
            problem = FieldProblem(key, value);
        } else {
            const auto kind = QuestionKind(key);
            if (!kind)
                throw Exception(where + u"unknown question key " + key);
            problem = AnswerProblem(*kind, value);
        }
        if (!problem.empty())
            throw Exception(where + key + u": " + problem);
        // emplace leaves an existing entry alone and reports false, so User and USER in one
        // section clash. The message names the key but not the value, which may be a password.
        if (!section->emplace(key, value).second)
            throw Exception(where + key + u" is given twice");
    }
    return file;
}

// A key given with nothing after its = comes back as an empty text, distinct from the nullopt of a
// missing key.
std::optional<std::u16string> TAnswersFile::Field(std::u16string_view key) const {
    const auto found = FFields.find(Key(key));
    return found == FFields.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::u16string> TAnswersFile::Answer(std::u16string_view key) const {
    const auto found = FAnswers.find(Key(key));
    return found == FAnswers.end() ? std::nullopt : std::optional(found->second);
}

TAnswersFile ReadAnswersFile(std::u16string_view fileName) {
    auto file = Port<IFileSystem>().OpenRead(fileName);
    // Checked before the buffer is allocated, so a huge file costs no memory; Parse repeats the
    // limit for bytes that reach it directly.
    if (file->Size() > static_cast<std::int64_t>(MaxAnswersFileSize))
        throw Exception(std::u16string(fileName) + u": larger than " +
                        IntToStr(MaxAnswersFileSize) + u" bytes, not an answers file");
    std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
    file->ReadBuffer(bytes.data(), bytes.size());
    return TAnswersFile::Parse(bytes);
}
