#include "host/base/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "host/base/cp850.h"
#include "host/base/paths.h"

namespace {

// The temporary file beside the target, with the old file's permissions.
std::FILE *Begin_At(ReplacementFile *file, std::string target, const char *mode) {
    *file = ReplacementFile{};
    file->target = std::move(target);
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

std::FILE *Begin_Replacement_File(ReplacementFile *file, const char *path, const char *mode) {
    if (!file || !path || !*path || !mode) return nullptr;
    return Begin_At(file, Map_Host_Path(path), mode);
}

std::FILE *Begin_Unmapped_Replacement_File(ReplacementFile *file, const std::string &path, const char *mode) {
    if (!file || path.empty() || !mode) return nullptr;
    return Begin_At(file, path, mode);
}

int Replace_File_Contents(const std::string &path, const void *bytes, std::size_t size) {
    ReplacementFile file;
    if (!Begin_Unmapped_Replacement_File(&file, path, "wb")) return 1;
    if (size > 0 && (!bytes || std::fwrite(bytes, 1, size, file.stream) != size)) {
        Abandon_Replacement_File(&file);
        return 1;
    }
    return Commit_Replacement_File(&file);
}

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
    static char buffer[512];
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
