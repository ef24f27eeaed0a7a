// The EN 1995 (timber) parameters of the active annex as print-list tables:
// material factors, modification and deformation factors, deflection limits,
// the crack factor, the torsion and deflection rules and the clause table,
// with the rows of the German annex when the record's NA-DE switch is set.
#pragma once

#include <cstdio>

struct AnnexRecordEC5;

void Print_EC5_Annex(std::FILE *file);

// The rules behind the crack-factor controls of the EC5 editor page, kept
// apart from the page so that they hold without a widget library:
// kcrEcRule 1 is the EN 1995-1-1 rule (two fixed values that the page lets
// the user edit), 2 the German rule.
inline constexpr int kEC5KcrEcRule = 1;
inline constexpr int kEC5KcrNationalRule = 2;
// The check box "k cr nach NA-DE anwenden": checked (state non-zero) chooses
// the German rule, cleared the EN rule. Nothing for a null record.
void Apply_EC5_Kcr_Check(AnnexRecordEC5 *record, int state);
// 1 when the two kcr value fields may be edited: an editable page and the EN rule.
int EC5_Kcr_Values_Enabled(int editable, const AnnexRecordEC5 *record);
// 1 when the check box shows the German rule.
int EC5_Kcr_National_Checked(const AnnexRecordEC5 *record);
