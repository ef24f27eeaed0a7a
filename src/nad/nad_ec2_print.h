// The EN 1992-1-1 parameters of the active annex as a print-list table:
// a heading with the norm and the annex name, then one row group per
// parameter that the running program needs (the EC2 row flags).
#pragma once

#include <cstdio>

void Print_EC2_Annex_Table(std::FILE *file);

// The table rows' own printers (nad_ec2_table.h): the rows whose lines do not
// follow the usual columns of clause, "symbol = value" and meaning.
namespace kvo::nad {
struct EC2Parameter;
enum class EC2Part;
} // namespace kvo::nad
struct AnnexRecordEC2;
namespace kvo::nad {
using EC2RowPrinter = void(std::FILE *f, const AnnexRecordEC2 &r, const EC2Parameter &p);
EC2RowPrinter Print_EC2_Concrete_Cover, Print_EC2_Redistribution, Print_EC2_Joints,
    Print_EC2_Deflection_Slenderness, Print_EC2_Beam_Minimum, Print_EC2_Column_Minimum,
    Print_EC2_Lightweight_Shear, Print_EC2_Fire_Steel_Class, Print_EC2_Thermal_Conductivity,
    Print_EC2_High_Strength_Class, Print_EC2_Stress_Limits;

// The rows of one part of the table the running program shows, in the order of the table.
void Print_EC2_Rows(std::FILE *f, const AnnexRecordEC2 &r, EC2Part part);
} // namespace kvo::nad
