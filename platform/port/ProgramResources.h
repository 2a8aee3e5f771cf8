#pragma once
// The resources carried inside the running program (the payloads and their manifest).

#include "core/Streams.h"
#include "platform/port/Port.h"

#include <memory>
#include <string_view>

class IProgramResources {
public:
    virtual ~IProgramResources() = default;
    // The bytes of the resource of that name and type (both compared without regard to case),
    // read in place: opening copies nothing, so a payload of any size costs no memory of its
    // own. Raises an error naming the resource when the program has none.
    virtual std::unique_ptr<TStream> Open(std::u16string_view name, std::u16string_view type) = 0;
};
