#include "host/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include <string>
#include <vector>

namespace {
bool Exists(const std::string &p) {
    struct stat st {};
    return stat(p.c_str(), &st) == 0;
}

// The entry of dir whose name equals name ignoring case, or name itself.
// knownMissing: the caller found no entry of that very name just now.
std::string Match_Case(const std::string &dir, const std::string &name, bool knownMissing) {
    if (!knownMissing && Exists((dir.empty() ? std::string(".") : dir) + "/" + name)) return name;
    DIR *d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (dirent *e = readdir(d))
        if (strcasecmp(e->d_name, name.c_str()) == 0) {
            found = e->d_name;
            break;
        }
    closedir(d);
    return found;
}
} // namespace

std::string Map_Host_Path(const char *name) {
    if (!name) return {};
    std::string p(name);
    for (auto &c : p)
        if (c == '\\') c = '/';
    if (p.empty() || Exists(p)) return p;

    // Walk the components and match each one's case where it exists. The
    // longest leading run that exists as written needs no matching: found
    // from the end, a file missing from a known folder costs one scan.
    bool absolute = p[0] == '/';
    std::vector<std::string> parts;
    for (size_t pos = absolute ? 1 : 0; pos <= p.size();) {
        size_t next = p.find('/', pos);
        if (next == std::string::npos) next = p.size();
        if (next > pos) parts.push_back(p.substr(pos, next - pos));
        pos = next + 1;
    }
    const auto join = [&](size_t count) {
        std::string joined = absolute ? "/" : "";
        for (size_t i = 0; i < count; ++i) {
            if (!joined.empty() && joined.back() != '/') joined += '/';
            joined += parts[i];
        }
        return joined;
    };
    size_t kept = 0;
    for (size_t count = parts.size(); count-- > 1;)
        if (Exists(join(count))) {
            kept = count;
            break;
        }
    // The first component below the kept run was looked up as written above
    // (the whole path itself when it is the last, unless a final slash made
    // that lookup ask for a folder).
    const bool firstMissing = kept + 1 < parts.size() || p.back() != '/';
    std::string built = join(kept);
    for (size_t i = kept; i < parts.size(); ++i) {
        const std::string &part = parts[i];
        std::string dir = built;
        if (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        std::string matched =
            (part == "." || part == "..") ? part : Match_Case(dir, part, i == kept && firstMissing);
        if (!built.empty() && built.back() != '/') built += '/';
        built += matched;
    }
    if (!p.empty() && p.back() == '/' && (built.empty() || built.back() != '/')) built += '/';
    return built;
}

std::FILE *Host_Fopen(const char *name, const char *mode) {
    if (!name || !mode) return nullptr;
    // The open itself never blocks: a pipe planted at the name (without a
    // writer or reader) must not hold the program.
    int flags = 0;
    const bool update = std::strchr(mode, '+') != nullptr;
    switch (mode[0]) {
    case 'r':
        flags = update ? O_RDWR : O_RDONLY;
        break;
    case 'w':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        break;
    case 'a':
        flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        break;
    default:
        return nullptr;
    }
    if (std::strchr(mode, 'x')) flags |= O_EXCL;
    const int fd = open(Map_Host_Path(name).c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    const int now = fcntl(fd, F_GETFL);
    if (now >= 0) fcntl(fd, F_SETFL, now & ~O_NONBLOCK);
    std::FILE *stream = fdopen(fd, mode);
    if (!stream) close(fd);
    return stream;
}
