#pragma once
// The answers file of an unattended run: an INI text whose [Wizard] section holds the page
// fields and whose [Answers] section answers the run's questions by their keys. It comes from
// outside the program, so its size and line count are limited and anything unknown in it is an
// error rather than ignored. Ports: the file system.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// A real answers file is a few dozen lines.
inline constexpr std::size_t MaxAnswersFileSize = 64 * 1024;
inline constexpr std::size_t MaxAnswersLines = 1000;

inline constexpr std::u16string_view sAnswersFieldsSection = u"Wizard";
inline constexpr std::u16string_view sAnswersSection = u"Answers";

// How a question is answered.
enum class TAnswerKind {
    YesNo,  // a Yes/No message box: "yes" or "no"
    Accept, // the licence agreement: "accept" or "decline"
    Typed,  // the typed confirmation: the text typed into it
};

struct TQuestionKey {
    std::u16string_view Key;
    TAnswerKind Kind;
};

// Every question a run may ask that needs an answer.
inline constexpr TQuestionKey QuestionKeys[] = {
    {u"agreement", TAnswerKind::Accept},
    {u"folder.create", TAnswerKind::YesNo},
    {u"database.demo_data_overwrite", TAnswerKind::YesNo},
    {u"database.demo_data_confirm", TAnswerKind::Typed},
    {u"database.recreate", TAnswerKind::YesNo},
    {u"database.recreate_warning", TAnswerKind::YesNo},
    {u"database.recreate_confirm", TAnswerKind::Typed},
};

// The page fields of the [Wizard] section.
inline constexpr std::u16string_view AnswerFields[] = {
    u"Language", u"Folder",   u"Account",  u"AccountPassword", u"Server",
    u"User",     u"Password", u"Database", u"DemoData",        u"DataFileFolder"};

class TAnswersFile {
public:
    TAnswersFile() = default;
    // The file's bytes: UTF-8 (with or without its mark) or UTF-16LE with its mark. Raises an
    // error naming the line of anything unknown, repeated or malformed; values never appear in
    // its messages.
    static TAnswersFile Parse(std::string_view bytes);

    // A [Wizard] field or an [Answers] answer by its key (letter case ignored); nothing when
    // the file does not give it.
    std::optional<std::u16string> Field(std::u16string_view key) const;
    std::optional<std::u16string> Answer(std::u16string_view key) const;

private:
    std::map<std::u16string, std::u16string> FFields;
    std::map<std::u16string, std::u16string> FAnswers;
};

// Reads and parses the file; raises an error naming it when it is missing or too large.
TAnswersFile ReadAnswersFile(std::u16string_view fileName);

// The kind of the question of that key; nothing for an unknown key.
std::optional<TAnswerKind> QuestionKind(std::u16string_view key);
