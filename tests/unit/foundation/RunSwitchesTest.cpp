// The switch reader both the installer and the uninstaller use.
#include "foundation/RunSwitches.h"

#include "core/Text.h"

#include <gtest/gtest.h>

namespace {

constexpr TSwitchDef Known[] = {{u"/SILENT"}, {u"/LOG", true}};

TEST(RunSwitches, ReadEachSwitchOnceWithItsValueAndNameTheFirstWrongOne) {
    using P = TSwitchProblem;
    struct {
        const char* what;
        std::vector<std::u16string> params;
        std::optional<std::u16string> log;
        bool silent;
        TSwitchProblem problem;
        std::u16string subject;
    } cases[] = {
        {"none", {}, std::nullopt, false, P::None, u""},
        {"letter case of names",
         {u"/Silent", u"/log=C:\\Logs\\A.log"},
         u"C:\\Logs\\A.log",
         true,
         P::None,
         u""},
        {"a quoted name with blanks, as the command line gives it",
         {u"/LOG=C:\\Setup Logs\\hexamoor.log"},
         u"C:\\Setup Logs\\hexamoor.log",
         false,
         P::None,
         u""},
        {"the value after the first equals sign", {u"/LOG=a=b"}, u"a=b", false, P::None, u""},
        {"bare /LOG", {u"/LOG"}, std::nullopt, false, P::NoValue, u"/LOG"},
        {"empty /LOG=", {u"/log="}, std::nullopt, false, P::NoValue, u"/LOG"},
        {"unknown", {u"/QUIET"}, std::nullopt, false, P::Unknown, u"/QUIET"},
        {"no slash", {u"SILENT"}, std::nullopt, false, P::Unknown, u"SILENT"},
        {"a bare switch given a value",
         {u"/SILENT=yes"},
         std::nullopt,
         false,
         P::Unknown,
         u"/SILENT=yes"},
        {"a prefix of a known name", {u"/LO=x"}, std::nullopt, false, P::Unknown, u"/LO=x"},
        {"repeated bare", {u"/SILENT", u"/silent"}, std::nullopt, true, P::Repeated, u"/SILENT"},
        {"repeated with values, the first kept",
         {u"/LOG=a", u"/Log=b"},
         u"a",
         false,
         P::Repeated,
         u"/LOG"},
        {"the first problem named, the rest still read",
         {u"/QUIET", u"/LOG", u"/LOG=x", u"/SILENT"},
         u"x",
         true,
         P::Unknown,
         u"/QUIET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const TRunSwitches read = ParseRunSwitches(c.params, Known);
        EXPECT_EQ(read.Value(u"/LOG"), c.log);
        EXPECT_EQ(read.Has(u"/SILENT"), c.silent);
        EXPECT_EQ(read.Problem, c.problem);
        EXPECT_EQ(read.Subject, c.subject);
    }
}

} // namespace
