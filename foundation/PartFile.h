#pragma once
// Files written whole: the bytes go first to a part file beside the target, which takes the
// target's place only once complete. The part file's name cannot be known beforehand and it
// is created only where nothing of that name exists, so no one can put a file or a link of
// his own in its place for the program to write through. Ports: the file system.

#include "core/Streams.h"

#include <memory>
#include <string>
#include <string_view>

struct TPartFile {
    std::u16string Name;
    std::unique_ptr<TStream> Stream;
};

// Creates a new part file beside the target: "<target>.<16 random hex digits>.part".
TPartFile CreatePartFile(std::u16string_view target);

// Writes the bytes to a part file and puts it in the target's place; a failure leaves the
// target as it was and no part file. Raises an error naming the target when it cannot.
void SaveWholeFile(std::u16string_view target, const TBytes& bytes);
