// shear_truss_steps: the steps of the truss-model shear design that follow
// the stirrup design: the interface shear of a joint and the connection of
// flanges to the web (EN 1992-1-1 6.2.5 and 6.2.4, DIN 1045-1 10.3.6, ONORM
// B 4700), and torsion with its interaction with shear (EN 1992-1-1 6.3,
// DIN 1045-1 10.4). Each step reads the values the shear design formed
// (TrussDesignValues) and the record, writes its results into the record
// and returns the status word with its bits added. Inside: N, mm, N/mm2.
#pragma once

#include "section/shear_record.h"

struct AnnexRecordEC2;

enum class TrussFamily { Old, Austrian, En, Din };

// What the shear design formed and the later steps read.
struct TrussDesignValues {
    TrussFamily family;
    bool bridge, german, dinRules, lightweight;
    int edition; // the norm-edition switch of DIN 1045-1
    const AnnexRecordEC2 *annex;
    double fck, fcd, fctd, fctm, eta1, kHs, tauRd;
    double nuS, alphaCw; // strut efficiency of V_Rd,max
    double fywd;         // stirrup steel
    bool lattice;        // lattice girder as stirrups
    double cotAlpha, sinAlpha, cosAlpha;
    double z1, z2, strutCap; // zone fractions and the cap of the strut factor
    double cotMax;
    double bEff;          // web width of the shear design (mm)
    double d;             // effective depth (mm)
    double z;             // lever arm (mm)
    bool coverShortened;  // the cover rule shortened z
    double V, vRed, vMax; // shear forces (N)
    double T;             // torsion (Nmm)
    double x, xLim;       // compression zone and its limit (cm)
    bool tensionMember, compressedMember, uncracked;
    double cotTheta, F;  // strut angle and strut factor
    double vRdc, vRdMax; // resistances of the shear design (N)
};

// The wall of the thin-walled closed section that carries the shear flow of
// torsion (EN 1992-1-1 6.3.2(1)).
struct TorsionWall {
    double t;      // wall thickness (mm)
    double Ak, uk; // core area (mm2) and perimeter (mm)
    double L;      // length of the wall that carries the shear force (mm)
    double vWall;  // shear force of that wall from V and T (N)
    double vShare; // its share of V (N)
};

// The wall of the torsion design; without torsion t = b_eff and the wall
// forces V_red. Writes effectiveWallThickness, torsionCoreWidth and
// wallShearForce; status 0x20 when the core vanishes.
TorsionWall Get_Torsion_Wall(ShearDesignRecord *record, const TrussDesignValues &values, int *status);
// Interface shear of a joint (only with interfaceCheck set).
int Design_Interface_Shear(ShearDesignRecord *record, const TrussDesignValues &values, int status);
// The flange-web connection of T and I sections (flangeSegmentLength and
// momentDifference given).
int Design_Flange_Connection(ShearDesignRecord *record, const TrussDesignValues &values, int status);

// The strut angle's cot under the German rules (DIN 1045-1 10.3.4, DIN EN
// 1992-1-1/NA, Eq. (6.7aDE)) from the wall that carries shear and torsion;
// 0 when torsion does not change the angle the shear design chose (other
// rules, a given angle, the fixed or lattice rules, no shear).
double Get_Torsion_Wall_Strut_Cot(const ShearDesignRecord *input, const TrussDesignValues &values,
                                  const TorsionWall &wall);

// Torsion resistance, reinforcement and interaction with shear. A
// steepened strut is asked for through *steeperStrut (degrees, 0 none), with
// which the shear design is to run again.
int Design_Torsion_Reinforcement(ShearDesignRecord *record, const TrussDesignValues &values,
                                 const TorsionWall &wall, int status, double *steeperStrut);

// The values above for a record that the truss-model design has just
// filled (input: the record as it was handed to the design).
TrussDesignValues Get_Truss_Design_Values(const ShearDesignRecord *input, const ShearDesignRecord *result,
                                          int status);
