#include "tests/support/BuiltPrograms.h"

#include "core/Text.h"

std::u16string BuiltProgramPath(std::u16string_view relative) {
    // Wine shows the Linux root as drive Z:.
    const std::u16string root = StringReplace(Utf8ToText(VELKOR_BINARY_DIR), u"/", u"\\");
    return u"Z:" + root + u"\\" + std::u16string(relative);
}
