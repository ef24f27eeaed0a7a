// The EC6 and EC9 annex parameters as tables of factor rows (see
// nad_factor_table.h): the defaults, the equality, the plausibility check,
// the sections and the factor rows of the prints and pages walk them.
#pragma once

#include "nad/nad_ec6_ec9.h"
#include "nad/nad_factor_table.h"

#include <vector>

namespace kvo::nad {

inline constexpr int kEC6SectionVersion = 1;
inline constexpr int kEC9SectionVersion = 5;

// The groups of the EC6 print and page.
enum EC6Block : int { kEC6Ultimate, kEC6Serviceability };
// The groups of the EC9 print and page.
enum EC9Block : int { kEC9Sections, kEC9Constant, kEC9Connections };

// In the order of the print.
const std::vector<FactorRow<AnnexRecordEC6>> &EC6_Parameters();
const std::vector<FactorRow<AnnexRecordEC9>> &EC9_Parameters();

// The first row of a block.
const FactorRow<AnnexRecordEC9> &EC9_Block_Row(EC9Block block);

} // namespace kvo::nad
