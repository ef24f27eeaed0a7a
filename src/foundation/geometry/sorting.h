// Sorting tools of the geometry toolkit: index permutations that order an
// array without moving it, in-place sorts of doubles (also dropping
// near-duplicates), points by x and then by y within groups of equal x, two
// swaps and the index of the largest or smallest value.
//
// Doubles closer than 0.00001 count as equal, so their order among each other
// is not defined. The sorts themselves order exact values (a tolerance
// comparison is no strict weak order and must never drive a sort); the
// tolerance applies only where a caller compares through the callbacks below.
#pragma once

inline constexpr double kSortTolerance = 0.00001;

// index[0..n-1] becomes a permutation with values[index[k]] ascending.
void Sort_Index_By_Value(const double *values, int *index, int n);
// The same, ascending for a non-zero flag, else descending.
void Sort_Index_By_Value_Dir(int n, const double *values, int *index, int ascending);
void Sort_Index_By_Int_Dir(int n, const int *values, int *index, int ascending);
void Sort_Doubles_Dir(int n, double *values, int ascending);
// Sorts, keeps a value only when it differs from its sorted neighbour by an
// amount that does not round to 0 at the given decimals, and returns the count kept.
int Sort_Doubles_Unique(int n, double *values, int ascending, int decimals);
// Reorders the points by x; with group > 0 every run of points of equal x
// (at the given decimals) is ordered by ascending y.
void Sort_Points_By_X_Then_Y(int n, double *x, int ascending, double *y, int group, int decimals);

void Swap_Doubles(double *a, double *b);
void Swap_Ints(int *a, int *b);

// Index of the largest (flag non-zero) or smallest value; the first of equal
// extremes wins; 0 for n below 2.
int Find_Extreme_Index(int n, const double *values, int largest);

// Comparison callbacks in the manner of the runtime's qsort (1, 0, -1). The
// index forms read the key array that Set_Index_Sort_Keys names.
void Set_Index_Sort_Keys(const double *doubleKeys, const int *intKeys);
int Compare_Index_By_Value_Asc(const void *a, const void *b);
int Compare_Index_By_Value_Desc(const void *a, const void *b);
int Compare_Index_By_Int_Asc(const void *a, const void *b);
int Compare_Index_By_Int_Desc(const void *a, const void *b);
int Compare_Doubles_Asc(const void *a, const void *b);
int Compare_Doubles_Desc(const void *a, const void *b);
