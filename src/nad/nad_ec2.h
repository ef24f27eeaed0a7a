// The EN 1992 (concrete) record of a national annex: partial factors, cover
// values, strength, shear and detailing coefficients of EN 1992-1-1, the fire
// values of EN 1992-1-2 and the bridge values of EN 1992-2, with their two
// sets of built-in defaults, copy, compare and the check of method choices.
// The record is a plain value without pointers; whoever holds it owns it.
// Its file section lives in nad_ec2_file.h, its print in nad_ec2_print.h.
#pragma once

// A method int is 1 when the stored value is the result itself and 2 when it
// is the factor of the standard's formula.
inline constexpr int kEC2MethodValue = 1;
inline constexpr int kEC2MethodFactor = 2;
// Version of the record's file section written by this program.
inline constexpr int kEC2SectionVersion = 20;

struct AnnexRecordEC2 {
    int naDeSwitch; // 1: German national annex rules apply
    int subVersion; // version of the file section read (20 for records made here)
    char exposureClassNames[12][5];
    char roughnessNames[4][11];
    char situationNames[4][21]; // CP850
    double cMinDur[12];         // 4.4.1.2(5) c_min,dur per exposure class [cm]
    double deltaCDurGamma[12];  // 4.4.1.2(6) additive safety element [cm]
    double gammaC[4];           // 2.4.2.4(1) persistent/transient, fatigue, earthquake, accidental
    double gammaS[4];
    double gammaCSls; // 2.4.2.4(2)
    double gammaSSls;
    double deltaCDev;    // 4.4.1.3(1)P [cm]
    double deltaCDurSt;  // 4.4.1.2(7) [cm]
    double deltaCDurAdd; // 4.4.1.2(8) [cm]
    double alphaCc;      // 3.1.6(1)P
    double alphaCt;      // 3.1.6(2)P
    double alphaCcPl;    // 12.3.1(1)
    double alphaCtPl;
    double alphaLcc;    // 11.3.5(1)
    double alphaLct;    // 11.3.5(2)
    double gammaCE;     // 5.8.6(3)
    double asMinBeam;   // 9.2.1.1(1)
    double asMinColumn; // 9.5.2(2)
    double asVMinWall;  // 9.6.2(1)
    double asMinBeamLowerBound;
    double asMinColumnLowerBound;
    double redistributionK[6]; // 5.5(4) k1..k6
    double reservedFactor1;    // carried, compared, never interpreted
    double cRdC;               // 6.2.2(1) C_Rd,c (printed as value / gamma_c)
    double vMin;               // 6.2.2(1) factor per gamma_c (method 2) or value
    double k1Shear;            // 6.2.2(1)
    double nuShear;            // 6.2.2(6)
    double nuTorsion;          // 6.3.2(4)
    double cLRdC;              // 11.6.1(1)
    double vLMin;
    double kL1;
    double nuL; // 11.6.1(2)
    double nuLTorsion;
    double cotThetaMin; // 6.2.3(2)
    double cotThetaMax;
    double nu1;          // 6.2.3(3)
    double nu1L;         // 11.6.2(1)
    double alphaCw;      // 6.2.3(3)
    double kFlangeJoint; // 6.2.4(6)
    double jointC[4];    // 6.2.5(1) per surface category
    double jointMu[4];
    double jointNu[4];
    double rhoWMin;               // 9.2.2(5)
    double cotThetaFlangeTension; // 6.2.4(4)
    double cotThetaFlangeCompression;
    double kP;      // 12.6.3(2)
    double k3Crack; // 7.3.4(3)
    double k4Crack;
    double k1Fatigue;         // 6.8.7(1)
    double gammaFFat;         // 6.8.4(1)
    double slendernessK[5];   // 7.4.2(2)
    double k1BarSpacing;      // 8.2(2)
    double beta1;             // 9.2.1.2(1)
    double beta2;             // 9.2.1.4(1)
    double theta0Denominator; // 5.2(5) theta_0 = 1 / value
    double gammaMFi;          // EN 1992-1-2 2.3(2)
    double lambdaCFactor;     // EN 1992-1-2 3.3.3(1)
    double kHscSection;       // EN 1992-1-2 6.4.2.1(3)
    double kmHsc;             // EN 1992-1-2 6.4.2.2(2)
    double lambdaLim;         // 5.8.3.1(1)
    double gammaCBridge[4];   // EN 1992-2 2.4.2.4(1)
    double gammaSBridge[4];
    double alphaCcBridge; // EN 1992-2 3.1.6(101)P
    double alphaCtBridge; // EN 1992-2 3.1.6(102)P
    double cRdCBridge;    // EN 1992-2 6.2.2(101)
    double vMinBridge;
    double k1ShearBridge;
    double cotThetaMinBridge; // EN 1992-2 6.2.3(2)
    double cotThetaMaxBridge;
    double alphaCwBridge; // EN 1992-2 6.2.3(103)
    double nu1Bridge;
    double k1FatigueBridge;   // EN 1992-2 6.8.7(101)
    double stressLimitK[5];   // EN 1992-2 7.2(102) k1, 7.2(3)/(5) k2..k5
    double asMinColumnBridge; // EN 1992-2 9.5.2(2)
    double asMinColumnLowerBoundBridge;
    double rSupImmediate; // 5.10.9(1)P
    double rSupBonded;
    double rInfImmediate;
    double rInfBonded;
    int asMinBeamMethod;
    int asMinColumnMethod;
    int asVMinWallMethod;
    int k2Method;
    int k4Method;
    int vMinMethod;
    int nuShearMethod; // also the method of nuTorsion
    int vLMinMethod;
    int nuLMethod; // also the method of nuLTorsion
    int nu1Method;
    int nu1LMethod;
    int rhoWMinMethod;
    int lambdaCMethod;  // EN 1992-1-2 3.3.3(1); no range
    int fireSteelClass; // 0 class N, 1 class X
    int hscClass;       // 1..3
    int lambdaLimMethod;
    int asMinColumnBridgeMethod;
    int vMinBridgeMethod;
    int nu1BridgeMethod;
    double reservedFactor2; // carried in the file, never interpreted
    double reservedFactor3;
    int reservedSwitch; // 0..2, carried and compared
};

// EN 1992 recommended values (EC-Standard). Nothing for a null record.
void Set_EC2_Annex_Defaults(AnnexRecordEC2 *record);
// Norm codes 4 (EN 1992-1-1) and 21 (EN 1992-2) get the EC values, every other
// code the values of the DIN 1045-1 family. Nothing for a null record.
void Set_EC2_Annex_Defaults_By_Norm(int normCode, AnnexRecordEC2 *record);
// Every field but subVersion; both pointers must be valid.
void Copy_EC2_Annex_Record(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source);
// As above; nothing when either pointer is null.
void Copy_EC2_Annex(AnnexRecordEC2 *dest, const AnnexRecordEC2 *source);
void Set_EC2_Annex_Switch(AnnexRecordEC2 *record, int value);
// 0 equal, 1 different (ints exactly, doubles within 0.0001); a record with
// subVersion <= 0 equals anything; a null pointer is different.
int Compare_EC2_Annex(const AnnexRecordEC2 *a, const AnnexRecordEC2 *b);
// Forces gamma_M,fi = 1 (and the high-strength fire factors under NA-DE), then
// counts the choices outside their range; with repair non-zero stores valid
// ones: a method int its field's default, the other choices their fixed value.
int Check_EC2_Annex_Methods(AnnexRecordEC2 *record, int repair);
