// Texts of the general tools that put numbers into German sentences: a list
// of integers with runs joined by " bis " and the last two by " und", a
// number written out in German words, and the count words of phrases that
// count things.
//
// Every result lives in a static buffer that the next call of the same
// function overwrites; callers copy what they keep.
#pragma once

// (1, 2, 3, 4, 6, 8) gives "1 bis 4, 6 und 8"; the last value never joins a
// run. Empty for n <= 0 or a null array.
const char *Format_Int_List_Text(int n, const int *values);
// "Null" for 0, "Zahl zu gross" from 4294967286 on; otherwise the number in
// words with its first letter in upper case: numbers below a million as one
// word, "Million"/"Milliarde" as nouns ("Eine Million eins", "Zwei Milliarden").
const char *Format_Number_Words(unsigned int n);
// The levels of Format_Number_Words, in lower case. atEnd picks "eins" over
// "ein" for a final 1. Anything outside a level's table is "-Fehler-".
const char *Get_Unit_Word(unsigned int n, int atEnd);
// The tens word of n / 10 (2 to 9).
const char *Get_Tens_Word(unsigned int n);
const char *Get_Word_Below_100(unsigned int n, int atEnd);
const char *Get_Word_Below_1000(unsigned int n, int atEnd);
const char *Get_Word_Below_Million(unsigned int n);
const char *Get_Word_Below_Milliard(unsigned int n);
const char *Get_Number_In_Words(unsigned int n);
// "keiner", "einer", "zwei" .. "neun" for 0 to 9, else the number in digits.
const char *Get_Number_Word(int n);
