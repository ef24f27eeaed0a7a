// The body of the "#EC2" section of an annex file and of the EC2 part of an
// old annex list entry: the whole EC2 record in 30 rows, written in the
// current layout (version 20) and read in every older one.
#pragma once

#include "nad/nad_ec2.h"

#include <cstdio>

// Rows 1 to 30; nothing when either pointer is null. 0 on success, 1 when a
// write failed.
int Write_EC2_Annex_Section(std::FILE *file, const AnnexRecordEC2 *record);
// Reads from the current position (after the section keyword). Starts from
// the EC values, brings older versions up to date and repairs invalid method
// choices. 0 when the section was read completely, 1 when it broke off (the
// record then holds what was read, upgraded for the version when that row
// was reached), 2 for a null pointer.
int Read_EC2_Annex_Section(std::FILE *file, AnnexRecordEC2 *record);
