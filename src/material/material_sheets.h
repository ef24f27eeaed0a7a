// material_sheets: the material sheet of a MaterialSet and the free-material
// sheet it opens for free classes. Both return 1 after OK and 0 after break,
// change their caller's data only after OK and keep their place on the
// screen between calls. The rules they apply are in material_sheet_rules.
#pragma once

struct MaterialSet;

// normChoice 0: DIN 1045 (7.88) only, 1 all norms, 2 also B550A .. B600B.
// The set holds one concrete and two steel entries; on OK it is written and
// derived. A non-empty name goes into the title "MATERIAL (name)".
int Run_Material_Sheet(MaterialSet *set, int normChoice, int materialsEditable, int steelEditable,
                       int twoSteels, const char *name);
// A free concrete (strength f_ck or beta_WN, second alpha_cc f_ck or beta_R,
// strains as positive per mille, exponent n, modulus, f_ctm) or a free
// reinforcement (f_yk, f_tk, eps_su in eps1 and eps2, E_s in exponent).
int Run_Free_Material_Sheet(int normCode, int isConcrete, double density, double *strength, double *second,
                            double *eps1, double *eps2, double *exponent, double *modulus, double *fctm);
// Forget the kept places (tests).
void Reset_Material_Sheet();
void Reset_Free_Material_Sheet();
