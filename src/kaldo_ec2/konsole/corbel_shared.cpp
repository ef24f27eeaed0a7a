#include "kaldo_ec2/konsole/corbel_shared.h"

#include "host/cp850.h"

int corbelNoteCount = 0;

const char *const reportLinePrefix = "";

const char *const multiplicationDot = "╬/.╬r"_cp;

void Reset_Corbel_Shared_State() { corbelNoteCount = 0; }
