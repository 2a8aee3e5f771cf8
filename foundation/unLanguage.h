#pragma once
// The language flag ("A" Simplified Chinese, "B" Traditional Chinese, "C" English), kept per
// user in "CurLang" under the product key and cached program-wide, and the rule by which every
// message picks its text from a three-language triple.

#include <string>
#include <string_view>

extern bool bLangLoaded;
extern bool bIsSimplified;
extern bool bIsTraditional;
extern bool bIsEnglish;

// The cached flag; the first call (or the first after ClearLangLoaded) reads the registry.
std::u16string GetLangFlag();
// Makes the next GetLangFlag read the registry again.
void ClearLangLoaded();
// The text of the current language; an empty choice falls back to the Simplified text.
std::u16string LangText(std::u16string_view simplified, std::u16string_view traditional,
                        std::u16string_view english);

// Position in the language lists ("简体中文", "繁體中文", "English") and back.
int LangFlagToIndex(std::u16string_view flag);
std::u16string LangIndexToFlag(int index);
// Stores the flag of the chosen list position and reloads the cache; the caller then applies
// the language to its form.
void ChangeLangFlag(int index);
