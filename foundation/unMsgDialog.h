#pragma once
// The two message boxes through which the programs talk to the user.

#include <string_view>

// An information box. The body is the Simplified text as given when literal is true, else the
// text of the current language; the title is the given one or "提示"/"Hint".
void HintBox(std::u16string_view simplified, std::u16string_view traditional = {},
             std::u16string_view english = {}, bool literal = false,
             std::u16string_view title = {});
// A Yes/No question; returns idYes (6) or idNo (7).
int ConfirmBox(std::u16string_view simplified, std::u16string_view traditional = {},
               std::u16string_view english = {});
