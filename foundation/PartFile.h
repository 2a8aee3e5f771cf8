#pragma once
// Files written whole: the bytes go first to a part file beside the target, which takes the
// target's place only once complete. The part file's name cannot be known beforehand and it
// is created only where nothing of that name exists, so no one can put a file or a link of
// his own in its place for the program to write through. Ports: the file system.

#include "core/Errors.h"
#include "core/Streams.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct TPartFile {
    std::u16string Name;
    std::unique_ptr<TStream> Stream;
};

// Creates a new part file beside the target: "<target>.<16 random hex digits>.part".
TPartFile CreatePartFile(std::u16string_view target);

// A part file that cannot be made, written out or put in the target's place.
class EPartFileError : public Exception {
public:
    using Exception::Exception;
};

// Has write fill a new part file, then puts it in the target's place. A failure leaves the
// target as it was and no part file: the errors of write pass unchanged; a part file that
// cannot be created or closed, or a target that cannot be replaced, raise EPartFileError.
void WriteWholeFile(std::u16string_view target, const std::function<void(TStream&)>& write);
// The same with the bytes as the file's content.
void SaveWholeFile(std::u16string_view target, const TBytes& bytes);
