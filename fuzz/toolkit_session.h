// A session on the dialog toolkit's own dialogs, the ones the corbel program
// does not open itself: a register dialog whose pages hold every kind of
// widget of the library (labels, number fields, grade choices and panels,
// the factor table, figures and the canvas, hover and picture buttons, the
// remarks box and the hint panel), and, from its buttons, the remarks
// dialog, the hint dialog, the grade parameter dialogs, message lists in
// every output mode, the progress window and the wait box.
#pragma once

#include <cstdint>

namespace kvo::fuzz {

// Runs the dialog, again each time it ends while more() holds (a stray key
// or answer ends a dialog early). Every page build calls act() once built,
// so that the next actions aim at what the page shows; pick(n) takes a
// number below n from the input (the way a nested dialog goes on).
void Run_Toolkit_Session(void (*act)(), int (*pick)(int n), bool (*more)());

} // namespace kvo::fuzz
