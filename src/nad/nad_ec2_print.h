// The EN 1992-1-1 parameters of the active annex as a print-list table:
// a heading with the norm and the annex name, then one row group per
// parameter that the running program needs (the EC2 row flags).
#pragma once

#include <cstdio>

void Print_EC2_Annex_Table(std::FILE *file);

// The 2.4.2.4(1) rows of one set of partial factors (situations persistent,
// fatigue, earthquake, accidental): the heading and the first row when first
// is set, the other three when others is set.
void Print_EC2_Partial_Factor_Rows(std::FILE *file, const double *gammaC, const double *gammaS, bool first,
                                   bool others);

// The table rows' own printers (nad_ec2_table.h): the rows whose lines do not
// follow the usual columns of clause, "symbol = value" and meaning.
namespace kvo::nad {
struct EC2Parameter;
}
struct AnnexRecordEC2;
namespace kvo::nad {
using EC2RowPrinter = void(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p);
EC2RowPrinter Print_EC2_Partial_Factors, Print_EC2_Serviceability_Factors, Print_EC2_Concrete_Cover,
    Print_EC2_Imperfection, Print_EC2_Redistribution, Print_EC2_Shear_Resistance,
    Print_EC2_Minimum_Shear_Stress, Print_EC2_Joints, Print_EC2_Deflection_Slenderness,
    Print_EC2_Beam_Minimum, Print_EC2_Column_Minimum, Print_EC2_Wall_Minimum, Print_EC2_Lightweight_Shear,
    Print_EC2_Plain_Concrete_Shear;
} // namespace kvo::nad
