#include "standins/complus/ComPlusProperties.h"

#include "core/Errors.h"
#include "core/Text.h"

#include <array>
#include <limits>

namespace {

constexpr auto W2000 = TCatalogSystem::Windows2000;
constexpr auto WXP = TCatalogSystem::WindowsXP;
constexpr auto W2003 = TCatalogSystem::WindowsServer2003;
constexpr auto RW = TPropertyAccess::ReadWrite;
constexpr auto RO = TPropertyAccess::ReadOnly;
constexpr std::int32_t cMaxLong = std::numeric_limits<std::int32_t>::max();

constexpr TCatalogProperty Bool(std::u16string_view name, bool value, TCatalogSystem since,
                                TPropertyAccess access = RW) {
    return {name, TPropertyKind::Boolean, access, since, {}, value ? 1 : 0, 0, 1};
}
constexpr TCatalogProperty Long(std::u16string_view name, std::int32_t value, std::int32_t minimum,
                                std::int32_t maximum, TCatalogSystem since,
                                TPropertyAccess access = RW) {
    return {name, TPropertyKind::Integer, access, since, {}, value, minimum, maximum};
}
constexpr TCatalogProperty Text(std::u16string_view name, std::u16string_view value,
                                TCatalogSystem since, TPropertyAccess access = RW) {
    return {name, TPropertyKind::Text, access, since, value, 0, 0, 0};
}

constexpr auto cApplicationProperties = std::to_array<TCatalogProperty>({
    Bool(u"3GigSupportEnabled", false, W2000),
    Long(u"AccessChecksLevel", 1, 0, 1, W2000),
    Long(u"Activation", 1, 0, 1, W2000),
    Bool(u"ApplicationAccessChecksEnabled", true, W2000),
    Text(u"ApplicationDirectory", u"", WXP),
    Bool(u"ApplicationProxy", false, W2000, RO),
    Text(u"ApplicationProxyServerName", u"", W2000),
    Text(u"AppPartitionID", u"", W2003, RO),
    Long(u"Authentication", 4, 0, 6, W2000),
    Long(u"AuthenticationCapability", 0x40, 0, 0x62, W2000),
    Bool(u"Changeable", true, W2000),
    Text(u"CommandLine", u"", W2000),
    Long(u"ConcurrentApps", 1, 1, 1048576, WXP),
    Text(u"CreatedBy", u"", W2000),
    Bool(u"CRMEnabled", false, W2000),
    Text(u"CRMLogFile", u"", W2000),
    Bool(u"Deleteable", true, W2000),
    Text(u"Description", u"", W2000),
    Bool(u"DumpEnabled", false, WXP),
    Bool(u"DumpOnException", false, WXP),
    Bool(u"DumpOnFailfast", false, WXP),
    Text(u"DumpPath", u"%systemroot%\\system32\\com\\dmp", WXP),
    Bool(u"EventsEnabled", true, W2000),
    Text(u"ID", u"", W2000, TPropertyAccess::WriteOnce),
    Text(u"Identity", u"Interactive User", W2000),
    Long(u"ImpersonationLevel", 3, 1, 4, W2000),
    Bool(u"IsEnabled", true, WXP),
    Bool(u"IsSystem", false, W2000, RO),
    Long(u"MaxDumpCount", 5, 1, 200, WXP),
    Text(u"Name", u"New Application", W2000),
    Text(u"Password", u"", W2000, TPropertyAccess::WriteOnly),
    Long(u"QCAuthenticateMsgs", 0, 0, 2, WXP),
    Long(u"QCListenerMaxThreads", 0, 0, 1000, WXP),
    Bool(u"QueueListenerEnabled", false, W2000),
    Bool(u"QueuingEnabled", false, W2000),
    Long(u"RecycleActivationLimit", 0, 0, 1048576, WXP),
    Long(u"RecycleCallLimit", 0, 0, 1048576, WXP),
    Long(u"RecycleExpirationTimeout", 15, 1, 1440, WXP),
    Long(u"RecycleLifetimeLimit", 0, 0, 30240, WXP),
    Long(u"RecycleMemoryLimit", 0, 0, 1048576, WXP),
    Bool(u"Replicable", true, WXP),
    Bool(u"RunForever", false, W2000),
    Text(u"ServiceName", u"", WXP, RO),
    Long(u"ShutdownAfter", 3, 0, 1440, W2000),
    Bool(u"SoapActivated", false, W2003),
    Text(u"SoapBaseUrl", u"", W2003),
    Text(u"SoapMailTo", u"", W2003),
    Text(u"SoapVRoot", u"", W2003),
    Bool(u"SRPEnabled", false, WXP),
    Long(u"SRPTrustLevel", 0x40000, 0, 0x40000, WXP),
});

constexpr auto cComponentProperties = std::to_array<TCatalogProperty>({
    Bool(u"AllowInprocSubscribers", true, W2000),
    // Moving a component to another application is not kept by the stand-in.
    Text(u"ApplicationID", u"", W2000, RO),
    Long(u"Bitness", 0, 1, 2, WXP, RO),
    Text(u"CLSID", u"", W2000, RO),
    Bool(u"ComponentAccessChecksEnabled", false, W2000),
    Long(u"ComponentTransactionTimeout", 60, 0, 3600, W2000),
    Bool(u"ComponentTransactionTimeoutEnabled", false, W2000),
    Bool(u"COMTIIntrinsics", false, W2000),
    Bool(u"ConstructionEnabled", false, W2000),
    Text(u"ConstructorString", u"", W2000),
    Long(u"CreationTimeout", 0, 0, cMaxLong, W2000),
    Text(u"Description", u"", W2000),
    Text(u"DLL", u"", W2000, RO),
    Bool(u"EventTrackingEnabled", true, W2000),
    Text(u"ExceptionClass", u"", W2000),
    Bool(u"FireInParallel", false, W2000),
    Bool(u"IISIntrinsics", false, W2000),
    Bool(u"InitializeServerApplication", false, W2003),
    Bool(u"IsEnabled", true, WXP),
    Bool(u"IsEventClass", false, W2000, RO),
    Bool(u"IsInstalled", true, W2003, RO),
    Bool(u"IsPrivateComponent", false, WXP),
    Bool(u"JustInTimeActivation", false, W2000),
    Bool(u"LoadBalancingSupported", false, W2000),
    Long(u"MaxPoolSize", 1048576, 1, 1048576, W2000),
    Long(u"MinPoolSize", 0, 0, 1048576, W2000),
    Text(u"MultiInterfacePublisherFilterCLSID", u"", W2000),
    Bool(u"MustRunInClientContext", false, WXP),
    Bool(u"MustRunInDefaultContext", false, W2000),
    Bool(u"ObjectPoolingEnabled", false, W2000),
    Text(u"ProgID", u"", W2000, RO),
    Text(u"PublisherID", u"", W2000),
    Text(u"SoapAssemblyName", u"", W2003),
    Text(u"SoapTypeName", u"", W2003),
    Long(u"Synchronization", 0, 0, 4, W2000),
    Long(u"ThreadingModel", 0, 0, 5, W2000, RO),
    Long(u"Transaction", 1, 0, 4, W2000),
    Long(u"TxIsolationLevel", 4, 0, 4, WXP),
    Text(u"VersionBuild", u"", W2000, RO),
    Text(u"VersionMajor", u"", W2000, RO),
    Text(u"VersionMinor", u"", W2000, RO),
    Text(u"VersionSubBuild", u"", W2000, RO),
});

std::u16string KindName(TPropertyKind kind) {
    switch (kind) {
    case TPropertyKind::Text:
        return u"a string";
    case TPropertyKind::Integer:
        return u"a 32-bit integer";
    case TPropertyKind::Boolean:
        return u"a boolean";
    }
    return {};
}

} // namespace

const TCatalogProperty* FindCatalogProperty(TCatalogCollectionKind collection,
                                            std::u16string_view name, TCatalogSystem system) {
    const auto find = [&](const auto& table) -> const TCatalogProperty* {
        for (const auto& property : table)
            if (property.Name == name)
                return property.Since <= system ? &property : nullptr;
        return nullptr;
    };
    return collection == TCatalogCollectionKind::Applications ? find(cApplicationProperties)
                                                              : find(cComponentProperties);
}

TCatalogValue DefaultValue(const TCatalogProperty& property) {
    switch (property.Kind) {
    case TPropertyKind::Text:
        return std::u16string(property.TextDefault);
    case TPropertyKind::Integer:
        return property.IntegerDefault;
    case TPropertyKind::Boolean:
        return property.IntegerDefault != 0;
    }
    return {};
}

void CheckPropertyValue(const TCatalogProperty& property, const TCatalogValue& value) {
    const bool fits =
        (property.Kind == TPropertyKind::Text && std::holds_alternative<std::u16string>(value)) ||
        (property.Kind == TPropertyKind::Integer && std::holds_alternative<std::int32_t>(value)) ||
        (property.Kind == TPropertyKind::Boolean && std::holds_alternative<bool>(value));
    if (!fits)
        throw Exception(u"The value of the property " + std::u16string(property.Name) +
                        u" must be " + KindName(property.Kind));
    if (property.Kind != TPropertyKind::Integer)
        return;
    const std::int32_t number = std::get<std::int32_t>(value);
    if (number < property.Minimum || number > property.Maximum)
        throw Exception(u"The value " + IntToStr(number) + u" of the property " +
                        std::u16string(property.Name) + u" is outside its range " +
                        IntToStr(property.Minimum) + u" to " + IntToStr(property.Maximum));
}
