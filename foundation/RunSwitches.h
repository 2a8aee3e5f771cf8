#pragma once
// The switches of a program's command line that the installer and the uninstaller read alike:
// "/NAME" or "/NAME=value", the name's letter case ignored, each given once, a value (a file
// name) never empty. Each program names the switches it takes and says what is wrong with
// words of its own where they differ.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TSwitchDef {
    // With its slash, in upper case: "/LOG".
    std::u16string_view Name;
    // Takes "=value"; a switch without a value is given bare.
    bool bTakesValue = false;
};

enum class TSwitchProblem {
    None,
    Unknown,  // a name the program does not take, or a bare switch given a value
    Repeated, // a switch given twice
    NoValue,  // "/NAME" or "/NAME=" where a value is needed
};

struct TRunSwitches {
    // The switches given, by upper-case name; a bare switch has an empty value.
    std::map<std::u16string, std::u16string, std::less<>> Given;
    // The first thing wrong; the parameters after it are read all the same.
    TSwitchProblem Problem = TSwitchProblem::None;
    // With the problem: the parameter as given for an unknown switch, else the switch's name.
    std::u16string Subject;

    bool Has(std::u16string_view name) const { return Given.contains(name); }
    std::optional<std::u16string> Value(std::u16string_view name) const;
};

// Reads every parameter as a switch of the known ones.
TRunSwitches ParseRunSwitches(const std::vector<std::u16string>& params,
                              std::span<const TSwitchDef> known);

// The words a program adds to what is wrong with its switches.
struct TSwitchWords {
    // After "Unknown switch " and the parameter (the switches it knows, say); may be empty.
    std::u16string_view AfterUnknown;
    // The whole text for a switch without its value, the switch's name standing for "%s" (or
    // "%0:s" where it is named twice).
    std::u16string_view NoValue;
};

// What is wrong with the switches read, in those words: "Unknown switch /X" and what follows,
// "The switch /X is given twice", or the text for a missing value; empty when nothing is.
std::u16string SwitchProblemText(const TRunSwitches& read, const TSwitchWords& words);
