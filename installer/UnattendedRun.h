#pragma once
// Unattended runs of the installer: the switches after the install kind (/ANSWERS=file,
// /SILENT, /LOG=file), the message boxes answered from the answers file by the stable key of
// their question, the typed confirmation typed from it, and the silent run that walks the
// wizard's pages with the same form logic on a renderer without windows. Ports: message boxes,
// renderer, file system.

#include "installer/AnswersFile.h"
#include "platform/port/MessageBoxes.h"
#include "platform/port/Renderer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TfrmClientInstall;

struct TUnattendedSwitches {
    bool bSilent = false;
    std::optional<std::u16string> AnswersFile;
    std::optional<std::u16string> LogFile;
    // Why the switches cannot be used (an unknown or repeated switch, a missing file name).
    std::u16string Error;
    bool Any() const { return bSilent || AnswersFile || LogFile || !Error.empty(); }
};

// The switches among the parameters: each begins with "/" (letter case ignored) and may come
// after the install kind or alone; other parameters are left to the wizard.
TUnattendedSwitches ParseUnattendedSwitches(const std::vector<std::u16string>& params);

// The stable key of a message box's question, found from its text in any of the three
// languages; "message" for any other information and "error" for the default error box.
std::u16string QuestionKeyOfBox(std::u16string_view text, unsigned flags);

// A question of a silent run that the answers file does not answer: the run cannot go on
// without guessing. It passes every handler's error box, as a stopped renderer does.
class EUnansweredQuestion : public ERendererStopped {
public:
    explicit EUnansweredQuestion(std::u16string key);
    const std::u16string& Key() const { return FKey; }

private:
    std::u16string FKey;
};

// The renderer of a silent run: the bound one, which types the answered typed confirmation
// into its dialog when that dialog waits for the user.
class TAnsweringRenderer : public IRenderer {
public:
    explicit TAnsweringRenderer(IRenderer& inner) : FInner(inner) {}
    ~TAnsweringRenderer() override;

    // The next typed confirmation gets this text under this question key.
    void Expect(std::u16string key, std::u16string text);

    std::unique_ptr<IWidget> CreateWidget(TWidgetKind kind, IWidget* parent,
                                          IWidgetEvents& events) override;
    std::unique_ptr<IRendererTimer> StartTimer(unsigned intervalMs, ITimerEvents& events) override {
        return FInner.StartTimer(intervalMs, events);
    }
    std::unique_ptr<IModalScope> BeginModal(IWidget& form) override;
    bool ProcessMessage() override { return FInner.ProcessMessage(); }
    void WaitMessage() override;
    void Wake() override { FInner.Wake(); }
    void Sleep(unsigned ms) override { FInner.Sleep(ms); }
    TSize MeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) override {
        return FInner.MeasureText(font, text, wrapWidth);
    }
    TSize FormFrame() override { return FInner.FormFrame(); }
    TSize ScreenSize() override { return FInner.ScreenSize(); }

private:
    class TWidget;
    friend class TWidget;
    IRenderer& FInner;
    std::vector<TWidget*> FWidgets;
    std::optional<std::u16string> FKey;
    std::u16string FText;
    bool FTyped = false;
    TWidget* Find(const TWidget* form, std::u16string_view name) const;
};

// The message boxes of a run with switches: each is logged with its key and answer. A windowed
// run shows them (shown); a silent one answers them from the answers file, and a question that
// the file does not answer raises EUnansweredQuestion.
class TRunMessageBoxes : public IMessageBoxes {
public:
    TRunMessageBoxes(IMessageBoxes* shown, const TAnswersFile* answers,
                     TAnsweringRenderer* renderer)
        : FShown(shown), FAnswers(answers), FRenderer(renderer) {}
    int Show(std::u16string_view text, std::u16string_view title, unsigned flags) override;
    // Only a windowed run sounds: a silent one has nobody to hear it.
    void Beep() override {
        if (FShown)
            FShown->Beep();
    }
    // An error box was shown.
    bool ErrorShown() const { return FErrorShown; }

private:
    IMessageBoxes* FShown;
    const TAnswersFile* FAnswers;
    TAnsweringRenderer* FRenderer;
    bool FErrorShown = false;
    int Answer(const std::u16string& key, unsigned flags);
};

// Walks the shown wizard's pages to the end as the answers say and returns the program's exit
// code; the log says why the run ended.
int RunSilentWizard(TfrmClientInstall& wizard);
