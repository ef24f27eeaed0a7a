// Time-dependent concrete properties after EN 1992-1-1: the strength
// development beta_cc(t) (3.1.2), the creep coefficient (Annex B.1) and the
// total shrinkage strain (3.1.4 with Annex B.2), for six cement strength
// classes. One module-wide standard code chooses the EN 1992 coefficients
// (codes 4 and 21) or the older national set. Creep and shrinkage can write
// their derivation into a print list.
#pragma once

#include <cstdio>

// Cement strength classes "32.5 N", "32.5 R", "42.5 N", "42.5 R", "52.5 N", "52.5 R".
inline constexpr int kCementClassCount = 6;
// Ages are capped at 70 years.
inline constexpr double kCreepAgeLimit = 25550.0;

void Set_Creep_Standard_Code(int code);
int Get_Creep_Standard_Code();
// Back to the initial code 1, for tests.
void Reset_Creep_Standard_Code();

// Cement group 0 (S), 1 (N), 2 (R) of a class index; the text "S", "N", "R".
int Get_Cement_Group(int cementClass);
const char *Get_Cement_Group_Name(int group);
// The class text padded with blanks to 15 characters ("32.5 N         ").
const char *Get_Cement_Class_Text(int cementClass);

// beta_cc(t) = exp(s (1 - sqrt(28/t))), t > 0 in days.
double Get_Strength_Development_Beta_Cc(int cementClass, double t);
// phi(t, t0); RH in %, h0 in mm, ages in days, fcm in N/mm2; printList may be null.
double Compute_Creep_Coefficient(double RH, int cementClass, double h0, double t0, double t, double fcm,
                                 FILE *printList);
// Total shrinkage strain in per mille (negative); 0 for h0 <= 0.001 mm.
double Get_Shrinkage_Strain(double RH, int cementClass, double h0, double ts, double t, double fcm,
                            double fck, FILE *printList);
double Compute_Shrinkage_Strain(int cementClass, FILE *printList, double RH, double h0, double ts, double t,
                                double fcm, double fck);

// The calculator sheet: mode 0 both values, 1 the creep coefficient only, 2
// the shrinkage strain only. 1 after OK with the inputs and results written
// back (epsCs as a positive magnitude; h0 -1 when it is derived from A_c and
// u), 0 after break with nothing changed. A_c in cm2, u and h0 in cm.
int Run_Creep_Shrinkage_Calculator(int mode, double *phiEff, double *epsCs, int *calcCreep, int *calcShrink,
                                   int *cementClass, double *RH, double *Ac, double *u, double *h0,
                                   double *t0, double *ratio, double fcm, double fck);
void Reset_Creep_Calculator_Sheet();
