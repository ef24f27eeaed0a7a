// Must not compile: the Euro sign is not in code page 850.
#include "host/base/cp850.h"
const char* text = "5 €"_cp;
