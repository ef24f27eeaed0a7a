// Defaults of the shear design record.
#include "section/shear_record.h"

// Zeroes the whole record before writing the nonzero defaults, so this order must stay; a null
// pointer is ignored.
void Clear_Shear_Design_Record(ShearDesignRecord *record) {
    if (record == nullptr) return;
    *record = ShearDesignRecord{};
    record->stirrupAngle = 90.0;
    record->chordSteelStress = 300.0;
    record->applyVmin = 1;
    record->interfaceRoughness = 2;
    record->interfaceForceShare = 1.0;
    record->ringStirrupFactor = 1.0;
    record->checkStressFactor = 1.0;
}
