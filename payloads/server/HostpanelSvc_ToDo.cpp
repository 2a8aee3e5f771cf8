// The to-do service of the application server.
#include "ServiceProgram.h"
#include "payloads/server/ProductNamesW.h"

int wmain() {
    return RunServiceProgram(WideName(sToDoService));
}
