#include "dialog/widgets/grade_records.h"

namespace {
GradeRecordFunctions gradeRecordFunctions{};
}

void Set_Grade_Record_Functions(const GradeRecordFunctions &functions) { gradeRecordFunctions = functions; }

const GradeRecordFunctions &Get_Grade_Record_Functions() { return gradeRecordFunctions; }
