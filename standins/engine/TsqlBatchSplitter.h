#pragma once
// Where a batch's statements begin and end: at ";" and where a word starts a new statement.

#include "standins/engine/TsqlTokenizer.h"

#include <cstddef>
#include <utility>
#include <vector>

// The statements of the tokens (which end with an End token) as ranges [first, second).
std::vector<std::pair<std::size_t, std::size_t>> SplitStatements(const std::vector<TToken>& tokens);
