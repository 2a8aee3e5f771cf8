#pragma once
// Message boxes without a screen: each box is recorded and answered from a script of
// answers given in advance (unattended runs, tests). A box with no answer left gets the
// default button of its kind (OK, or Yes for a Yes/No box).

#include "platform/port/MessageBoxes.h"

#include <deque>
#include <string>
#include <vector>

struct TShownMessageBox {
    std::u16string Text;
    std::u16string Title;
    unsigned Flags = 0;
};

class TScriptedMessageBoxes : public IMessageBoxes {
public:
    int Show(std::u16string_view text, std::u16string_view title, unsigned flags) override;
    void Beep() override { ++FBeeps; }

    void Answer(int button) { FAnswers.push_back(button); }
    const std::vector<TShownMessageBox>& Shown() const { return FShown; }
    void Clear() { FShown.clear(); }
    int Beeps() const { return FBeeps; }

private:
    std::deque<int> FAnswers;
    std::vector<TShownMessageBox> FShown;
    int FBeeps = 0;
};
