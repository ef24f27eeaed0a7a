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

char dataFilePrefix[kDataFileNameMax + 1] = "";
char dataFileFolder[kDataFileNameMax + 1] = "";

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
    const int fd = mkstemp(pattern.data());
    if (fd >= 0) name = pattern;
    return fd;
}

// A fresh file in TEMP, or in the system's temporary directory.
int Create_Temp_File(std::string &name) {
    const char *temp = KVOGetEnv("TEMP");
    if (temp && *temp) {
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
    while ((c = std::fgetc(stream)) != EOF) {
        line += static_cast<char>(c);
        if (c == '\n') break;
    }
    return !line.empty();
}

template <class T> int Read_Line_Numbers(std::FILE *stream, T *values, int n, const char *format) {
    if (values)
        for (int i = 0; i < n; ++i)
            values[i] = 0;
    if (!stream) return 0;
    char line[200];
    if (!std::fgets(line, sizeof line, stream)) return 0;
    if (!values) return 1;
    const char *p = line;
    for (int i = 0; i < n; ++i) {
        T v{};
        int used = 0;
        if (std::sscanf(p, format, &v, &used) != 1) break;
        values[i] = v;
        p += used;
    }
    return 1;
}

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
    if (!id || !*id || std::strlen(id) > static_cast<std::size_t>(kDataFileNameMax)) return nullptr;
    std::snprintf(dataFilePrefix, sizeof dataFilePrefix, "%s", id);
    Set_Folder_From_Prefix();
    return dataFilePrefix;
}

const char *Get_Data_File_Prefix() { return dataFilePrefix; }

const char *Get_Data_File_Folder() { return dataFileFolder; }

char *Build_Data_File_Name(char *destination, const char *suffix, int size) {
    if (!destination || size < 1) return nullptr;
    std::string name = dataFilePrefix;
    if (suffix) name += suffix;
    std::snprintf(destination, static_cast<std::size_t>(size), "%s", name.c_str());
    return name.size() > static_cast<std::size_t>(size - 1) ? nullptr : destination;
}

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
    return stat(Map_Host_Path(name.c_str()).c_str(), &st) == 0 ? 1 : 0;
}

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

int Rename_Data_File(const char *fromSuffix, const char *toSuffix) {
    std::string from, to;
    if (!Data_File_Name(fromSuffix, from) || !Data_File_Name(toSuffix, to)) return 0;
    return std::rename(Map_Host_Path(from.c_str()).c_str(), Map_Host_Path(to.c_str()).c_str()) == 0 ? 1 : 0;
}

int Remove_Matching_Files(const char *patternSuffix) {
    std::string pattern;
    if (!Data_File_Name(patternSuffix, pattern)) return -1;
    const auto separator = pattern.find_last_of("\\/");
    const std::string folder = separator == std::string::npos ? "" : pattern.substr(0, separator + 1);
    // Collect first: removing while the directory is being read may skip entries.
    std::vector<std::string> found;
    DOSFindRecord record{};
    for (int r = DOSFindFirstFile(pattern.c_str(), &record); r == 0; r = DOSFindNext(&record))
        found.push_back(folder + record.name);
    DOSFindClose(&record);
    for (const auto &name : found)
        std::remove(Map_Host_Path(name.c_str()).c_str());
    return static_cast<int>(found.size());
}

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
    for (auto &slot : tempSlots) {
        if (slot.stream) continue;
        std::string name;
        const int fd = Create_Temp_File(name);
        if (fd < 0) return nullptr;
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
    return Read_Line_Numbers(stream, values, n, "%i%n");
}

int Scan_Doubles(std::FILE *stream, double *values, int n) { return Scan_Numbers(stream, values, n, " %lf"); }

int Scan_Ints(std::FILE *stream, int *values, int n) { return Scan_Numbers(stream, values, n, " %i"); }

std::FILE *Begin_Replacement_File(ReplacementFile *file, const char *path, const char *mode) {
    if (!file || !path || !*path || !mode) return nullptr;
    *file = ReplacementFile{};
    file->target = Map_Host_Path(path);
    std::string pattern = file->target + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return nullptr;
    // The new file takes the old one's permissions (or the usual ones).
    struct stat st {};
    mode_t permissions = 0666;
    // Only a file of our own lends its permissions: a link at the name is replaced, never followed.
    if (lstat(file->target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        permissions = st.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        permissions &= ~mask;
    }
    fchmod(fd, permissions);
    file->stream = fdopen(fd, mode);
    if (!file->stream) {
        close(fd);
        std::remove(pattern.c_str());
        return nullptr;
    }
    file->temporary = pattern;
    return file->stream;
}

namespace {

RenameFunction replacementRename = nullptr;

int Rename_For_Commit(const char *from, const char *to) {
    return replacementRename ? replacementRename(from, to) : std::rename(from, to);
}

// Flushes, syncs and closes the file's stream, or syncs its closed temporary.
bool Flush_And_Sync(ReplacementFile *file) {
    if (file->temporary.empty()) return false;
    if (file->stream) {
        bool ok = std::fflush(file->stream) == 0 && std::ferror(file->stream) == 0;
        if (ok && fsync(fileno(file->stream)) != 0) ok = false;
        if (std::fclose(file->stream) != 0) ok = false;
        file->stream = nullptr;
        return ok;
    }
    const int fd = open(file->temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok;
}

std::string Folder_Of(const std::string &path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

void Sync_Folder(const std::string &folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// A second name for the old file, so that it can be put back: a hard link,
// or a copy where the folder has none. Empty when there is no old file;
// false when there is one that could not be kept.
bool Keep_Old_File(const std::string &target, std::string *keep) {
    keep->clear();
    struct stat st {};
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = target + ".alt" + std::to_string(getpid()) + "_" + std::to_string(attempt);
        if (link(target.c_str(), name.c_str()) == 0) {
            *keep = name;
            return true;
        }
        if (errno != EEXIST) break;
    }
    if (!S_ISREG(st.st_mode)) return false;
    std::string name = target + ".altXXXXXX";
    const int out = mkstemp(name.data());
    if (out < 0) return false;
    const int in = open(target.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    bool ok = in >= 0;
    char chunk[8192];
    ssize_t n = 0;
    while (ok && (n = read(in, chunk, sizeof chunk)) > 0)
        ok = write(out, chunk, static_cast<std::size_t>(n)) == n;
    ok = ok && n == 0 && fsync(out) == 0;
    if (in >= 0) close(in);
    if (close(out) != 0) ok = false;
    if (!ok) {
        std::remove(name.c_str());
        return false;
    }
    fchmodat(AT_FDCWD, name.c_str(), st.st_mode & 07777, 0);
    *keep = name;
    return true;
}

} // namespace

int Is_File_Write_Protected(const char *mappedPath) {
    if (!mappedPath) return 0;
    struct stat st {};
    // A link at the name is replaced, never followed; a missing file is made.
    if (lstat(mappedPath, &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    // The write bits are what the user set (the read-only mark of the host):
    // honoured also for a process that access(2) would let write anything.
    if ((st.st_mode & 0222) == 0) return 1;
    return access(mappedPath, W_OK) != 0 ? 1 : 0;
}

int Commit_Replacement_Files(ReplacementFile *const *files, int count, ReplacementOutcome *outcome) {
    ReplacementOutcome unused;
    ReplacementOutcome &why = outcome ? *outcome : unused;
    why = ReplacementOutcome{};
    if (!files || count <= 0) return 1;
    auto fail = [&](ReplacementProblem problem, int index) {
        why.problem = problem;
        why.failedIndex = index;
        for (int i = 0; i < count; ++i)
            if (files[i]) Abandon_Replacement_File(files[i]);
        return 1;
    };
    for (int i = 0; i < count; ++i)
        if (!files[i] || !Flush_And_Sync(files[i])) return fail(ReplacementProblem::WriteFailed, i);
    for (int i = 0; i < count; ++i) {
        const std::string &target = files[i]->target;
        struct stat st {};
        if (lstat(target.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            return fail(ReplacementProblem::NotAFile, i);
        if (Is_File_Write_Protected(target.c_str())) return fail(ReplacementProblem::ReadOnly, i);
    }
    // Only a file renamed before a later failure needs its old content back:
    // the last one (a single file, too) is never put back.
    std::vector<std::string> kept(static_cast<std::size_t>(count));
    for (int i = 0; i + 1 < count; ++i)
        if (!Keep_Old_File(files[i]->target, &kept[static_cast<std::size_t>(i)])) {
            // Without a way back nothing is replaced.
            for (const auto &keep : kept)
                if (!keep.empty()) std::remove(keep.c_str());
            return fail(ReplacementProblem::RenameFailed, i);
        }
    int failed = -1;
    for (int i = 0; i < count && failed < 0; ++i)
        if (Rename_For_Commit(files[i]->temporary.c_str(), files[i]->target.c_str()) != 0) failed = i;
    if (failed >= 0) {
        // The files replaced before the failure get their old content back.
        for (int i = 0; i < failed; ++i) {
            const std::string &keep = kept[static_cast<std::size_t>(i)];
            if (!keep.empty())
                std::rename(keep.c_str(), files[i]->target.c_str());
            else
                std::remove(files[i]->target.c_str());
            files[i]->temporary.clear();
        }
    }
    for (const auto &keep : kept)
        if (!keep.empty()) std::remove(keep.c_str());
    std::vector<std::string> folders;
    for (int i = 0; i < count; ++i) {
        const std::string folder = Folder_Of(files[i]->target);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
    if (failed >= 0) return fail(ReplacementProblem::RenameFailed, failed);
    for (int i = 0; i < count; ++i)
        files[i]->temporary.clear();
    for (const auto &folder : folders)
        Sync_Folder(folder);
    return 0;
}

const char *Get_Replacement_Problem_Text(const ReplacementOutcome &outcome, const char *path) {
    static char buffer[kDataFileNameMax + 96];
    const char *name = path ? path : "";
    switch (outcome.problem) {
    case ReplacementProblem::None:
        buffer[0] = '\0';
        break;
    case ReplacementProblem::ReadOnly:
        std::snprintf(buffer, sizeof buffer, "Die Datei %s ist schreibgeschützt."_cp, name);
        break;
    case ReplacementProblem::NotAFile:
        std::snprintf(buffer, sizeof buffer, "%s ist keine Datei.", name);
        break;
    case ReplacementProblem::WriteFailed:
        std::snprintf(buffer, sizeof buffer, "Die Datei %s kann nicht vollständig geschrieben werden."_cp,
                      name);
        break;
    default:
        std::snprintf(buffer, sizeof buffer, "Die Datei %s kann nicht ersetzt werden.", name);
        break;
    }
    return buffer;
}

void Set_Replacement_Rename(RenameFunction rename) { replacementRename = rename; }

int Commit_Replacement_File(ReplacementFile *file) {
    if (!file || !file->stream) return 1;
    ReplacementFile *set[] = {file};
    return Commit_Replacement_Files(set, 1);
}

int Commit_Closed_Replacement_File(ReplacementFile *file, int closeResult) {
    if (!file || file->temporary.empty()) return 1;
    file->stream = nullptr;
    if (closeResult != 0) {
        Abandon_Replacement_File(file);
        return 1;
    }
    ReplacementFile *set[] = {file};
    return Commit_Replacement_Files(set, 1);
}

void Abandon_Replacement_File(ReplacementFile *file) {
    if (!file) return;
    if (file->stream) std::fclose(file->stream);
    file->stream = nullptr;
    if (!file->temporary.empty()) std::remove(file->temporary.c_str());
    file->temporary.clear();
}

std::FILE *Open_Bounded_Input_File(const char *path, long maxBytes, const char *mode,
                                   InputFileProblem *problem) {
    InputFileProblem unused = InputFileProblem::None;
    InputFileProblem &why = problem ? *problem : unused;
    why = InputFileProblem::Missing;
    if (!path || !mode) return nullptr;
    // Non-blocking, so that a pipe without a writer cannot hold the open.
    const int fd = open(Map_Host_Path(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    why = InputFileProblem::None;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        why = InputFileProblem::NotRegular;
    else if (st.st_size > maxBytes)
        why = InputFileProblem::TooLong;
    if (why != InputFileProblem::None) {
        close(fd);
        return nullptr;
    }
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    std::FILE *stream = fdopen(fd, mode);
    if (!stream) {
        close(fd);
        why = InputFileProblem::Unreadable;
    }
    return stream;
}

std::FILE *Open_Append_File(const char *path) {
    if (!path) return nullptr;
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
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (!ok) {
        Abandon_Replacement_File(&out);
        return 1;
    }
    return Commit_Replacement_File(&out);
}

const char *Get_Path_Folder(const char *path) {
    static char buffer[kDataFileNameMax + 1];
    buffer[0] = '\0';
    if (!path) return buffer;
    std::string full = path;
    const bool hasDrive = full.size() >= 2 && full[1] == ':';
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
    while (ok && Read_Whole_Line(in, line)) {
        std::string replaced;
        std::size_t from = 0;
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
    return Commit_Replacement_File(&out) == 0 ? count : -1;
}

int Get_File_Size(const char *path) {
    if (!path) return -1;
    struct stat st {};
    if (stat(Map_Host_Path(path).c_str(), &st) != 0) return -1;
    return st.st_size > INT_MAX ? INT_MAX : static_cast<int>(st.st_size);
}

int Is_File_Larger_Than(const char *path, int n) {
    const int size = Get_File_Size(path);
    return size >= 0 && size > n ? 1 : 0;
}

int Check_File_Name(const char *name, int show) {
    if (!name) return 0;
    if (!std::strcmp(name, ".") || !std::strcmp(name, "..")) {
        if (show) Show_Host_Message("Eine Datei darf weder '.' noch '..' heißen!"_cp);
        return 0;
    }
    if (std::strpbrk(name, "\\/:*?\"<>|")) {
        if (show) Show_Host_Message("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!"_cp);
        return 0;
    }
    return 1;
}

const char *Replace_Apostrophes(const char *text) {
    static char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s", text ? text : "");
    for (char *p = buffer; *p; ++p)
        if (*p == '\'') *p = static_cast<char>(180);
    return buffer;
}

void Reset_Data_Files() {
    replacementRename = nullptr;
    dataFilePrefix[0] = '\0';
    dataFileFolder[0] = '\0';
    for (auto &slot : tempSlots) {
        if (slot.stream) {
            std::fclose(slot.stream);
            std::remove(slot.name.c_str());
        }
        slot = TempSlot{};
    }
}
