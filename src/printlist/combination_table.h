// The load-combination factor table of the print list (module ioliwrt): one
// row per combination with its number, optionally its name and design
// situation, and the combination as a formula such as
// "1.35╬/.╬r(G1+G2)+1.5╬/.╬rQ1" (actions with the same pair of factors are
// grouped). The table is written by OliTabelle.
#pragma once

#include <cstdio>

struct Combination {
    char *name;      // allocated with the allocation hooks, or null ("???")
    int situation;   // design situation code
    double *factor1; // actionCount first factors [1.0 each]
    double *factor2; // actionCount second factors [1.0 each]
};

struct CombinationTable {
    int numbered;          // numbered table form of OliTabelle
    int noNameColumn;      // leaves out "Bezeichnung" [1]
    int noSituationColumn; // leaves out "Bemessungssit." [0]
    int actionCount;
    int *actionNumbers; // 1, 2, 3, ...; -1 leaves an action out of every formula
    int combinationCount;
    Combination *combinations;
    const char *(*actionName)(int action);       // or null: "Lf" and the number
    const char *(*situationName)(int situation); // or null: "???"
};

// 0 on success, 1 when the arrays cannot be allocated (the table is then empty).
int Init_Combination_Table(int actionCount, int combinationCount, CombinationTable *table);
void Free_Combination_Table(CombinationTable *table);
// Copies the name into the combination (freed by Free_Combination_Table).
void Set_Combination_Name(CombinationTable *table, int row, const char *name);
// The formula of a row of the table built last, or "???".
const char *Get_Combination_Formula(int row);
// Builds the formulas and, with a stream, prints the table. 0 on success.
int Write_Combination_Table(std::FILE *stream, CombinationTable *table);

void Reset_Combination_Formulas();
