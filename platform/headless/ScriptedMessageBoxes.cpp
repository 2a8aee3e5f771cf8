/*
 * Records each box before answering it and uses up the answers in the order given, so they must be
 * queued beforehand.
 */
#include "platform/headless/ScriptedMessageBoxes.h"

int TScriptedMessageBoxes::Show(std::u16string_view text, std::u16string_view title,
                                unsigned flags) {
    FShown.push_back({std::u16string(text), std::u16string(title), flags});
    if (!FAnswers.empty()) {
        const int answer = FAnswers.front();
        FAnswers.pop_front();
        return answer;
    }
    return (flags & 0xF) == mbYesNo ? idYes : idOk;
}
