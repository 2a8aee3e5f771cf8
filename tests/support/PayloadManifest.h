#pragma once
// A test installer's payloads as the program carries them: one resource per payload, named by
// its file name without the dots and holding a container of the given bytes, and the manifest
// listing them with their kinds.

#include "core/Text.h"
#include "foundation/unZipLib.h"
#include "installer/InstallPipeline.h"
#include "tests/fakes/FakeProgramResources.h"

#include <string>
#include <vector>

struct TTestPayload {
    std::u16string Name;
    char Kind = '0';
    TBytes Bytes;
};

// Resource types are compared without regard to case; a test may name the type in any.
inline void AddPayloads(TFakeProgramResources& resources, const std::vector<TTestPayload>& payloads,
                        std::u16string_view resourceType = sPayloadResourceType) {
    std::string manifest;
    for (const auto& payload : payloads) {
        manifest += TextToUtf8(payload.Name) + "=" + payload.Kind + "\r\n";
        std::u16string resource;
        for (const char16_t c : payload.Name)
            if (c != u'.')
                resource += c;
        resources.Add(resource, resourceType, ZipBytes(payload.Bytes));
    }
    resources.Add(sManifestResource, sManifestResourceType,
                  TBytes(manifest.begin(), manifest.end()));
}

// The install page's payload stage on what the wizard holds now.
inline void RunInstallPayloads(TfrmClientInstall& wizard) {
    TInstallRun run(wizard);
    InstallPayloads(run);
}
