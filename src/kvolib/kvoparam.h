// Parameter lists and object heads of the host's exchange library. Every
// object exchanged between components has a head (type, id, a further
// number "aux" that lookups compare with an id, a name and an optional
// comment) and a parameter list of ints, doubles and texts. Both are kept in
// memory here, copied, filled by index maps, and written and read in the
// exchange file's text form:
//   head:  0x<type> <id> «<name>» <aux> <comment flag>   (then the comment as
//          a text block and "#EOC" when the flag is 1)
//   list:  <ints> <doubles> <texts>, a line of " %d", a line of " %.6e", and
//          one «text» per line.
//
// As everywhere in the exchange library, 1 means success and 0 failure.
// Counts read from a file are bounded by kParamCountMax; a name or text
// holding « or » cannot be written without breaking its field and is
// refused with a message.
#pragma once

#include <cstdio>

inline constexpr int kParamCountMax = 1000000;
inline constexpr int kParamTextKeep = 99; // characters of a text read from a list
inline constexpr int kHeadNameKeep = 199; // characters of a head's name read from a file

struct ParamList {
    int intCount;
    int doubleCount;
    int textCount;
    int *ints;       // owned; null while the count is 0
    double *doubles; // owned
    char **texts;    // owned with their texts; an entry may be null
};

struct ExportObjectHead {
    int type;
    int id;
    int aux;
    char *name;    // owned
    char *comment; // owned, multi-line
};

// ---- Heads ----
int Init_Export_Object_Head(ExportObjectHead *head);
// Sets the numbers and a copy of the name (none for null); 0 when the copy fails or the head is null.
int Set_Export_Object_Head(int type, int id, int aux, const char *name, ExportObjectHead *head);
// The head takes the text (a block of the allocation hooks) and releases its old comment.
int Set_Export_Object_Comment(char *text, ExportObjectHead *head);
void Free_Export_Object_Head(ExportObjectHead *head);
int Write_Export_Object_Head(std::FILE *stream, const ExportObjectHead *head);
// Clears the head (it must hold nothing) and reads it; the type may be
// hexadecimal ("0x") or decimal.
int Read_Export_Object_Head(std::FILE *stream, ExportObjectHead *head);

// ---- Parameter lists (0 for a null list) ----
int Init_Param_List(ParamList *list);
// Negative counts count as 0; new entries are cleared, texts beyond a smaller count released.
int Resize_Param_List(ParamList *list, int ints, int doubles, int texts);
void Free_Param_List(ParamList *list);
void Clear_Param_List_Values(ParamList *list);
int Has_Param_Values(const ParamList *list);
// Sized like the source (all 0 for null), every text a fresh copy.
int Copy_Param_List(ParamList *destination, const ParamList *source);
int Get_Param_Int(const ParamList *list, int i);
double Get_Param_Double(const ParamList *list, int i);
// The entry (may be null), or a static empty text outside the list.
const char *Get_Param_Text(const ParamList *list, int i);
// For each group with an output and n > 0: the list's entries, then the
// defaults (0 or the empty text without defaults). Texts are handed out, not copied.
int Get_Param_Values(const ParamList *list, int *ints, const int *intDefaults, int nInts, double *doubles,
                     const double *doubleDefaults, int nDoubles, const char **texts,
                     const char *const *textDefaults, int nTexts);
// Entry target[i] (or i) becomes source[sourceMap[i]] (or source[i]) where
// both indices are 0 or more; arrays grow (never shrink) to what the targets need.
int Set_Param_Values(ParamList *list, const int *ints, const int *intSourceMap, int nInts,
                     const int *intTargetMap, const double *doubles, const int *doubleSourceMap, int nDoubles,
                     const int *doubleTargetMap, const char *const *texts, const int *textSourceMap,
                     int nTexts, const int *textTargetMap);
int Write_Param_List(std::FILE *stream, const ParamList *list);
// Clears the record (it must hold nothing). A group with a given count of 0
// or more has its count in the file; the list is sized by the file's counts
// (bit 0 of takeCounts) or the given ones; every stored entry is read, those
// beyond the list's size dropped. 1 when everything was read.
int Read_Param_List(std::FILE *stream, int ints, int doubles, int texts, ParamList *list, int takeCounts);
