// The database port's contract on the real ADO adapter, through the stand-in COM server.

#include "tests/support/DatabaseContract.h"
#include "tests/wine-standins/StandinTarget.h"

namespace {

using TStandinTargets = ::testing::Types<TStandinTarget>;
INSTANTIATE_TYPED_TEST_SUITE_P(Ado, DatabaseContract, TStandinTargets);

} // namespace
