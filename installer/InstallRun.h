#pragma once
// One run of the install page's steps (and of Finish's): the settings taken from the wizard
// once, as the page is entered, so that no step reads a widget; the one way every step records
// what it is about to make; and the install page's progress display.

#include "database/unInstallSteps.h"
#include "foundation/InstallRecord.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class TfrmClientInstall;

struct TInstallSettings {
    std::u16string DestDir;    // the install folder, without a trailing backslash
    std::u16string ProgramDir; // the installer's own folder, with one
    // The database page's fields and what the wizard decided on it, as the database steps take
    // them (their status display is the run's, set when they run).
    TInstallDbSettings Database;
    // The identity page's account and password, trimmed.
    std::u16string ComAccount;
    std::u16string ComPassword;
    // The distributor's demonstration content beside the installer (empty: the shipped one).
    std::u16string ExDBDataFile;
    // The ribbon add-in's display name.
    std::u16string RibbonClientName;
    // The product name the list of programs shows.
    std::u16string ProductName;
    // A program payload of kind 1 registers itself: the 64-bit build for a 64-bit spreadsheet
    // program of 2013 or later.
    bool RegistersPrograms = false;
    // Install kinds COM and WEB_CLIENT reach Finish without the user.
    bool FinishesByItself = false;
};

TInstallSettings InstallSettingsOf(const TfrmClientInstall& wizard);

class TInstallRun {
public:
    explicit TInstallRun(TfrmClientInstall& wizard);

    const TInstallSettings Settings;
    // The wizard's own actions: the shared folder's check, the shortcuts, the last page.
    TfrmClientInstall& Wizard;
    // The COM+ application was made anew in this run.
    bool ComPlusAppCreated = false;

    // Adds to the install record what the step is about to make, before it makes it: a run
    // that stops half-way can then be removed too.
    void WillMake(const std::vector<TRecordEntry>& entries) const;
    void WillMake(TRecordKind kind, std::initializer_list<std::u16string_view> fields) const;

    // The install page's status text (which the log shows as a step as well); the progress
    // bar's number of manifest lines, and the file being written with the bar at its line.
    void ShowStatus(std::u16string_view status) const;
    void ShowFileCount(int lines) const;
    void ShowFile(int line, std::u16string_view path) const;
};
