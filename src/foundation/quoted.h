// Keyword lines, quoted strings and text blocks on open text streams: the
// pieces of which the system's text files (input, transfer, annex, exchange
// and tool result files) are made. Names that may hold blanks stand between
// the guillemets « and » (bytes 0xAE, 0xAF) or another pair of delimiters;
// multi-line texts are text blocks: "TXB<length>" and the text in «…» chunks
// of at most 100 characters, every line break written as byte 0x01.
//
// Readers never write past the stated sizes. A carriage return before a line
// feed is read as part of the line break, so files written on Windows read
// like files written here. Writers replace « and » inside a text by < and >,
// which would otherwise end the field early.
#pragma once

#include <cstddef>
#include <cstdio>

inline constexpr unsigned char kGuillemetOpen = 0xAE;
inline constexpr unsigned char kGuillemetClose = 0xAF;
inline constexpr unsigned char kTextBlockLineBreak = 0x01;
inline constexpr int kTextBlockChunk = 100;
// A text block longer than this (from a damaged file) is refused.
inline constexpr std::size_t kTextBlockMaxLength = 1048576;

// ---- Keyword lines ----
// Rewinds and reads lines (510 characters) until one begins with the
// keyword: 0 when none does; else stores a "%d" that follows the keyword (when
// value is not null and one is there) and returns 1.
int Seek_Keyword_Line_Value(const char *keyword, std::FILE *stream, int *value);
// From the current position (rewound first when rewind is set): 1 and the
// stream after the first line whose first characters are the keyword (at most
// 100); 0 at the end and for a null stream or keyword.
int Seek_Keyword_Line(std::FILE *stream, const char *keyword, int rewind);
// Up to and including the next line break; the last character read (or EOF).
int Skip_Rest_of_Line(std::FILE *stream);
// A line, at most size - 1 characters kept (the rest skipped); the number kept
// plus one; an empty buffer and 1 for a null stream; -1 for a null buffer or
// a size below 1.
int Read_Line_Bounded(std::FILE *stream, char *buffer, int size);
// One line (at most size - 1 characters) without its line break; null at the
// end of the stream or for bad arguments.
char *Read_Line_Without_Break(char *buffer, int size, std::FILE *stream);

// ---- Quoted strings ----
// Skips blanks, tabs and line breaks; returns (consumes) the first other character.
int Skip_White_Space(std::FILE *stream);
// «…» of up to 255 characters into a buffer of 256 bytes; the number read,
// or -1 when the next character is not « (that character is consumed).
int Read_Guillemet_String_255(std::FILE *stream, char *buffer);
// «…» keeping at most 99 characters (buffer of 100 bytes); 0 and an empty
// text without «. When 100 characters come without », the hundredth is
// dropped and the rest stays in the stream.
int Read_Guillemet_String_100(std::FILE *stream, char *buffer);
// «text»; 0 on success, 1 for a null stream or a write error.
int Write_Guillemet_String(std::FILE *stream, const char *text);
// open…close keeping at most size - 1 characters (the rest up to close is
// skipped); 0 and an empty buffer when the first character is not open; -1
// for bad arguments.
int Read_Delimited_String(std::FILE *stream, char *buffer, int size, int open, int close);
// open text close; 0 on success, 1 for a null stream or a write error.
int Write_Delimited_String(std::FILE *stream, const char *text, int open, int close);
// Flag 2 trims trailing, flag 1 leading white space; the new length.
int Trim_White_Space(char *text, int flags);
// At most size - 1 characters, trimmed on both sides; flag 4 pads with blanks
// to size - 1. The length; 0 for a null destination or a size below 1.
int Copy_Text_Trimmed(const char *source, char *destination, int size, int flags);

// ---- Text blocks ----
// "TXB%d\n" and the chunks; the result of the last formatted write (negative on error).
int Write_Text_Block(std::FILE *stream, const char *text);
// The text (free it with Free_Text), or null for a missing head, a length of
// 0 or less or above kTextBlockMaxLength, or no memory.
char *Read_Text_Block(std::FILE *stream);
// length + 1 zeroed bytes holding at most length characters of the text; a
// null text gives a text holding one line break; null without memory.
char *Dup_Text_Block(const char *text, int length);
// The length plus 1, 0 for a null text.
int Get_Text_Block_Size(const char *text);
void Free_Text(char *text);
