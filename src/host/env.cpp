/*
 * Provides the host services that programs call outside drawing: environment values, file copy,
 * removal and search, clock and waiting, clipboard, help and print lists. Values that must outlive
 * a call are kept in the shared host state, while requests such as help topics and print lists are
 * also recorded in the host log. Where an interactive host exists, the title, clipboard and viewed
 * pages are passed on to it; otherwise the kept state alone answers. A file search runs from
 * DOSFindFirstFile through DOSFindNext to DOSFindClose, which frees what the first call made.
 */
#include "host/env.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <thread>

#include "host/applications.h"
#include "host/base/paths.h"
#include "host/base/replacement.h"
#include "host/interactive.h"
#include "host/messages.h"
#include "host/state.h"
#include "host/testing.h"
#include "host/viewer/oliview.h"

namespace {
// getenv's storage changes with setenv; keep our own copy per key so a caller's
// pointer stays valid until that key is set again.
std::map<std::string, std::string> &Env_Cache() { return kvo::host::detail::State().kept.environment; }
std::string &Private_Path() { return kvo::host::detail::State().kept.privatePath; }
} // namespace

void *const *KVO_STDIO_FCT = nullptr;

// Null means the variable is not set; a variable set to nothing gives an empty text.
const char *KVOGetEnv(const char *key) {
    if (!key) return nullptr;
    const char *v = std::getenv(key);
    if (!v) return nullptr;
    // Map nodes do not move when keys are added, so pointers handed out for other keys stay valid.
    // Reading the same key again rewrites its slot, and with it the text behind the earlier
    // pointer.
    auto &slot = Env_Cache()[key];
    slot = v;
    return slot.c_str();
}

// Returns 1 on success, the reverse of setenv. With overwrite 0 an existing value stays and the
// result is still 1.
int KVOSetEnv(const char *key, const char *value, int overwrite) {
    if (!key || !*key || !value || std::strchr(key, '=')) return 0;
    return setenv(key, value, overwrite ? 1 : 0) == 0 ? 1 : 0;
}

const char *CurOb_Privat_Datapath() {
    const char *v = std::getenv("KVO_PRIVATE_DATAPATH");
    if (!v) return nullptr;
    Private_Path() = v;
    return Private_Path().c_str();
}

// The number set in the host state goes first, then a positive KVO_APPLICATION_NUMBER, then 127
// (125 + 2). Text that is no number reads as 0 and falls through to the default.
int CurOb_Application_Number() {
    auto &s = kvo::host::detail::State();
    if (s.applicationNumber) return s.applicationNumber;
    if (const char *v = std::getenv("KVO_APPLICATION_NUMBER")) {
        int n = std::atoi(v);
        if (n > 0) return n;
    }
    return kApplicationCorbel;
}

void KVOSetStdioFctPtr(void *const *table) { KVO_STDIO_FCT = table; }

int Set_MouseWheel_Activity(int) { return 1; }

// Answers that there is no user string, but empties the buffer so that a caller who ignores the
// result reads a terminated text.
int KVOGetUserString(const char *, char *buffer, int size) {
    if (buffer && size > 0) buffer[0] = '\0';
    return 0;
}

// Returns 0 when the file was removed and 1 otherwise, whereas KVOCopyFile returns 1 for success.
int KVORemoveFile(const char *name) {
    const std::string path = name ? Map_Host_Path(name) : std::string();
    const bool removed = !path.empty() && std::remove(path.c_str()) == 0;
    kvo::host::Host_Log().serviceCalls.push_back("KVORemoveFile " + (name ? path : std::string("(null)")) +
                                                 (removed ? " removed" : " failed"));
    return removed ? 0 : 1;
}

// Returns 1 when copied. The bytes go to a temporary file beside the target, so an existing target
// keeps its content until the commit renames over it.
int KVOCopyFile(const char *from, const char *to, int) {
    if (!from || !to) return 0;
    std::FILE *in = Host_Fopen(from, "rb");
    if (!in) return 0;
    ReplacementFile out;
    if (!Begin_Replacement_File(&out, to, "wb")) {
        std::fclose(in);
        return 0;
    }
    char buf[8192];
    bool ok = true;
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
        if (std::fwrite(buf, 1, n, out.stream) != n) ok = false;
    // fread returns 0 at the end of the file and on a read error alike; only ferror keeps a
    // half-read source from being committed.
    if (std::ferror(in)) ok = false;
    std::fclose(in);
    if (!ok) {
        Abandon_Replacement_File(&out);
        return 0;
    }
    return Commit_Replacement_File(&out) == 0 ? 1 : 0;
}

std::int64_t KVOClockMs() {
    auto &s = kvo::host::detail::State();
    if (s.fixedClock) return s.fixedMs;
    using namespace std::chrono;
    // Set at the first call that reaches this line, so the values count from there; only
    // differences between two calls mean anything.
    static const auto start = steady_clock::now();
    return duration_cast<milliseconds>(steady_clock::now() - start).count();
}

// Rounds to whole milliseconds: 0.25 becomes 250, while 0.0004 becomes 0 and does not wait.
void Wait_Seconds(double seconds) {
    if (seconds > 0) KVOSleep(static_cast<int>(std::lround(seconds * 1000.0)));
}

void KVOSleep(int milliseconds) {
    auto &s = kvo::host::detail::State();
    // With a fixed clock, waiting only moves the clock on, so a loop that waits for KVOClockMs to
    // pass a limit still ends, without real delay.
    if (s.fixedClock) {
        s.fixedMs += milliseconds > 0 ? milliseconds : 0;
        return;
    }
    if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

namespace {
// State of one search, owned by the record through its internal pointer until DOSFindClose.
struct FindState {
    std::string directory;
    std::string pattern;
    DIR *dir = nullptr;
};

// Returns 0 with the next match in the record, 1 when there is none. Names come in the order the
// folder yields them, not sorted.
int Find_Next_Match(DOSFindRecord *record) {
    auto *fs = static_cast<FindState *>(record->internal);
    if (!fs || !fs->dir) return 1;
    while (dirent *e = readdir(fs->dir)) {
        if (!std::strcmp(e->d_name, ".") || !std::strcmp(e->d_name, "..")) continue;
        if (fnmatch(fs->pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0) continue;
        std::snprintf(record->name, sizeof record->name, "%s", e->d_name);
        std::string full = fs->directory + "/" + e->d_name;
        struct stat st {};
        // stat follows links, so a link to a folder is reported as a folder.
        if (stat(full.c_str(), &st) == 0) {
            record->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
            record->size = st.st_size;
        }
        return 0;
    }
    return 1;
}
} // namespace

// The record is reset without freeing an earlier search, so close that one before using the record
// again. "DATA\*.bmp" splits into the folder DATA and the pattern "*.bmp"; without a slash the
// current folder is searched.
int DOSFindFirstFile(const char *pattern, DOSFindRecord *record) {
    if (!pattern || !record) return 1;
    *record = DOSFindRecord{};
    std::string full = pattern;
    for (char &c : full)
        if (c == '\\') c = '/';
    auto slash = full.rfind('/');
    auto *fs = new FindState;
    // Only the folder is matched to the case on the disk: the last part is a
    // pattern, matched ignoring case anyway, and looking it up would read the folder twice.
    fs->directory =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : Map_Host_Path(full.substr(0, slash).c_str()));
    fs->pattern = slash == std::string::npos ? full : full.substr(slash + 1);
    // In DOS "*.*" means every file, but fnmatch would demand a dot and miss names without an
    // extension.
    if (fs->pattern == "*.*") fs->pattern = "*";
    fs->dir = opendir(fs->directory.c_str());
    // Stored before the folder is checked, so that DOSFindClose can free the state after a failed
    // search too; callers must close even when the result is 1.
    record->internal = fs;
    if (!fs->dir) return 1;
    return Find_Next_Match(record);
}

int DOSFindNext(DOSFindRecord *record) { return record ? Find_Next_Match(record) : 1; }

void DOSFindClose(DOSFindRecord *record) {
    if (!record || !record->internal) return;
    auto *fs = static_cast<FindState *>(record->internal);
    if (fs->dir) closedir(fs->dir);
    delete fs;
    // A second close finds null here and returns at once.
    record->internal = nullptr;
}

int Init_Helpview(const char *, const char *) { return 1; }

void KVOSetFrameTitle(const char *title) {
    kvo::host::Host_Log().frameTitle = title ? title : "";
    kvo::host::detail::Trace("KVOSetFrameTitle " + kvo::host::Host_Log().frameTitle);
    if (auto *host = kvo::host::detail::Interactive_Host()) host->Set_Title(kvo::host::Host_Log().frameTitle);
}

void KVOSetCloseFct(int (*function)()) { kvo::host::detail::State().closeFct = function; }

namespace kvo::host::detail {
CloseFct Close_Function() { return State().closeFct; }
} // namespace kvo::host::detail

int KVOGetClipboardText(char *buffer, int size) {
    // The result is the number of bytes copied, without the terminating zero. With size 4, "Beton"
    // arrives as "Bet" and gives 3.
    if (!buffer || size < 1) return 0;
    // The window shares the desktop's clipboard with other programs.
    if (auto *host = kvo::host::detail::Interactive_Host())
        if (auto desktop = host->Clipboard_Text()) kvo::host::detail::State().clipboard = *desktop;
    const std::string &text = kvo::host::detail::State().clipboard;
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<int>(n);
}

int KVOSetClipboardText(const char *text) {
    // The own copy is kept even with a window, since KVOGetClipboardText falls back to it when the
    // desktop offers no text.
    kvo::host::detail::State().clipboard = text ? text : "";
    if (auto *host = kvo::host::detail::Interactive_Host())
        host->Set_Clipboard_Text(kvo::host::detail::State().clipboard);
    return 1;
}

namespace {
// The titles of the help file's topics that the programs ask for; the texts
// themselves are not part of this installation.
const char *Help_Topic_Title(const std::string &topic) {
    // Keys are compared with their case, hence both spellings of the material topic. The bytes
    // \x94 and \xe1 are CP850, and the literal is split after them because the e of "en" is a hex
    // digit and would join the escape.
    static const std::map<std::string, std::string> titles = {
        {"ec203_register1", "System, Norm, Material und Geometrie"},
        {"ec203_register2", "Bemessungsparameter und Bemessungsschnittgr\x94\xe1"
                            "en"},
        {"ec203_register3", "Wahl der Bewehrung"},
        {"ec2_ausdruck", "Ausdrucksteuerung"},
        {"NAD_SELECTION_SHEET", "Auswahl des nationalen Anhangs"},
        {"CALC_material", "Material"},
        {"CALC_MATERIAL", "Material"},
        {"USER_COMMENT", "Vorbemerkung"}};
    const auto found = titles.find(topic);
    // An unknown topic is its own title. That pointer leads into the caller's string, which must
    // live until the title is used; Helpview keeps it in key.
    return found == titles.end() ? topic.c_str() : found->second.c_str();
}
} // namespace

int Helpview(const char *topic) {
    const std::string key = topic ? topic : "";
    kvo::host::Host_Log().helpTopics.push_back(key);
    // The help texts are not installed here: the request is answered with its topic's title.
    Init_Message();
    Set_Message_Title("Hilfe");
    Fill_Message(Help_Topic_Title(key));
    Fill_Message("Die Hilfetexte sind in dieser Installation nicht enthalten.");
    Draw_Message();
    return 1;
}

// The viewer and printer of print lists write the list as a page beside
// it (with the component's plot files) and say where it is; both record
// what they were handed.
int Quick_OLI_View(const char *prefix, const char *path) {
    // Recorded before the page is written, so the request shows in the log even when that fails.
    kvo::host::Host_Log().viewedPrintLists.emplace_back(path ? path : "");
    const int result = Show_Oli_Page(prefix, path, 0);
    auto *host = kvo::host::detail::Interactive_Host();
    // The page is opened only when it was written (result 1) and its path is known; without a
    // window the result is returned all the same.
    if (host && result == 1 && !Last_Oli_Page_Path().empty()) host->Open_Document(Last_Oli_Page_Path());
    return result;
}

int Quick_OLI_Print(const char *prefix, const char *path) {
    kvo::host::Host_Log().printedPrintLists.emplace_back(path ? path : "");
    // The last argument tells printing (1) from viewing (0); a printed page is not opened in the
    // window.
    return Show_Oli_Page(prefix, path, 1);
}

// True for Qt platforms that draw without a display server. Comparing only the first 9 or 7
// characters lets options follow the name.
bool Display_Platform_Needs_None() {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    // The platform may carry options ("offscreen:fontengine=...").
    return platform &&
           (std::strncmp(platform, "offscreen", 9) == 0 || std::strncmp(platform, "minimal", 7) == 0);
}

// An empty DISPLAY or WAYLAND_DISPLAY counts as not set. A platform that needs no display gives
// true as well, so the result means that a window can be attempted, not that a screen is there.
bool Display_Is_Set() {
    const auto set = [](const char *key) {
        const char *value = std::getenv(key);
        return value && *value;
    };
    return Display_Platform_Needs_None() || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
