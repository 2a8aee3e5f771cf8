/*
 * Builds each error's UTF-8 text at construction, so that what() only returns a pointer.
 */
#include "core/Errors.h"

#include "core/Text.h"

Exception::Exception(std::u16string message)
    : FMessage(std::move(message)), FUtf8(TextToUtf8(FMessage)) {}

EAbort::EAbort() : Exception(u"Operation aborted") {}

void Abort() {
    throw EAbort();
}
