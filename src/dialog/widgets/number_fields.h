// Editable number fields for dialog pages over the view area's in-place
// float editor. Width in characters, precision in decimals; a value may be
// shown in another unit than it is stored in (unit scale), an int is edited
// through a double shadow, a value can be limited with a hint naming the
// limit, and every field follows the three-way widget state.
// A field of c characters takes c * 8 + 15 pixels.
#pragma once

int Add_Density_Field(int x, int y, double *value, int *enabled);
int Add_Number_Field(int x, int y, double *value, int c, int decimals, int *state);
int Add_Coloured_Number_Field(int x, int y, double *value, int c, int decimals, int colour, int *state);
int Add_Scaled_Number_Field(int x, int y, double *value, double factor, int c, int decimals, int *state);
int Add_Int_Field(int x, int y, int *value, int c, int *state);
int Add_Limited_Int_Field(int x, int y, int *value, int c, int minimum, int maximum, int *state);
int Add_Labelled_Number_Field(int x, int y, const char *label, double *value, int c, int decimals,
                              const char *unit, int *state);
int Add_Indexed_Number_Field(int x, int y, const char *symbol, const char *index, double *value,
                             double factor, int c, int decimals, const char *unit, int *state);
int Add_Checked_Number_Field(int x, int y, double *value, double factor, int c, int decimals, double minimum,
                             double maximum, const char *name, int *state);
