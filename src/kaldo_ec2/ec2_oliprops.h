// Print-control options of a concrete position: which parts of the input
// protocol and how much of the results the report prints, the drawing scale,
// section numbering and the preliminary remarks. Owns the record (and its
// remarks text), defaults, copy, file block, the remarks wrapping and line
// count, and the remarks print. The sheet "Ausdrucksteuerung" belongs to the
// dialog and is not here.
#pragma once

#include <cstdio>

#include "stahl_ec3/oliprops.h" // Print_Preliminary_Remarks, Wrap_Remarks_Text

struct PrintControlOptions {
    int printGraphic;
    int printAdditionalInfo;
    int printMaterialFactors;
    int printInputParameters;
    int printAnnexParameters;
    int printRegulations;
    int designForcesSwitch; // kept in the file, read nowhere
    int printIntermediateResults;
    int printSketches;
    int resultMode;     // 0 minimal, 1 standard, 2 detailed, 3 tabular, 4 governing, 5 one combination
    int detailSelector; // 0 none, 1 governing in detail, -n combination n in detail
    int suppressSectionNumbers;
    int reservedSwitch;       // kept in the file, read nowhere
    double drawingScale;      // 0.001 or less: the drawing chooses its scale
    char *preliminaryRemarks; // lines separated by '\n'; null when none; owned
};

inline constexpr int kResultModeMinimal = 0;
inline constexpr int kResultModeStandard = 1;
inline constexpr int kResultModeDetailed = 2;
inline constexpr int kResultModeTabular = 3;
inline constexpr int kResultModeGoverning = 4;
inline constexpr int kResultModeOneCombination = 5;

void Set_Print_Control_Defaults(PrintControlOptions *options);
// Deep copy; the target's remarks are freed first.
void Copy_Print_Control(const PrintControlOptions *source, PrintControlOptions *target);
// 0 on success, 1 on failure.
int Write_Print_Control(std::FILE *file, const PrintControlOptions *options);
int Read_Print_Control(std::FILE *file, PrintControlOptions *options);
// Wraps the remarks (Wrap_Remarks_Text) and returns their number of lines.
int Wrap_Preliminary_Remarks(PrintControlOptions *options);
