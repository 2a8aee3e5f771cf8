/*
 * Parameters become a map of switches, and the first mistake among them becomes a message. A bad
 * parameter raises no error here: it is left out of the map and noted in the result. Callers
 * therefore check Problem or SwitchProblemText before relying on the values.
 */
#include "foundation/RunSwitches.h"

#include "core/Format.h"
#include "core/Text.h"

#include <algorithm>

// The lookup is exact, so the name must be in upper case; a bare switch yields an empty string, an
// absent one nullopt.
std::optional<std::u16string> TRunSwitches::Value(std::u16string_view name) const {
    const auto found = Given.find(name);
    return found == Given.end() ? std::nullopt : std::optional(found->second);
}

TRunSwitches ParseRunSwitches(const std::vector<std::u16string>& params,
                              std::span<const TSwitchDef> known) {
    TRunSwitches switches;
    const auto fail = [&](TSwitchProblem problem, std::u16string subject) {
        if (switches.Problem != TSwitchProblem::None)
            return;
        switches.Problem = problem;
        switches.Subject = std::move(subject);
    };
    for (const auto& param : params) {
        // Only the first equals sign splits: "/log=a=b" gives "/LOG" and "a=b". Without one, npos
        // makes substr take the whole parameter.
        const std::size_t equals = param.find(u'=');
        const bool valued = equals != param.npos;
        std::u16string name = UpperCase(std::u16string_view(param).substr(0, equals));
        const auto def = std::find_if(known.begin(), known.end(),
                                      [&](const TSwitchDef& d) { return d.Name == name; });
        // This test must come first, since the later ones read def, which is no entry when the
        // name is unknown.
        if (def == known.end() || (valued && !def->bTakesValue))
            fail(TSwitchProblem::Unknown, param);
        else if (switches.Has(name))
            fail(TSwitchProblem::Repeated, std::move(name));
        else if (def->bTakesValue && (!valued || equals + 1 == param.size()))
            fail(TSwitchProblem::NoValue, std::move(name));
        else
            switches.Given.emplace(std::move(name),
                                   valued ? param.substr(equals + 1) : std::u16string());
    }
    return switches;
}

std::u16string SwitchProblemText(const TRunSwitches& read, const TSwitchWords& words) {
    switch (read.Problem) {
    case TSwitchProblem::None:
        break;
    case TSwitchProblem::Unknown:
        return u"Unknown switch " + read.Subject + std::u16string(words.AfterUnknown);
    case TSwitchProblem::Repeated:
        return u"The switch " + read.Subject + u" is given twice";
    case TSwitchProblem::NoValue:
        return Format(words.NoValue, {read.Subject});
    }
    return {};
}
