// Versioned data files: text files whose records grow over the years. A file
// begins with the data version of the program that wrote it, every structure
// with its own structure version, and every field is one token separated by
// white space. A reader pushes each stored structure version and reads each
// field with the version that introduced it: a field newer than the stored
// structure is not read but takes its default. So a new program reads old
// files, and an old program refuses a newer file with a message. Comments
// from '#' to the end of the line may stand between any two tokens.
//
// Field types: 'c' one character, 'd' a double (" %e "), 'i' an int, 's' a
// token without blanks, 't' a text of up to 254 characters (blanks stored as
// byte 0x8C, an empty text as "!§$%&/()=?" with § as byte 0xA7). A text byte
// that would break its token (a control byte, 0x8C itself, a leading '#') is
// stored as byte 0x7F and two hex digits, and decoded when read; texts of
// older files read as before. A 'c' or 's' field that cannot be one token is
// refused with a message. Large texts ("blobs") are a length and raw bytes,
// at most 1 MiB.
//
// All functions return 0 on success and 1 on an error unless said otherwise.
#pragma once

#include <cstddef>
#include <cstdio>

inline constexpr int kDataVersionDepth = 20;
inline constexpr std::size_t kDataTextMax = 254;     // characters of a 't' field
inline constexpr std::size_t kDataTextSize = 255;    // the buffer a 't' or 's' field is read into
inline constexpr std::size_t kDataBlobMax = 1048576; // bytes of a large text
inline constexpr unsigned char kStoredBlank = 0x8C;
inline constexpr unsigned char kStoredEscape = 0x7F;

// The read and write state. Entry 0 is the file's data version; each pushed
// entry a structure version; the top one governs the fields being read.
struct DataVersionStack {
    std::FILE *readStream;
    std::FILE *writeStream;
    double versions[kDataVersionDepth];
    int top;
};
extern DataVersionStack dataVersionStack;
void Reset_Data_Version_Stack();

// ---- Reading ----
// -1 for a file without data (version -1), 2 (with the message) when the file
// is newer than the program, 1 on a read error, else 0.
int Begin_Data_Read(std::FILE *stream, double programVersion);
// Reads the next structure version onto the stack: 2 with the message when
// it is newer than the current one, 1 on a read error or a full stack.
int Push_Structure_Version(double currentVersion);
void Pop_Structure_Version();
double Get_Current_Data_Version();
void Set_Current_Data_Version(double version);
// Reads one field of the type, or stores the type's default when the field
// is newer than the top version ('c': a zero byte; 'd': the default; 'i': it
// rounded half away from zero; 's', 't': empty). 's' and 't' keep at most
// size - 1 characters (the rest of the token is passed over). Other types: 1.
int Read_Versioned_Field(void *destination, int type, double sinceVersion, double defaultValue,
                         std::size_t size = kDataTextSize);
int Skip_Versioned_Field(int type, double sinceVersion);
int Skip_Current_Field(int type);
// A 't' field when the top version, minus the since version at 2 decimals, is
// 0 or more; else a copy of the default (empty for null). destination holds kDataTextSize bytes.
int Read_Text_Field_Since(char *destination, double sinceVersion, const char *defaultText);
// Releases *text (counted allocation) and reads a large text into a new
// counted block (null for length 0), or copies the default for an older
// structure. 1 with a null text for no read stream, a length outside
// 0..1 MiB, a short read or a default above 1 MiB.
int Read_Blob_Field_Since(char **text, double sinceVersion, const char *defaultText);
// The int read, or 1 when none could be read.
int Read_Int_If_Current();
int Read_Int_Since(double sinceVersion, double defaultValue);
// Bytes 0x8C become blanks; a text of one blank becomes empty. The length.
int Decode_Stored_Blanks(char *text);
long Tell_Data_Read_Position();
int Seek_Data_Read_Position(long offset);
std::FILE *Get_Data_Read_File();
std::FILE *Get_Data_Write_File();

// ---- Writing ----
int Begin_Data_Write(std::FILE *stream, double version);
int Write_Structure_Version(double version);
void End_Structure_Write();
// value points at a char ('c'), double ('d'), int ('i') or text ('s', 't').
int Write_Typed_Field(const void *value, int type);
// '*', -1.0, 0 or "***" in the form of the type.
int Write_Placeholder_Field(int type);
int End_Data_Line();
// "# text"; line breaks inside the text are written as blanks.
int Write_Data_Comment(const char *text);
// The length (0 for null) as an 'i' field, the raw bytes and a line break; a
// text above 1 MiB, which no reader would take, is refused with a message.
int Write_Blob_Field(const char *text);
// An empty text becomes one blank (the buffer needs two bytes), then every
// blank becomes byte 0x8C. The length.
int Encode_Stored_Blanks(char *text);
