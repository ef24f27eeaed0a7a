// The error list of the design engines and the list files of the print list
// (module ioliwrt): a separate file holding one "#SHOWTABLE" block, written
// row by row while the engines run, then copied into the print list or shown
// on the host's table sheet. Also the standard file-error messages and the
// quoted texts of list files.
#pragma once

#include <cstdio>

// Opens the data file with the suffix for "w+" and writes the block head;
// null when it cannot be opened.
std::FILE *Open_Error_List(const char *suffix);
// " text\n" as one row when the stream is open; returns code unchanged, so
// that an engine can return it as its own error flag.
int Write_Error_List_Row(std::FILE *stream, int code, const char *text);
// Closes the block and shows it on the table sheet "Fehlermeldungen".
void Show_Error_List(std::FILE *stream);
// The table sheet's colours (once per process).
void Init_Oli_Table_Colours();

// Copies source (from its start) into destination and ends the block: 0, or
// 1 for a null stream.
int Append_List_File(std::FILE *destination, std::FILE *source);
// The bold "Der Nachweis kann nicht geführt werden ==>" line, then the
// source as above when given: 0, or 1 for a null destination.
int Append_Check_Failed_Block(std::FILE *destination, std::FILE *source);

// « text » of at most 100 characters into buffer (101 bytes): 0, else 1.
int Read_Quoted_Text_100(std::FILE *stream, char *buffer);
// "«text»\n": 0, -1 on a write error, 1 for a null argument.
int Write_Quoted_Text(std::FILE *stream, const char *text);

// Host message boxes.
void Show_Message(const char *text);
int Show_Read_Error();  // "Lesefehler !!!", 101
int Show_Write_Error(); // "Schreibfehler !!!", 102
int Show_Data_Error();  // "Datenfehler !!!", 103

// A second entry with the effect of Register_Stdio_Table.
int Register_Stdio_Table_2();
void No_Operation();

// Forgets that the table colours were set (tests).
void Reset_Error_List_State();
