#include "kaldo_ec2/konsole/corbel_shared.h"

#include "host/cp850.h"

int corbelNoteCount = 0;

const char *const reportLinePrefix = "";

const char *const multiplicationDot = "╬/.╬r"_cp;

int Get_Old_Concrete_Grade(double fck) {
    static constexpr double kOldGradeStrength[5] = {15.0, 25.0, 35.0, 45.0, 55.0};
    for (int i = 0; i < 5; ++i)
        if (fck + 0.001 < kOldGradeStrength[i]) return i - 1;
    return 4;
}

void Reset_Corbel_Shared_State() { corbelNoteCount = 0; }
