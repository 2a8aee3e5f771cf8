// The backup service of the application server.
#include "ServiceProgram.h"

int wmain() {
    return RunServiceProgram(L"TabveroSvc_Backup");
}
