#pragma once
// The log of a run (/LOG=file): one UTF-8 line per page, check, step, message with its answer
// and error, each with its time. The file is written whole through a temporary file beside it
// after every entry, so it always holds a whole log, also when the run ends early. The texts
// given as secrets (passwords, the typed confirmation) and the values of connection-string
// keys that carry a password never reach it. Ports: the file system.

#include <string>
#include <string_view>
#include <vector>

class TInstallLog {
public:
    // Creates the file at once; raises an error naming it when it cannot be written.
    explicit TInstallLog(std::u16string fileName);

    // A text that is replaced by "***" wherever it would appear.
    void Secret(std::u16string_view text);
    // Adds an entry: the time, its kind (PAGE, CHECK, STEP, MESSAGE, ANSWER, ERROR, ...) and its
    // text; line breaks in the text become " | ".
    void Write(std::u16string_view kind, std::u16string_view text);
    // The text as it would be written.
    std::u16string Scrub(std::u16string_view text) const;

private:
    std::u16string FFileName;
    std::vector<std::u16string> FSecrets;
    std::string FText;
    void Save() const;
};

// Adds an entry to the log of this run when it has one (bound as a port by the program).
void RunLog(std::u16string_view kind, std::u16string_view text);
// Makes the text a secret of the run's log when there is one.
void RunLogSecret(std::u16string_view text);
