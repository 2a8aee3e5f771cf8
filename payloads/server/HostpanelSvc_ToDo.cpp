// The to-do service of the application server.
#include "ServiceProgram.h"

int wmain() {
    return RunServiceProgram(L"TabveroSvc_ToDo");
}
