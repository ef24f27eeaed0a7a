// The sheet loop's own work between events (not for callers outside
// src/host, except the host calls declared in host/sheets.h).
#pragma once

#include "host/state.h"
#include "host/testing.h"

namespace kvo::host::detail {

// Runs what is due while a sheet waits: the repeat of a held step key, the
// call-always function (every pass) and the call-sometimes function (at its
// interval, on the host's clock, so a script's timer ticks drive it).
void Run_Sheet_Loop_Functions();
// The call-always function alone (the host's message waits run it too).
void Run_Call_Always();
// True while the loop must wake up without events (a function is set, a
// step key is held).
bool Sheet_Loop_Needs_Time();
// What a mouse or key event means to the step keys and the click outside
// the sheet (x, y without the sheet's displacement): an id to answer,
// kSheetLoopTaken when the event was used, kSheetLoopNoAnswer otherwise.
constexpr int kSheetLoopNoAnswer = -0x7fff0000;
constexpr int kSheetLoopTaken = -0x7fff0001;
int Answer_Sheet_Loop_Input(const kvo::host::SheetRecord &sheet, const SheetEvent &e, int x, int y);
void Reset_Sheet_Loop();

} // namespace kvo::host::detail
