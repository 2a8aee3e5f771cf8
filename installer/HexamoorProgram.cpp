/*
 * Takes a run from its parameters to its exit code: the switches are parsed, the ports bound, the
 * log opened and the answers read, and only then is the wizard created and run, with or without a
 * window. A stage that fails ends the run there. Later stages bind over earlier ones, so the order
 * of the locals in RunHexamoor matters: they are undone in reverse.
 */
#include "installer/HexamoorProgram.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "installer/UnattendedRun.h"
#include "installer/unClientInstall.h"

#include <optional>

namespace {

int Ended(int code, std::u16string_view why) {
    RunLog(u"END", u"exit code " + IntToStr(code) + u": " + std::u16string(why));
    return code;
}

// A run with the window: its end tells how it went.
int RunWindowed(TfrmClientInstall& wizard, const TRunMessageBoxes& boxes) {
    Application.Run(wizard);
    // The order of the tests decides the code: a run that showed an error but still finished
    // returns 0, and a refusing check wins over an error box.
    if (wizard.bFinished)
        return Ended(ExitFinished, u"finished");
    if (!wizard.sRefusedBy.empty())
        return Ended(ExitRefusedByCheck, u"refused by the check " + wizard.sRefusedBy);
    if (boxes.ErrorShown())
        return Ended(ExitFailedStep, u"failed step (see the ERROR entries)");
    return Ended(ExitCancelled, u"cancelled");
}

// A start that cannot go on: said in the log, and in a box unless the run is silent.
int FailedStart(const TUnattendedSwitches& switches, const std::u16string& error) {
    // Logged before the box, which may stay open for as long as nobody answers it.
    RunLog(u"ERROR", error);
    if (!switches.bSilent)
        Application.ShowException(error);
    return Ended(ExitFailedStart, u"failed start");
}

std::u16string Describe(const TInstallerStart& start, const TUnattendedSwitches& switches) {
    // A first parameter of COM is named as the kind; none at all, or one that begins with a slash
    // and so is a switch, means the full install.
    const std::u16string kind = start.Params.empty() || start.Params.front().starts_with(u"/")
                                    ? std::u16string(u"full install")
                                    : start.Params.front();
    return u"Hexamoor, install kind " + kind + (switches.bSilent ? u", silent" : u", windowed") +
           (switches.AnswersFile ? u", answers " + *switches.AnswersFile : std::u16string()) +
           u", folder " + start.sProgramDir;
}

} // namespace

int RunHexamoor(const TBindPorts& bindPorts, const TBindPorts& bindSilentScreen,
                const TInstallerStart& start) {
    const TUnattendedSwitches switches = ParseUnattendedSwitches(start.Params);
    // Declared ahead of the log, the renderer and the wizard, so that it is released after them.
    std::unique_ptr<TBoundPorts> ports;
    try {
        ports = bindPorts();
    } catch (const Exception&) {
        return ExitFailedStart; // without the renderer and the boxes there is nothing to say it
                                // with
    }
    // The log comes first, so that a run that fails at once still leaves one.
    std::unique_ptr<TInstallLog> log;
    // Follows the log it refers to, so that the binding ends before the log is destroyed.
    std::optional<TPortBinding<TInstallLog>> logBinding;
    try {
        if (switches.LogFile) {
            log = std::make_unique<TInstallLog>(*switches.LogFile);
            logBinding.emplace(*log);
        }
    } catch (const Exception& e) {
        return FailedStart(switches, e.Message());
    }
    RunLog(u"START", Describe(start, switches));
    // A parsing error is carried in the switches instead of thrown, so the log they name is
    // already open when it is reported.
    if (!switches.Error.empty())
        return FailedStart(switches, switches.Error);
    std::optional<TAnswersFile> answers;
    try {
        if (switches.AnswersFile)
            answers = ReadAnswersFile(*switches.AnswersFile);
    } catch (const Exception& e) {
        return FailedStart(switches, e.Message());
    }
    // Both passwords are handed to the log before the wizard exists and can use the answers.
    if (answers)
        for (const auto field : {u"Password", u"AccountPassword"})
            if (const auto secret = answers->Field(field))
                RunLogSecret(*secret);

    std::unique_ptr<TBoundPorts> screen;
    std::optional<TAnsweringRenderer> renderer;
    std::optional<TPortBinding<IRenderer>> rendererBinding;
    try {
        if (switches.bSilent) {
            screen = bindSilentScreen();
            // Wraps the renderer that bindSilentScreen has just bound; binding the wrapper first
            // would make it wrap itself.
            renderer.emplace(Port<IRenderer>());
            rendererBinding.emplace(*renderer);
        }
        // A silent run passes null for the machine's boxes. With a window they are looked up here,
        // before the next line binds this object in their place.
        TRunMessageBoxes boxes(switches.bSilent ? nullptr : &Port<IMessageBoxes>(),
                               answers ? &*answers : nullptr, renderer ? &*renderer : nullptr);
        TPortBinding<IMessageBoxes> boxesBinding(boxes);

        Application.Title = u"Tabvero单机版安装程序";
        const auto wizard = CreateForm<TfrmClientInstall>(start);
        // Without its branding the window is never shown, so nothing on the machine changes.
        if (wizard->bBrandingFailed)
            return Ended(ExitDamagedMedium, u"damaged medium");
        wizard->Answers = answers ? &*answers : nullptr;
        if (switches.bSilent)
            return RunSilentWizard(*wizard);
        const int code = RunWindowed(*wizard, boxes);
        // A cancelled run returns 2 with switches and 0 without. The damaged medium and the
        // handlers below return their codes either way.
        return switches.Any() ? code : ExitFinished;
    } catch (const EAbort&) {
        // An abort gets neither an ERROR entry nor a box, so it is caught ahead of the general
        // handler.
        return Ended(ExitFailedStart, u"failed start");
    } catch (const Exception& e) {
        return FailedStart(switches, e.Message());
    }
}
