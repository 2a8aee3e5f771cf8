#pragma once
// How hexkit writes what it makes: never over one of the files it reads, and never leaving a
// half-written file where the old one was.

#include "core/Streams.h"
#include "core/Text.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Two paths that name one file: equal once made absolute and plain (letter case ignored as
// Windows does), or one file reached by two names.
bool SamePath(std::u16string_view a, std::u16string_view b);

// Raises an error naming the output when it is one of the inputs.
void RefuseInputAsOutput(const std::u16string& output, const std::vector<std::u16string>& inputs);

// Writes the bytes to a temporary file beside the target and puts it in the target's place
// only once it is whole and closed: a failure leaves an earlier target as it was. A target
// that exists as something else than a regular file (a device, a folder) is refused.
void WriteOutputFile(const std::u16string& target, const TBytes& bytes);
// The same for an output written as a stream: write fills the new file, so the output need not
// be held in memory whole.
void WriteOutputStream(const std::u16string& target, const std::function<void(TStream&)>& write);
