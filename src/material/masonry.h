// masonry: material values of masonry walls. The characteristic compressive
// strength f_k from the strength class of the units, the mortar group, the
// unit type and shape (DIN 1053-100 tables, or EN 1996-1-1, Eq. (3.1) with
// the parameters of the German annex), the values derived from it, the
// record type MasonryRecord with its completion, file block and print table,
// and lookups of factors, unit weights and the minimum load of basement
// walls. Three modes follow from the module state: national (no EC6 record
// held), EN (an EC6 record and national values allowed) and bare EN (an EC6
// record without national values). Strengths in N/mm2.
//
// The module keeps a pointer into the active annex: after the active annex
// changes, Select_Masonry_Annex and Allow_Masonry_Annex_Values must run again.
#pragma once

#include "nad/nad_ec6_ec9.h"

#include <cstdint>
#include <cstdio>

inline constexpr int kMasonryStrengthClasses = 12; // "2" .. "60"
inline constexpr int kMasonryMortarGroups = 8;     // I .. LM36
inline constexpr int kMasonryUnitTypes = 5;
inline constexpr int kMasonryUnitShapes = 3;
inline constexpr int kMasonryDensityClasses = 14;
inline constexpr int kMasonryTextSize = 1000; // the text of Get_Masonry_Strength_Fk holds this many bytes
inline constexpr int kMasonryStandardEn1996 = 22;

enum MasonryMortarGroup { kMortarI, kMortarII, kMortarIIa, kMortarIII, kMortarIIIa, kMortarDM, kMortarLM21, kMortarLM36 };
enum MasonryUnitType { kUnitClay, kUnitCalciumSilicate, kUnitLightweightConcrete, kUnitConcrete, kUnitAerated };
enum MasonryUnitShape { kShapeHollowBlock, kShapePerforated, kShapeSolid };

struct MasonryRecord {
    int mode; // 0 values from the classes; otherwise fk, modulusE and fbk are given
    int unitSubKind; // product kind that selects parameter variants in EN mode; -1 after clearing
    unsigned strengthClass;
    unsigned mortarGroup;
    unsigned unitType;
    unsigned unitShape;
    unsigned densityClass;
    int longitudinalJoint;
    double gammaM0;
    double reductionFactor;
    double k0;
    double creepCoefficient; // negative asks for the default
    double creepCompanion;
    double fk;
    double modulusE;
    double fbk;
    double fbt;
    double fvk0;
    double fxk1;
    double fxk2;
    char strengthClassName[20];
    char mortarGroupName[20];
    char unitTypeName[20];
    char unitShapeName[20];
    double gammaM; // k0 * gammaM0
    double fd;     // reductionFactor * fk / gammaM
};

// ---- mode and text state ----
// Code 22 (EN 1996) takes the EC6 record of the active annex, every other code none.
const AnnexRecordEC6 *Select_Masonry_Annex(int standardCode);
int Allow_Masonry_Annex_Values(int flag);
// Non-zero: the strength texts are written without print-list mark-up.
void Set_Masonry_Plain_Text(std::intptr_t value);
// The EC6 record held, or null in the national mode.
const AnnexRecordEC6 *Get_Masonry_Annex();
// Back to the start of a process (tests).
void Reset_Masonry_State();

// ---- names of the lists ("" for an index beyond) ----
const char *Get_Masonry_Strength_Class_Name(unsigned index);
const char *Get_Masonry_Mortar_Group_Name(unsigned index);
const char *Get_Masonry_Unit_Type_Name(unsigned index);
const char *Get_Masonry_Unit_Shape_Name(unsigned index);

// ---- records ----
MasonryRecord *Clear_Masonry_Record(MasonryRecord *r);
int Init_Masonry_Record(MasonryRecord *r);
int Check_Masonry_Record(const MasonryRecord *r);
int Complete_Masonry_Record(MasonryRecord *r);
int Read_Masonry_Record(std::FILE *f, MasonryRecord *r);
int Write_Masonry_Record(std::FILE *f, const MasonryRecord *r);
void Print_Masonry_Table(std::FILE *printList, const MasonryRecord *r);

// ---- values (0 for an index beyond its list) ----
// fk in N/mm2, 0 when no value exists. text (kMasonryTextSize bytes, may be
// null) receives why EN 1996 gives no value, the formula and the limit
// notes; *tableUsed (may be null) 1 when the DIN 1053-100 table stood in.
double Get_Masonry_Strength_Fk(unsigned strengthClass, unsigned mortarGroup, unsigned unitType,
                               unsigned unitShape, int unitSubKind, int halve, int longitudinalJoint, char *text,
                               int *tableUsed);
double Adjust_Masonry_Table_Strength(unsigned strengthClass, unsigned mortarGroup, unsigned unitType, double x,
                                     unsigned unitShape);
double Get_Masonry_Unit_Strength(unsigned strengthClass);
double Get_Masonry_Shear_Strength(unsigned mortarGroup);
double Get_Masonry_Flexural_Strength_Parallel(unsigned unitType, unsigned mortarGroup);
double Get_Masonry_Flexural_Strength_Perpendicular(unsigned unitType, unsigned mortarGroup);
double Get_Masonry_Unit_Tensile_Strength(unsigned unitShape, double fbk, unsigned unitType);
double Get_Masonry_E_Modulus(double fk, unsigned unitType);
double Get_Masonry_Creep_Values(unsigned unitType, unsigned mortarGroup, double *companion);
double Get_Masonry_K0_Factor(double area);
double Get_Masonry_Partial_Factor(int index, double given);
double Get_Masonry_Reduction_Factor(int index, double given);
double Get_Masonry_Unit_Weight(unsigned densityClass, unsigned mortarGroup); // kN/m3
double Get_Masonry_Unit_Type_Coefficient(unsigned unitType);
double Get_Masonry_Table_Value(int row, int column);
// Minimum vertical load (kN/m) of a basement wall of thickness d (mm) under a backfill of height he (m).
double Get_Basement_Wall_Min_Load(double d, double he);
