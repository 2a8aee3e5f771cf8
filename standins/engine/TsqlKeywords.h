#pragma once
// The words that the translation writes out as keywords; any other bare word is a name.

#include "standins/engine/TsqlTokenizer.h"

bool IsKeyword(const TToken& token);
// A keyword that is also a function when a parenthesis follows (CAST, CONVERT, LEFT, RIGHT).
bool IsFunctionKeyword(const TToken& token);
