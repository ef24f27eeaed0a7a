// Design forces taken from another component of the project: the component
// (the last one again, or a new choice), its exchange file (unpacked from the
// component's archive when it lies in one), the host's force-set selection
// tool Kuvaro run on it, and the tool's result file "Kuvaro.res" in TEMP read
// into a result array that the getters hand out by index.
//
// The result file comes from outside: its counts are checked against the
// caller's limits before anything is allocated, and it is deleted before the
// tool starts and after it was read, so a cancelled selection never brings
// back the forces of the previous one.
#pragma once

#include <cstdio>

#include "foundation/components.h"

// Most results and values per result a result file may announce.
inline constexpr int kForceImportMaxResults = 10000;
inline constexpr int kForceImportMaxValues = 60;

// 1 when EXEC is set and holds Kuvaro.exe.
int Has_Force_Selection_Tool();
// Starts Kuvaro on the exchange file with a, b, c, d (and, when n is not 0,
// n and the n texts) and shows the wait box until it has ended; 1 when it
// ran, 0 when its window is open already, EXEC is unset or it is missing.
int Run_Force_Selection_Tool(const char *exchangeFile, int a, int b, int c, int d, int n,
                             const char *const *texts);

// The number of results imported, 0 on failure or when the user chose
// nothing. A given component becomes the last one; without one the user is
// asked whether to take the last one again, else chooses a new one.
// maxResults bounds the results a file may announce; valuesPerResult, when
// above 0, is the only value count accepted (a file with another is refused).
int Import_Force_Set_Bounded(ChosenComponent *component, int a, int b, int c, int d, int maxResults,
                             int valuesPerResult);
// Bounded by a (when it is above 0) and kForceImportMaxValues.
int Import_Force_Set(ChosenComponent *component, int a, int b, int c, int d);
int Import_Force_Set_Asking(int a, int b, int c, int d);
// Reads a result file into the result array (the previous results are
// freed first); the result count, 0 when the file is missing, refused or
// broken off before the last result.
int Read_Force_Result_File(const char *path, int maxResults, int valuesPerResult);

// ---- the multi-cut import ----
// Exchange objects belong to the exchange library above this one: the
// program hands its reader and its free function over before a multi-cut
// import (without them the import reads nothing).
struct KVOExportObject;
using ExportObjectReader = KVOExportObject *(*)(std::FILE *stream);
using ExportObjectFreer = void (*)(KVOExportObject *object);
void Set_Export_Object_Hooks(ExportObjectReader reader, ExportObjectFreer freer);
inline constexpr int kMultiCutMax = 10;
// The import of n cuts (6 values a cut and result): the tool gets n and the
// texts; the result file holds "MULTICUT", n, n exchange objects, "RESULTS",
// the result count of each cut and the results. The number of results when
// all were read, else 0.
int Import_BeamCutMultiResults0(ChosenComponent *component, int a, int b, int c, int d, int n,
                                const char *const *texts);
int Import_Beam_Cut_Results_Asking(int a, int b, int c, int d, int n, const char *const *texts);
// Reads a multi-cut result file of n cuts (test seam of the import).
int Read_Multi_Cut_Result_File(const char *path, int n);
KVOExportObject *Get_Imported_Export_Object(int i);
int Get_Imported_Cut_Result_Count(int i);

// ---- getters (index from 0; only while the import is valid) ----
// Copies at most capacity of result i's values; 1, or 0 when there is no such result.
int Get_Imported_Force_Values(int i, float *destination, int capacity);
int Get_Imported_Values_Per_Result();
int Get_Imported_Result_Id(int i);
float Get_Imported_Result_Value(int i);
const char *Get_Imported_Result_Text1(int i);
const char *Get_Imported_Result_Text2(int i);
// Info texts 1..5 of result i (info 1 is the set's control point); null when
// the file gave none or there is no such result.
const char *Get_Imported_Result_Info(int i);
const char *Get_Imported_Result_Info_N(int i, int k);
const char *Get_Imported_Result_Info2(int i);
const char *Get_Imported_Result_Info3(int i);
const char *Get_Imported_Result_Info4(int i);
const char *Get_Imported_Result_Info5(int i);
// The base path of the last component, null when there is none.
const char *Get_Last_Component_Base_Path();

void Free_Force_Results();
// Frees the results and clears the counts and the valid flag (the caller
// frees the import once it has copied what it needs).
void Free_Imported_Forces();
// Everything back to the start, also the last component (tests).
void Reset_Force_Import();
