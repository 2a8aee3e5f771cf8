#pragma once
// The current language as the position of its text in the wizard's tables.

#include "foundation/unLanguage.h"

// 0 Simplified Chinese, 1 Traditional Chinese, 2 English.
inline int CurrentLanguageIndex() {
    return bIsEnglish ? 2 : bIsTraditional ? 1 : 0;
}
