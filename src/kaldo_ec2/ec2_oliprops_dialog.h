// The property sheet "Ausdrucksteuerung" of a concrete position: the page
// that edits the print-control options in place and the editing of the
// preliminary remarks. The sheet remembers where the user left it and the
// combination the tabular mode details; the options record itself belongs
// to ec2_oliprops.
#pragma once

#include "kaldo_ec2/ec2_oliprops.h"
#include "kaldo_ec2/field_range.h"

// Runs the sheet until OK or break; the edits stay either way. Returns 0.
// The page's typed fields are taken by their ranges (without taken, the scale
// only stays above nought and the combination at one or more).
int Run_Print_Control_Sheet(PrintControlOptions *options, FieldRangeTaken taken = nullptr);
// Fills the sheet's view area with the page.
void Build_Print_Control_Page(PrintControlOptions *options, int area, FieldRangeTaken taken = nullptr);
// What the page's typed fields take: as much as each field shows.
extern const FieldRange kDrawingScaleRange, kCombinationNumberRange;
// After a click on "Vorbemerkungen": the remarks editor; 1 when it ran,
// else 0. Always wraps the remarks and counts their lines for the page.
// A cancelled editor leaves the remarks as they were.
int Handle_Remarks_Request(PrintControlOptions *options);

// The remembered place and combination forgotten (tests).
void Reset_Print_Control_Sheet();
