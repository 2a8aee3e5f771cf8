#pragma once
// The program's resources held in memory: a test gives each its bytes; names and types compare
// without regard to case, as the system's do.

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/ProgramResources.h"

#include <map>
#include <utility>

class TFakeProgramResources : public IProgramResources {
public:
    void Add(std::u16string_view name, std::u16string_view type, TBytes bytes) {
        FResources[Key(name, type)] = std::move(bytes);
    }
    void Remove(std::u16string_view name, std::u16string_view type) {
        FResources.erase(Key(name, type));
    }
    std::unique_ptr<TStream> Open(std::u16string_view name, std::u16string_view type) override {
        const auto found = FResources.find(Key(name, type));
        if (found == FResources.end())
            throw Exception(u"The program carries no resource " + std::u16string(name) + u" (" +
                            std::u16string(type) + u")");
        return std::make_unique<TMemoryStream>(found->second);
    }

private:
    std::map<std::pair<std::u16string, std::u16string>, TBytes> FResources;
    static std::pair<std::u16string, std::u16string> Key(std::u16string_view name,
                                                         std::u16string_view type) {
        return {UpperCase(name), UpperCase(type)};
    }
};
