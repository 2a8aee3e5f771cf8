#pragma once
// The text of the error an action raises, which the tests compare with what the program says.

#include "core/Errors.h"

#include <string>

// The raised Exception's text, or "(no error)".
template <class F> std::u16string ErrorOf(F&& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message();
    }
    return u"(no error)";
}
