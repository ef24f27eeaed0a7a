/*
 * Keeps the grade functions in the shared toolkit state, where the dialogs look them up.
 */
#include "dialog/widgets/grade_records.h"

#include "dialog/toolkit_state.h"

void Set_Grade_Record_Functions(const GradeRecordFunctions &functions) {
    toolkit::state.hooks.gradeRecords = functions;
}

const GradeRecordFunctions &Get_Grade_Record_Functions() { return toolkit::state.hooks.gradeRecords; }
