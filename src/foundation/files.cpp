/*
 * Builds data file names from one process-wide prefix and opens, copies, renames and removes the
 * files behind them; it also manages temporary files, opens input files under a size limit and
 * rewrites whole files. Set_Data_File_Prefix comes first, since the functions that take a suffix
 * append it to the stored prefix. Copying and text replacement write into a replacement file,
 * which is committed after the last byte or abandoned on an error. Temporary streams sit in a
 * fixed table of slots until they are closed. Several functions return static buffers, so a result
 * that must outlast the next call has to be copied.
 */
#include "foundation/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "host/cp850.h"
#include "host/env.h"
#include "host/messages.h"
#include "host/paths.h"

namespace {

// Empty until a prefix is set; a suffix then stands as the whole name.
char dataFilePrefix[kDataFileNameMax + 1] = "";
char dataFileFolder[kDataFileNameMax + 1] = "";

// A slot is free exactly while its stream is null. The name is kept because the file has to be
// deleted when the stream is closed.
struct TempSlot {
    std::FILE *stream = nullptr;
    std::string name;
};
std::array<TempSlot, kTempFileSlots> tempSlots;

// prefix + suffix, or false when it is longer than the name limit.
bool Data_File_Name(const char *suffix, std::string &name) {
    name = dataFilePrefix;
    if (suffix) name += suffix;
    return name.size() <= static_cast<std::size_t>(kDataFileNameMax);
}

void Set_Folder_From_Prefix() {
    const std::string prefix = dataFilePrefix;
    std::string folder;
    // "C:\DATA\P1" gives "C:\DATA" and "C:P1" gives "C:", while a bare "P1" gives the working
    // directory. The separator itself is left out, unlike in Get_Path_Folder.
    const auto separator = prefix.find_last_of("\\/");
    if (separator != std::string::npos) {
        folder = prefix.substr(0, separator);
    } else if (const auto colon = prefix.rfind(':'); colon != std::string::npos) {
        folder = prefix.substr(0, colon + 1);
    } else {
        char cwd[PATH_MAX];
        if (getcwd(cwd, sizeof cwd)) folder = cwd;
    }
    std::snprintf(dataFileFolder, sizeof dataFileFolder, "%s", folder.c_str());
}

// Creates a fresh file from a mkstemp template; the descriptor, or -1.
int Create_Exclusive(std::string &name, const std::string &directory, const char *prefix) {
    std::string dir = directory;
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::string pattern = dir + prefix + "XXXXXX";
    // mkstemp creates the file and fills in the X characters in place, so no other process can
    // take the name in between. The name is handed out only on success, and the caller owns the
    // descriptor.
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) name = pattern;
    return fd;
}

// A fresh file in TEMP, or in the system's temporary directory.
int Create_Temp_File(std::string &name) {
    const char *temp = KVOGetEnv("TEMP");
    if (temp && *temp) {
        // A TEMP folder that is set but cannot be written to is no error yet: the system's
        // directory is tried next.
        const int fd = Create_Exclusive(name, Map_Host_Path(temp), "KVO");
        if (fd >= 0) return fd;
    }
    const char *system = std::getenv("TMPDIR");
    return Create_Exclusive(name, system && *system ? system : P_tmpdir, "KVO_");
}

// Reads a whole line of any length (with its line break); false at the end.
bool Read_Whole_Line(std::FILE *stream, std::string &line) {
    line.clear();
    int c;
    // The line break stays in the text, so an empty line is one byte long and not mistaken for the
    // end. A last line without a break is returned too.
    while ((c = std::fgetc(stream)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    return !line.empty();
}

// Reads numbers from one line only, at most 199 bytes of it. The values are zeroed first, so
// numbers absent from the line are 0. The result tells whether a line was read, not how many
// numbers it held.
template <class T> int Read_Line_Numbers(std::FILE *stream, T *values, int n, const char *format) {
    if (values)
        for (int i = 0; i < n; ++i)
            values[i] = 0;
    if (!stream) return 0;
    char line[200];
    if (!std::fgets(line, sizeof line, stream)) return 0;
    // Without a target the line is simply passed over.
    if (!values) return 1;
    const char *p = line;
    for (int i = 0; i < n; ++i) {
        T v{};
        int used = 0;
        // %n stores how many bytes were used and is not counted in the result, hence the test for
        // 1. In "1.5 2" the first pass uses 3 bytes and the second starts at " 2".
        if (std::sscanf(p, format, &v, &used) != 1) break;
        values[i] = v;
        p += used;
    }
    return 1;
}

// Unlike the line reader this runs across line breaks and returns the count of numbers read. It
// stops at the first text that is no number, which stays in the stream, and zeroes the remaining
// values.
template <class T> int Scan_Numbers(std::FILE *stream, T *values, int n, const char *format) {
    if (!stream || !values || n < 1) return 0;
    int read = 0;
    while (read < n && std::fscanf(stream, format, &values[read]) == 1)
        ++read;
    for (int i = read; i < n; ++i)
        values[i] = 0;
    return read;
}

void Show_Host_Message(const char *line) {
    Init_Message();
    Fill_Message(line);
    Draw_Message();
}

} // namespace

const char *Set_Data_File_Prefix(const char *id) {
    // A refused prefix leaves the previous prefix and folder in force.
    if (!id || !*id || std::strlen(id) > static_cast<std::size_t>(kDataFileNameMax)) return nullptr;
    std::snprintf(dataFilePrefix, sizeof dataFilePrefix, "%s", id);
    Set_Folder_From_Prefix();
    return dataFilePrefix;
}

const char *Get_Data_File_Prefix() { return dataFilePrefix; }

const char *Get_Data_File_Folder() { return dataFileFolder; }

// Bound by the caller's buffer, not by the name limit. A name that does not fit is still written
// cut, but the result is null: with size 6, "AB.EX2" leaves "AB.EX".
char *Build_Data_File_Name(char *destination, const char *suffix, int size) {
    if (!destination || size < 1) return nullptr;
    std::string name = dataFilePrefix;
    if (suffix) name += suffix;
    std::snprintf(destination, static_cast<std::size_t>(size), "%s", name.c_str());
    return name.size() > static_cast<std::size_t>(size - 1) ? nullptr : destination;
}

// Each call overwrites the same buffer, so two names cannot be used side by side. An overlong name
// gives null and leaves the buffer alone.
const char *Get_Data_File_Name(const char *suffix) {
    static char buffer[kDataFileNameMax + 1];
    std::string name;
    if (!Data_File_Name(suffix, name)) return nullptr;
    std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
    return buffer;
}

std::FILE *Open_Data_File(const char *suffix, const char *mode) {
    std::string name;
    if (!mode || !Data_File_Name(suffix, name)) return nullptr;
    return Host_Fopen(name.c_str(), mode);
}

int Has_Data_File(const char *suffix) {
    std::string name;
    if (!Data_File_Name(suffix, name)) return 0;
    struct stat st {};
    // Tells only that the name exists; a folder counts as well.
    return stat(Map_Host_Path(name.c_str()).c_str(), &st) == 0 ? 1 : 0;
}

// Returns 0 on success, the reverse of Copy_Data_File and Rename_Data_File, which return 1.
int Remove_Data_File(const char *suffix) {
    std::string name;
    if (!Data_File_Name(suffix, name)) return 1;
    return std::remove(Map_Host_Path(name.c_str()).c_str()) == 0 ? 0 : 1;
}

int Copy_Data_File(const char *fromSuffix, const char *toSuffix, int flag) {
    std::string from, to;
    if (!Data_File_Name(fromSuffix, from) || !Data_File_Name(toSuffix, to)) return 0;
    return KVOCopyFile(from.c_str(), to.c_str(), flag) != 0 ? 1 : 0;
}

// An existing target is replaced; source and target have to lie on the same file system.
int Rename_Data_File(const char *fromSuffix, const char *toSuffix) {
    std::string from, to;
    if (!Data_File_Name(fromSuffix, from) || !Data_File_Name(toSuffix, to)) return 0;
    return std::rename(Map_Host_Path(from.c_str()).c_str(), Map_Host_Path(to.c_str()).c_str()) == 0 ? 1 : 0;
}

int Remove_Matching_Files(const char *patternSuffix) {
    std::string pattern;
    if (!Data_File_Name(patternSuffix, pattern)) return -1;
    const auto separator = pattern.find_last_of("\\/");
    // The find record holds a bare name, so the folder of the pattern, with its separator, has to
    // be put back in front of it.
    const std::string folder = separator == std::string::npos ? "" : pattern.substr(0, separator + 1);
    // Collect first: removing while the directory is being read may skip entries.
    std::vector<std::string> found;
    DOSFindRecord record{};
    for (int r = DOSFindFirstFile(pattern.c_str(), &record); r == 0; r = DOSFindNext(&record))
        found.push_back(folder + record.name);
    DOSFindClose(&record);
    for (const auto &name : found)
        std::remove(Map_Host_Path(name.c_str()).c_str());
    // Counts the matches found, including any that could not be removed; 0 means no match and -1
    // an overlong pattern.
    return static_cast<int>(found.size());
}

// The destination must hold kDataFileNameMax + 1 bytes. The caller takes over the file and has to
// remove it.
char *Make_Temp_File_Name(char *destination) {
    if (!destination) return nullptr;
    std::string name;
    const int fd = Create_Temp_File(name);
    if (fd < 0) return nullptr;
    close(fd);
    // The empty file stays: it keeps the name ours until the caller uses it.
    if (name.size() > static_cast<std::size_t>(kDataFileNameMax)) {
        std::remove(name.c_str());
        return nullptr;
    }
    std::snprintf(destination, kDataFileNameMax + 1, "%s", name.c_str());
    return destination;
}

std::FILE *Open_Temp_File(const char *mode) {
    if (!mode) return nullptr;
    // The first free slot decides: if creating the file fails, no other slot is tried. With all
    // slots in use the result is null and no file is created.
    for (auto &slot : tempSlots) {
        if (slot.stream) continue;
        std::string name;
        const int fd = Create_Temp_File(name);
        if (fd < 0) return nullptr;
        // From here on the stream owns the descriptor; only when fdopen fails must it be closed
        // separately.
        std::FILE *stream = fdopen(fd, mode);
        if (!stream) {
            close(fd);
            std::remove(name.c_str());
            return nullptr;
        }
        slot.stream = stream;
        slot.name = name;
        return stream;
    }
    return nullptr;
}

// Takes only streams from Open_Temp_File; a foreign one is left open and gives 0. A failed close
// gives 0 too, but the file is removed and the slot freed all the same, since the stream is
// unusable after fclose.
int Close_Temp_File(std::FILE *stream) {
    if (!stream) return 0;
    for (auto &slot : tempSlots) {
        if (slot.stream != stream) continue;
        const bool closed = std::fclose(stream) == 0;
        std::remove(slot.name.c_str());
        slot = TempSlot{};
        return closed ? 1 : 0;
    }
    return 0;
}

int Read_Line_Doubles(std::FILE *stream, double *values, int n) {
    return Read_Line_Numbers(stream, values, n, "%lf%n");
}

int Read_Line_Ints(std::FILE *stream, int *values, int n) {
    // %i honours the C prefixes: "0x1F" reads as 31 and "012" as 10. Scan_Ints does the same.
    return Read_Line_Numbers(stream, values, n, "%i%n");
}

int Scan_Doubles(std::FILE *stream, double *values, int n) { return Scan_Numbers(stream, values, n, " %lf"); }

int Scan_Ints(std::FILE *stream, int *values, int n) { return Scan_Numbers(stream, values, n, " %i"); }

namespace {
InputFileOpener inputFileOpener = nullptr;
} // namespace

void Set_Input_File_Opener(InputFileOpener opener) { inputFileOpener = opener; }

std::FILE *Open_Bounded_Input_File(const char *path, long maxBytes, const char *mode,
                                   InputFileProblem *problem) {
    // A set opener takes over the whole call, including the null checks and the path mapping.
    // Open_Bounded_Unmapped_Input_File does not consult it.
    if (inputFileOpener != nullptr) return inputFileOpener(path, maxBytes, mode, problem);
    if (!path || !mode) {
        if (problem) *problem = InputFileProblem::Missing;
        return nullptr;
    }
    return Open_Bounded_Unmapped_Input_File(Map_Host_Path(path), maxBytes, mode, problem);
}

std::FILE *Open_Bounded_Unmapped_Input_File(const std::string &path, long maxBytes, const char *mode,
                                            InputFileProblem *problem) {
    InputFileProblem unused = InputFileProblem::None;
    // Lets the code below set a reason whether or not the caller wants one.
    InputFileProblem &why = problem ? *problem : unused;
    // Stands for a null mode and for every failed open, whatever its cause.
    why = InputFileProblem::Missing;
    if (!mode) return nullptr;
    // Non-blocking, so that a pipe without a writer cannot hold the open.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    why = InputFileProblem::None;
    // The open descriptor is examined, not the path, so the file checked is the file read even if
    // the name is changed meanwhile. Folders, pipes and devices are refused; a size equal to
    // maxBytes still passes.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        why = InputFileProblem::NotRegular;
    else if (st.st_size > maxBytes)
        why = InputFileProblem::TooLong;
    if (why != InputFileProblem::None) {
        close(fd);
        return nullptr;
    }
    // Non-blocking mode was wanted for the open alone; reading goes on in the ordinary way.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // The descriptor is read-only, so mode has to be a reading one.
    std::FILE *stream = fdopen(fd, mode);
    if (!stream) {
        close(fd);
        why = InputFileProblem::Unreadable;
    }
    return stream;
}

std::FILE *Open_Append_File(const char *path) {
    if (!path) return nullptr;
    // O_NOFOLLOW refuses a symbolic link as the last part of the path, and O_NONBLOCK keeps a pipe
    // without a reader from holding the open. O_APPEND puts each write at the current end, even
    // when another process appends too.
    const int fd = open(Map_Host_Path(path).c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    struct stat st {};
    // A second name of the file (a hard link) may lie anywhere: it is not written through either.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        close(fd);
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE *stream = fdopen(fd, "a");
    if (!stream) close(fd);
    return stream;
}

const char *Get_Input_File_Problem_Text(InputFileProblem problem) {
    switch (problem) {
    case InputFileProblem::None:
        return "";
    case InputFileProblem::Missing:
        return "Datei fehlt";
    case InputFileProblem::NotRegular:
        return "keine reguläre Datei"_cp;
    case InputFileProblem::TooLong:
        return "Datei zu groß"_cp;
    default:
        return "Datei nicht lesbar";
    }
}

// The same cases as Get_Input_File_Problem_Text in plain ASCII, free of any code page; a new
// problem value needs a text in both.
const char *Get_Input_File_Problem_Console_Text(InputFileProblem problem) {
    switch (problem) {
    case InputFileProblem::None:
        return "";
    case InputFileProblem::Missing:
        return "missing";
    case InputFileProblem::NotRegular:
        return "not a regular file";
    case InputFileProblem::TooLong:
        return "too long";
    default:
        return "not readable";
    }
}

int Copy_File_Bounded(const char *source, const char *destination, long maxBytes) {
    if (!source || !destination) return 1;
    std::FILE *in = Open_Bounded_Input_File(source, maxBytes, "rb");
    if (!in) return 1;
    ReplacementFile out;
    // Begun only after the source is open, so a missing source never starts a replacement.
    if (!Begin_Replacement_File(&out, destination, "w")) {
        std::fclose(in);
        return 1;
    }
    // The size was checked at the open; a file that grows meanwhile is cut off as too long.
    bool ok = true;
    long copied = 0;
    char chunk[8192];
    std::size_t n;
    while (ok && (n = std::fread(chunk, 1, sizeof chunk, in)) > 0) {
        copied += static_cast<long>(n);
        // The limit is tested before the chunk is written. With maxBytes 10000 the first 8192
        // bytes are written; a second full chunk would make 16384 and ends the copy.
        if (copied > maxBytes || std::fwrite(chunk, 1, n, out.stream) != n) ok = false;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (!ok) {
        Abandon_Replacement_File(&out);
        return 1;
    }
    return Commit_Replacement_File(&out);
}

int Copy_File(const char *source, const char *destination) {
    if (!source || !destination) return 1;
    std::FILE *in = Host_Fopen(source, "r");
    if (!in) return 1;
    ReplacementFile out;
    if (!Begin_Replacement_File(&out, destination, "w")) {
        std::fclose(in);
        return 1;
    }
    bool ok = true;
    int c;
    while ((c = std::fgetc(in)) != EOF)
        if (std::fputc(c, out.stream) == EOF) {
            ok = false;
            break;
        }
    // fgetc returns EOF for a read error as well as for the end; without this test a half-read
    // source would be committed as a complete copy.
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (!ok) {
        Abandon_Replacement_File(&out);
        return 1;
    }
    return Commit_Replacement_File(&out);
}

// The result ends with its separator. "C:\DATA\P1.EX2" gives "C:\DATA\", and "C:P1" gives "C:\". A
// null path gives an empty text.
const char *Get_Path_Folder(const char *path) {
    static char buffer[kDataFileNameMax + 1];
    buffer[0] = '\0';
    if (!path) return buffer;
    std::string full = path;
    const bool hasDrive = full.size() >= 2 && full[1] == ':';
    // A path with a drive is treated purely as text. Others are made absolute against the working
    // directory and cleared of "." and ".." parts; if that fails, the path is used as given.
    if (!hasDrive) {
        std::error_code ec;
        std::filesystem::path p = std::filesystem::absolute(Map_Host_Path(path), ec);
        if (!ec) full = p.lexically_normal().string();
    }
    const auto separator = full.find_last_of("\\/");
    std::string folder = separator == std::string::npos ? (hasDrive ? full.substr(0, 2) + "\\" : "")
                                                        : full.substr(0, separator + 1);
    std::snprintf(buffer, sizeof buffer, "%s", folder.c_str());
    return buffer;
}

int Replace_Text_In_File(const char *path, const char *pattern, const char *replacement) {
    // An empty pattern is refused because it would match at the same place forever.
    if (!path || !pattern || !*pattern || !replacement) return -1;
    std::FILE *in = Host_Fopen(path, "r");
    if (!in) return -1;
    ReplacementFile out;
    if (!Begin_Replacement_File(&out, path, "w")) {
        std::fclose(in);
        return -1;
    }
    const std::size_t patternLength = std::strlen(pattern);
    int count = 0;
    bool ok = true;
    std::string line;
    // Each line is searched by itself, so a match cannot span two lines.
    while (ok && Read_Whole_Line(in, line)) {
        std::string replaced;
        std::size_t from = 0;
        // The search resumes behind the match in the old line, so inserted text is never searched
        // again: replacing "a" by "aa" turns "a-a" into "aa-aa" and counts 2.
        for (std::size_t at; (at = line.find(pattern, from)) != std::string::npos;
             from = at + patternLength) {
            replaced.append(line, from, at - from);
            replaced += replacement;
            ++count;
        }
        replaced.append(line, from, std::string::npos);
        if (std::fwrite(replaced.data(), 1, replaced.size(), out.stream) != replaced.size()) ok = false;
    }
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (!ok) {
        Abandon_Replacement_File(&out);
        return -1;
    }
    // The file is committed even with no match; 0 then means unchanged content, not an error.
    return Commit_Replacement_File(&out) == 0 ? count : -1;
}

int Get_File_Size(const char *path) {
    if (!path) return -1;
    struct stat st {};
    if (stat(Map_Host_Path(path).c_str(), &st) != 0) return -1;
    // Capped, not wrapped: a file of 3 GiB reports 2147483647.
    return st.st_size > INT_MAX ? INT_MAX : static_cast<int>(st.st_size);
}

int Is_File_Larger_Than(const char *path, int n) {
    const int size = Get_File_Size(path);
    // The test for a size of 0 or more keeps a missing file, reported as -1, from counting as
    // larger than a limit such as -2.
    return size >= 0 && size > n ? 1 : 0;
}

int Check_File_Name(const char *name, int show) {
    if (!name) return 0;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) {
        if (show) Show_Host_Message("Eine Datei darf weder '.' noch '..' heißen!"_cp);
        return 0;
    }
    // Separators and the colon are among the refused characters, so a name that carries a folder
    // or a drive does not pass.
    if (std::strpbrk(name, "\\/:*?\"<>|")) {
        if (show) Show_Host_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp);
        return 0;
    }
    return 1;
}

// One byte replaces one byte, so the length stays the same. Text beyond 511 bytes is cut, null
// gives an empty text, and the next call overwrites the result.
const char *Replace_Apostrophes(const char *text) {
    static char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    for (char *p = buffer; *p; ++p)
        if (*p == '\'') *p = static_cast<char>(180);
    return buffer;
}

void Reset_Data_Files() {
    Set_Replacement_Rename(nullptr);
    dataFilePrefix[0] = '\0';
    dataFileFolder[0] = '\0';
    for (auto &slot : tempSlots) {
        // Temporary files still open are closed and deleted, so streams that callers kept from
        // Open_Temp_File are invalid afterwards.
        if (slot.stream) {
            std::fclose(slot.stream);
            std::remove(slot.name.c_str());
        }
        slot = TempSlot{};
    }
}
