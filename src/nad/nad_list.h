// The annex list: the two built-in annexes ("EC-Standardparameter",
// "Deutschland") and the user's numbered annex files, rebuilt before every
// activation; and its selection sheet with the flag of each annex.
#pragma once

inline constexpr int kAnnexListCapacity = 300;

struct AnnexList {
    int count;
    int fileNumbers[kAnnexListCapacity]; // 0 built-in, n user file n
    int flagIndexes[kAnnexListCapacity];
    char *names[kAnnexListCapacity]; // owned
};

extern AnnexList annexList;

// Runs the migration of the old list, keeps entries 0 and 1, and reads the
// header of every user annex file 1, 2, ... up to the first that is missing.
void Build_Annex_List();
// Index of the first entry with that name, or -1.
int Find_Annex_List_Entry(const char *name);
// Frees the user entries and forgets the built-ins (tests).
void Reset_Annex_List();
