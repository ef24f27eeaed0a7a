// shear_design: the shear designs of a cross-section on a ShearDesignRecord.
// Design_Shear_Section presets the results, validates geometry and material
// and dispatches to the principal-stress check of the uncracked section, the
// design after DIN 1045 (1988) or the truss model of variable strut
// inclination (EN 1992-1-1/-2 with the set's annex, DIN 1045-1, ONORM B 4700).
// Also the resistance of a plain section and of a given reinforcement.
// Every routine returns a status word of kShear* bits (shear_record.h) and
// prints nothing. Only the record's results and the noted inputs change.
//
// The dispatcher runs the truss model's interface shear, flange-web
// connection and torsion steps (shear_truss_steps) after its shear design.
#pragma once

#include "section/shear_record.h"

// Mode 0: DIN 1045 (1988); any other mode: the truss model.
int Design_Shear_Section(int mode, ShearDesignRecord *record);

// Called by the dispatcher only, on a validated record.
int Check_Shear_Stresses_Only(ShearDesignRecord *record);
int Design_Shear_DIN1045(ShearDesignRecord *record);
int Design_Shear_Truss_Model(ShearDesignRecord *record);

// EN 1992-1-1 12.6.3 and the uncracked case of DIN 1045-1: fills
// concreteResistance, leverArm and designTensileStrength; 0, 0x2000 or 9.
int Get_Plain_Concrete_Shear_Resistance(ShearDesignRecord *record);

// The largest principal tensile stress (N/mm2) of the uncracked rectangle
// height x webWidth (ring: outer diameter height, inner radius
// bottomFlangeThickness) under the record's N, M and V.
double Get_Uncracked_Principal_Tension(const ShearDesignRecord *record);

// Resistance (kN) of the reinforcement area (cm2/m): mode 0 stirrups, mode 1
// joint reinforcement; -1 for old-standard and Austrian sets or an
// inadmissible steel class.
double Get_Reinforcement_Shear_Resistance(ShearDesignRecord *record, double area, int mode);
