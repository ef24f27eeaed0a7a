/*
 * Defines both globals in their start state; clearing the path's first byte is enough to empty it.
 */
#include "foundation/session.h"

int refreshMode = 0;
char privateDataPath[kPrivateDataPathSize] = "";

void Reset_Session_Globals() {
    refreshMode = 0;
    privateDataPath[0] = '\0';
}
