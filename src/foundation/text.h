// Text and string functions on zero-terminated CP850 texts: the '~' form of
// names that hold blanks, blank-padded fixed-width fields, trimming, the short
// formatted text, text widths in screen pixels, and the conversions between
// CP850, the ANSI code page and HTML entities.
//
// Functions that return text return a static buffer that the next call of the
// same function overwrites; callers copy what they keep.
#pragma once

// ---- In place ----
// Every '~' becomes a blank; 0 for an empty text or one of tildes only, else 1.
int Convert_Tildes_to_Blanks(char *text);
// Every blank becomes '~'; 1.
int Convert_Blanks_to_Tildes(char *text);
// Removes trailing, then leading blanks; 0 for an empty text, else 1.
int Trim_Blanks(char *text);
// Trim_Blanks, then every blank inside goes; 0 when nothing is left.
int Remove_All_Blanks(char *text);
// Walks back over blanks, line breaks and zero bytes, zeroing each blank and
// leaving line breaks, up to the first other character.
void Trim_Trailing_Blanks(char *text);
// Blanks up to size - 1 characters, the terminator at size - 1 (a longer text is cut).
void Pad_with_Blanks(char *text, int size);
// a..z to upper case; other bytes stay.
void Convert_to_Upper_Case(char *text);
// Return the length.
int Convert_Blanks_to_Question_Marks(char *text);
int Convert_Question_Marks_to_Blanks(char *text);

// ---- Numbers from outside ----
// The whole text as one number of single precision ('.' as decimal mark),
// stored as a double: false when anything follows the number ("12abc"), or
// it is no finite number ("nan", "inf") or beyond single precision (1e39).
bool Parse_Single_Number(const char *text, double *value);

// ---- Copies ----
// Copies min(strlen(source), size - 1) characters and terminates; does
// nothing when that is 0 or the destination holds an empty text.
void Copy_Text_Bounded(char *destination, const char *source, int size);
// At most size - 1 characters, the rest of the size bytes zero-filled.
char *Copy_String_Fill(char *destination, const char *source, int size);
// Exactly width characters (cut or blank-padded) and a terminator at width.
char *Copy_String_Pad(char *destination, const char *source, int width);
// Static buffer (511 characters): trailing blanks dropped, the first non-blank returned.
const char *Get_Trimmed_Copy(const char *text);
// Static buffer: the text cut or blank-padded to width (at most 511) characters.
const char *Get_Fixed_Width_Copy(const char *text, int width);
// Static buffer of 100 characters; a longer result gives an empty text.
const char *Format_Short_Text(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---- Measures ----
int Get_Trimmed_Length(const char *text);
// Pixel width in the host's current font; 0 for a null text.
int Get_Text_Width_Px(const char *text);
// The same in the given host font (selected and restored around the query).
int Get_Text_Width_In_Font(const char *text, int font);

// ---- Code pages (static buffers of 512 bytes) ----
// German letters of the ANSI code page to CP850 and back; other bytes stay.
const char *Convert_Ansi_to_Cp850(const char *text);
const char *Convert_Cp850_to_Ansi(const char *text);
// Umlauts and sharp s as HTML entities; at most a little over 503 characters.
const char *Convert_Cp850_to_Html(const char *text);
