#pragma once
// The running program's resources, read where the loader mapped them.

#include "platform/port/ProgramResources.h"

class TWin32ProgramResources : public IProgramResources {
public:
    std::unique_ptr<TStream> Open(std::u16string_view name, std::u16string_view type) override;
};
