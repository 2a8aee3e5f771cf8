/*
 * Caches the language flag together with three booleans derived from it, so that texts are picked
 * without a registry read. GetLangFlag fills them together, while LangText looks only at the
 * booleans, so GetLangFlag has to run before it.
 */
#include "foundation/unLanguage.h"

#include "foundation/unReg_File.h"

bool bLangLoaded = false;
bool bIsSimplified = false;
bool bIsTraditional = false;
bool bIsEnglish = false;

namespace {

std::u16string gLangFlag;

} // namespace

std::u16string GetLangFlag() {
    if (!bLangLoaded) {
        gLangFlag = UserRegReadStr(sProductKey, u"CurLang");
        if (gLangFlag.empty())
            gLangFlag = u"A";
        // The comparison is exact: a stored text other than A, B or C leaves all three false, and
        // LangText then takes the English text.
        bIsSimplified = gLangFlag == u"A";
        bIsTraditional = gLangFlag == u"B";
        bIsEnglish = gLangFlag == u"C";
        bLangLoaded = true;
    }
    return gLangFlag;
}

void ClearLangLoaded() {
    bLangLoaded = false;
}

std::u16string LangText(std::u16string_view simplified, std::u16string_view traditional,
                        std::u16string_view english) {
    const std::u16string_view chosen = bIsSimplified    ? simplified
                                       : bIsTraditional ? traditional
                                                        : english;
    return std::u16string(chosen.empty() ? simplified : chosen);
}

int LangFlagToIndex(std::u16string_view flag) {
    if (flag == u"B")
        return 1;
    if (flag == u"C")
        return 2;
    return 0;
}

std::u16string LangIndexToFlag(int index) {
    if (index == 0)
        return u"A";
    if (index == 1)
        return u"B";
    return u"C";
}

void ChangeLangFlag(int index) {
    // The new flag is stored before the cache is dropped, and the immediate reload refreshes the
    // booleans that LangText reads.
    UserRegWriteStr(sProductKey, u"CurLang", LangIndexToFlag(index));
    ClearLangLoaded();
    GetLangFlag();
}
