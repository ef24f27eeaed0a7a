// The annex editor tool: started from the selection sheet with its own path
// and the name of an annex, it shows the annex's records as pages on one
// sheet with a register per Eurocode. A user annex is edited in a copy and
// written back through a temporary file only when the user saves; the
// built-in annexes open read-only.
#pragma once

#include "nad/nad_record.h"

enum AnnexEditorPage {
    kEditorPageEC0,
    kEditorPageEC2,
    kEditorPageEC3,
    kEditorPageEC5,
    kEditorPageEC6,
    kEditorPageEC9
};
inline constexpr int kEditorPageCount = 6;

// Sheet element ids of the tool.
inline constexpr int kEditorSaveId = 1;
inline constexpr int kEditorCloseId = 2;
inline constexpr int kEditorAreaId = 3;
inline constexpr int kEditorRegisterIdBase = 10; // + AnnexEditorPage

struct AnnexEditorSession {
    AnnexRecord annex;
    int fileNumber; // 0 built-in, n user annex file n
    int editable;   // 1 for a user annex
    int page;       // AnnexEditorPage shown
};

// Finds the annex by its list name and reads it. 0 on success, 1 when the
// name is not in the list or its file cannot be read (the message says why).
int Open_Annex_Editor_Session(const char *name, AnnexEditorSession *session);
// Builds the session's current page into the view area.
void Build_Annex_Editor_Page(AnnexEditorSession *session, int area);
// Writes a user annex; 0 on success, 1 for a built-in annex or a failed write
// (the previous file is then kept).
int Save_Annex_Editor_Session(const AnnexEditorSession *session);
// The tool: arguments (own path, annex name). 0 after a save or a close
// without changes asked for, 1 when the annex could not be opened or the
// last save failed, 2 for a wrong argument count.
int Run_Annex_Editor(int argc, const char *const *argv);
