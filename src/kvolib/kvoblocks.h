// Keyed parameter blocks of the host's exchange files (module kvoexport),
// and the two fixed dictionaries that name the frame results in them.
// A block is a line "<ZOV", a key of seven numbers joined by '|' and a
// parameter list; a reader finds the next block whose key matches a pattern
// in which -1 stands for any value. The seventh key field chooses the
// dictionary (types 0 and 2 the first, 1 and 3 the second).
//
// 1 means success, 0 or null failure; nothing is reported.
#pragma once

#include <cstdio>

#include "kvolib/kvoparam.h"

inline constexpr int kParamKeyFields = 7;
inline constexpr int kDictionaryEntries = 13;

struct ExportParamDictEntry {
    const char *name; // ANSI code page
    const char *unit; // ANSI code page (byte 0x89 is the per-mille sign)
    int id;
};

struct ExportParamDictionary {
    int kind;  // 2
    int count; // 13
    ExportParamDictEntry entries[kDictionaryEntries];
};

struct KeyedParamBlock {
    int key[kParamKeyFields]; // -1: any, when used as a pattern
    ParamList list;
    const ExportParamDictionary *dictionary; // null: chosen by key[6]
    unsigned char reserved[12];
};

KeyedParamBlock *Create_Keyed_Param_Block();
// Releases the list and clears everything, the key to -1.
void Reset_Keyed_Param_Block(KeyedParamBlock *block);
// Key -1 and an empty list (the block must hold none); the reserved bytes stay.
void Init_Keyed_Param_Block(KeyedParamBlock *block);
void Free_Keyed_Param_Block(KeyedParamBlock *block);
int Resize_Block_Param_List(KeyedParamBlock *block, int ints, int doubles, int texts);
void Free_Block_Param_List(KeyedParamBlock *block);

int Write_Keyed_Param_Block(std::FILE *stream, const KeyedParamBlock *block);
int Write_Param_Block_Mark(std::FILE *stream);
int Write_Param_Key(std::FILE *stream, const int key[kParamKeyFields]);
// Numbers each followed by '|' or a line break; a line break ends the key
// early (the rest stays -1); after the seventh the rest of the line is
// skipped. 0 on a malformed key.
int Read_Param_Key(std::FILE *stream, int key[kParamKeyFields]);
// 0 for i outside 0..6.
int Get_Param_Key_Field(const int key[kParamKeyFields], int i);
int Seek_Param_Block(std::FILE *stream, int rewind);
// A null pattern matches; a null key does not.
int Match_Param_Key(const int *key, const int *pattern);
// From the current position: the next block whose key matches, its list read
// with its own counts. 0 at the end, on a malformed key or an unreadable list.
int Read_Keyed_Param_Block(std::FILE *stream, const int *pattern, KeyedParamBlock *block);
int Get_Block_Param_Int(const KeyedParamBlock *block, int i);
double Get_Block_Param_Double(const KeyedParamBlock *block, int i);
const char *Get_Block_Param_Text(const KeyedParamBlock *block, int i);

const ExportParamDictionary *Get_Param_Dictionary(int type);
const ExportParamDictionary *Get_Block_Param_Dictionary(const KeyedParamBlock *block);
int Find_Dictionary_Index(const ExportParamDictionary *dictionary, int id);
const ExportParamDictEntry *Find_Dictionary_Entry(const ExportParamDictionary *dictionary, int id);
// n values by dictionary id (0 for an unknown id), or doubles 0..n-1 without
// ids. A null block, or ids without a dictionary, give zeros and 0.
int Get_Block_Params_By_Id(const KeyedParamBlock *block, const int *ids, int n, double *values);
// The "kmod" row for seventh key fields 2 and 3, else 0.
double Get_Block_Kmod(const KeyedParamBlock *block);
int Get_Block_First_Int(const KeyedParamBlock *block);
