// Shared pieces of the property-sheet modules (not for callers outside
// src/host): the sheet state, the top sheet and its elements by handle, the
// repaints, the wait for the next event and the in-place edit of a field.
// Sheet life (sheets.cpp) owns the state; input routing (sheet_input.cpp),
// the elements (sheet_items.cpp), the editors (sheet_editors.cpp), the host's
// dialogs (sheet_dialogs.cpp) and the script (sheet_script.cpp) use it.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/state.h"
#include "host/testing.h"

namespace kvo::host::sheets {

// The names every sheet module uses; a module's `using namespace` brings them
// to its host calls at file scope too.
using kvo::host::Host_Log;
using kvo::host::SheetItem;
using kvo::host::SheetItemKind;
using kvo::host::SheetRecord;
using kvo::host::detail::EventKind;
using kvo::host::detail::SheetEvent;

using Location = kvo::host::detail::SheetLocation;
using SheetsState = kvo::host::detail::SheetsState;

SheetsState &S();
kvo::host::detail::ScriptQueue &Q();

// What an event answers when it answers nothing (the loop waits on).
constexpr int kNoAnswer = -0x7fffffff;

// The top sheet, or null.
SheetRecord *Top();
// The element of an open sheet, or null.
SheetItem *Item(int handle);
// Appends an element to the top sheet; returns its handle (0 without a sheet).
int Add_Item(SheetItem item);
// An element at the rectangle (a point for buttons and fields).
SheetItem Make_Item(SheetItemKind kind, int x0, int y0, int x1, int y1, int activity, int id);

// Repaints a scrollable area's content and its sliders.
void Repaint(int handle);
void Repaint_Top();
// Draws the top sheet whole: its face and elements, then the areas' content.
void Show_Top();
// Repaints one element of an activated sheet.
void Show_Item(int handle);
// Tab captions are sheet texts on the members: a repaint of the tabs must not wipe them.
void Repaint_Tab_Captions(const SheetRecord &sheet, const SheetItem &owner);
void Clamp_Scroll(SheetItem &area);
// Moves the top sheet by the distance, on the screen and in its records.
void Move_Top(int dx, int dy);

std::string Describe(const SheetRecord *sheet);
// What a user who closes the sheet gets: break button, window break, OK.
int Cancel_Answer(const SheetRecord &sheet);
// The next scripted event, or null (a failure is reported when a script runs).
const SheetEvent *Next_Event(const char *caller);

// A number as a person types it (a decimal comma is a point); the value stays
// when the text is no number.
bool Parse_Number(std::string text, double *value);
// At most maxLength bytes of the text and a terminating zero.
void Copy_Bounded(char *destination, const std::string &text, int maxLength);
// A field clicked: its in-place editor runs; the field answers its id unless
// the edit was cancelled.
int Edit_Field(const SheetRecord &sheet, int handle);

} // namespace kvo::host::sheets
