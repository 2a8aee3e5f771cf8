/*
 * Answers late-bound property reads from the owner's table and writes each step to the owner's
 * log. Create hands out an object that keeps a reference to the owner, so the owner must outlive
 * it; its destructor still logs the release.
 */
#include "tests/fakes/FakeAutomation.h"

namespace {

class TFakeObject : public IAutomationObject {
public:
    TFakeObject(TFakeAutomation& owner, std::u16string progId)
        : FOwner(owner), FProgId(std::move(progId)) {}
    ~TFakeObject() override { FOwner.Log.push_back(u"release " + FProgId); }

    std::u16string GetText(std::u16string_view property) override {
        const auto& properties = FOwner.Servers.at(FProgId);
        const auto it = properties.find(std::u16string(property));
        // A failed read raises before the log line, so "get" entries stand for answered reads
        // only.
        if (it == properties.end())
            throw Exception(u"Unknown name.");
        FOwner.Log.push_back(u"get " + FProgId + u"." + std::u16string(property));
        return it->second;
    }
    void Call(std::u16string_view method) override {
        FOwner.Log.push_back(u"call " + FProgId + u"." + std::u16string(method));
    }

private:
    TFakeAutomation& FOwner;
    std::u16string FProgId;
};

} // namespace

std::unique_ptr<IAutomationObject> TFakeAutomation::Create(std::u16string_view progId) {
    const std::u16string id(progId);
    if (!Servers.count(id))
        throw Exception(u"Invalid class string");
    Log.push_back(u"create " + id);
    return std::make_unique<TFakeObject>(*this, id);
}
