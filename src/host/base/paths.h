// The one place where the Windows-style names of the system become Linux
// paths: backslashes become slashes, a drive-less relative name stays
// relative, and each component of an existing file is matched whatever its
// case. Every file the system opens goes through it.
#pragma once

#include <cstdio>
#include <string>

std::string Map_Host_Path(const char* name);
// fopen over Map_Host_Path.
std::FILE* Host_Fopen(const char* name, const char* mode);
