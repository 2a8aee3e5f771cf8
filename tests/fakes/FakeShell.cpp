/*
 * Execute and ExecuteAndWait both go through Start, which records the request and succeeds only
 * for a file listed in Startable. Folders and browser answers come from what the test has set.
 */
#include "tests/fakes/FakeShell.h"

#include "core/Errors.h"
#include "core/Text.h"

bool TFakeShell::Start(TStart start) {
    // Recorded before the check, so refused starts show up in Starts too.
    Starts.push_back(start);
    for (const auto& file : Startable)
        if (SameText(file, start.File))
            return true;
    return false;
}

bool TFakeShell::Execute(std::u16string_view verb, std::u16string_view file,
                         std::u16string_view parameters, std::u16string_view folder,
                         int showCommand) {
    return Start({std::u16string(verb), std::u16string(file), std::u16string(parameters),
                  std::u16string(folder), showCommand, false});
}

bool TFakeShell::ExecuteAndWait(std::u16string_view file, std::u16string_view parameters,
                                int showCommand) {
    if (!Start({u"", std::u16string(file), std::u16string(parameters), u"", showCommand, true}))
        return false;
    // Runs only after a successful start and before the call returns; an unset callback is
    // skipped.
    if (WhileWaiting)
        WhileWaiting();
    return true;
}

std::u16string TFakeShell::SpecialFolder(TSpecialFolder folder) {
    const auto found = Folders.find(folder);
    if (found == Folders.end())
        throw Exception(u"The shell has no such special folder");
    return found->second;
}

std::optional<std::u16string> TFakeShell::BrowseForFolder(std::u16string_view caption) {
    BrowserCaptions.emplace_back(caption);
    if (BrowserAnswers.empty())
        return std::nullopt;
    // Each call uses up one answer, and an answer may itself be empty to stand for cancelling.
    const auto answer = BrowserAnswers.front();
    BrowserAnswers.erase(BrowserAnswers.begin());
    return answer;
}
