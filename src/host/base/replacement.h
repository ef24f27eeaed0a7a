// Replacing files safely, for every module and tool of the program. A file
// is written to a fresh temporary file in its own folder and renamed over the
// old one only when complete, flushed and synced, so that a failed write or a
// crash leaves the old file; the folder is synced after the rename, and the
// temporary file is removed on any failure. A file that the user marked
// read-only, or that this process may not write, is never replaced.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// Begin gives the stream (null when no temporary file can be made);
// Commit closes it and renames (0, or 1 when a write, the close or the rename
// failed: the temporary file is removed and the old file stays); Abandon
// removes the temporary file. The new file takes the old one's permissions,
// or the usual ones for a new file.
struct ReplacementFile {
    std::FILE *stream = nullptr;
    std::string target;    // the mapped path of the file to replace
    std::string temporary; // the temporary file beside it
};
// The path in the host's form (mapped as every file of the host is).
std::FILE *Begin_Replacement_File(ReplacementFile *file, const char *path, const char *mode);
// A path of this system, taken as it is (no case matching against the folder).
std::FILE *Begin_Unmapped_Replacement_File(ReplacementFile *file, const std::string &path, const char *mode);
int Commit_Replacement_File(ReplacementFile *file);
void Abandon_Replacement_File(ReplacementFile *file);
// For a stream that its writer has closed already (closeResult is what
// fclose returned): renames on success as Commit does, else removes the
// temporary file. 0, or 1 with the old file untouched.
int Commit_Closed_Replacement_File(ReplacementFile *file, int closeResult);
// The whole new content of a file of this system (path unmapped) in one
// call: 0, or 1 with the old file untouched and no temporary file left.
int Replace_File_Contents(const std::string &path, const void *bytes, std::size_t size);

// Why a set of replacement files was not committed.
enum class ReplacementProblem { None, WriteFailed, ReadOnly, NotAFile, RenameFailed };
struct ReplacementOutcome {
    ReplacementProblem problem = ReplacementProblem::None;
    int failedIndex = -1; // the file of the set that stopped the commit
};
// Replaces several files together or not at all: every file of the set is
// flushed, synced and closed (a stream already closed by its writer is
// synced again); then every target is checked: one that the user cannot
// write (no write bit at all, or not writable for this process) or that is
// a folder keeps the whole set out. The temporaries are renamed over their
// targets one by one; a rename that fails puts back the targets replaced
// before it, so that any failure keeps all old files. The folders are
// synced at the end. Every temporary file is gone afterwards. 0, or 1 with
// the reason in *outcome when given. A single file is a set of one.
int Commit_Replacement_Files(ReplacementFile *const *files, int count, ReplacementOutcome *outcome = nullptr);
// 1 when a user may not replace the file at the path: it exists and has no
// write bit for anyone (a file marked read-only is honoured for every user,
// root as well), or this process may not write it.
int Is_File_Write_Protected(const char *mappedPath);
// The message of a failed commit, naming the file ("Die Datei ... ist
// schreibgeschützt."); a static buffer (CP850).
const char *Get_Replacement_Problem_Text(const ReplacementOutcome &outcome, const char *path);
// Tests only: the rename the commit uses (null: the system's), so that a
// failure of the n-th rename can be shown.
using RenameFunction = int (*)(const char *from, const char *to);
void Set_Replacement_Rename(RenameFunction rename);
