/*
 * Returns an owned copy, so the result does not depend on the caller's buffer.
 */
#include "foundation/unGB2BIG5.h"

std::u16string ToTraditional(std::u16string_view text) {
    return std::u16string(text);
}
