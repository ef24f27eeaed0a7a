// The property sheet "Ausdrucksteuerung" of a concrete position: the page
// that edits the print-control options in place and the editing of the
// preliminary remarks. The sheet remembers where the user left it and the
// combination the tabular mode details; the options record itself belongs
// to ec2_oliprops.
#pragma once

#include "kaldo_ec2/ec2_oliprops.h"

// Runs the sheet until OK or break; the edits stay either way. Returns 0.
int Run_Print_Control_Sheet(PrintControlOptions *options);
// Fills the sheet's view area with the page.
void Build_Print_Control_Page(PrintControlOptions *options, int area);
// After a click on "Vorbemerkungen": the remarks editor; 1 when it ran,
// else 0. Always wraps the remarks and counts their lines for the page.
// A cancelled editor leaves the remarks as they were.
int Handle_Remarks_Request(PrintControlOptions *options);

// The remembered place and combination forgotten (tests).
void Reset_Print_Control_Sheet();
