#pragma once
// What entering the install page runs: the old server is cleared away, the COM+ application
// shut down, the database brought to the current version, and the wizard moves to its last
// page (install kinds COM and WEB_CLIENT finish by themselves). Ports: those of the steps.

class TfrmClientInstall;

void RunInstallPipeline(TfrmClientInstall& wizard);
