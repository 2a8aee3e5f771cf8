// Cases for the test of the one-process runner of the Windows test programs: one of each
// outcome, and one that crashes or hangs the program, or leaves a program behind that holds
// its output open, when VELKOR_RUNNER_FAULT says so.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

std::string Fault() {
    const char* fault = std::getenv("VELKOR_RUNNER_FAULT");
    return fault ? fault : "";
}

} // namespace

TEST(Outcomes, Passes) {
    EXPECT_EQ(2, 1 + 1);
}

TEST(Outcomes, Fails) {
    ADD_FAILURE() << "a failure the runner must name";
}

TEST(Outcomes, Skips) {
    GTEST_SKIP() << "skipped on purpose";
}

class Parameterised : public testing::TestWithParam<int> {};

TEST_P(Parameterised, FailsForOne) {
    EXPECT_NE(1, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Values, Parameterised, testing::Values(0, 1));

TEST(Faults, CrashesOrHangsWhenAsked) {
    if (Fault() == "crash")
        std::abort();
    if (Fault() == "hang")
        std::this_thread::sleep_for(std::chrono::hours(1));
    // The left program's id goes to the file VELKOR_RUNNER_LINGER names, for the test to end it.
    if (Fault() == "linger") {
        EXPECT_EQ(0, std::system("sleep 60 & echo $! > \"$VELKOR_RUNNER_LINGER\""));
    }
}

TEST(Faults, RunsAfterTheFault) {
    SUCCEED();
}

TEST(Faults, DISABLED_NeverRuns) {
    FAIL();
}
