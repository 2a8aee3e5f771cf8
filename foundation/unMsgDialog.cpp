/*
 * Chooses body and caption in the current language and passes both to the message box port,
 * keeping no state of its own.
 */
#include "foundation/unMsgDialog.h"

#include "foundation/unLanguage.h"
#include "platform/port/MessageBoxes.h"

void HintBox(std::u16string_view simplified, std::u16string_view traditional,
             std::u16string_view english, bool literal, std::u16string_view title) {
    // A call with one text works even when literal is false, since LangText falls back to the
    // Simplified text when the others are empty.
    const std::u16string body =
        literal ? std::u16string(simplified) : LangText(simplified, traditional, english);
    // A given title is shown as it is, in every language.
    const std::u16string caption =
        title.empty() ? LangText(u"提示", u"提示", u"Hint") : std::u16string(title);
    Port<IMessageBoxes>().Show(body, caption, mbOk | mbIconInformation);
}

int ConfirmBox(std::u16string_view simplified, std::u16string_view traditional,
               std::u16string_view english) {
    return Port<IMessageBoxes>().Show(LangText(simplified, traditional, english),
                                      LangText(u"确认", u"確認", u"Confirm"),
                                      mbYesNo | mbIconQuestion);
}
