/*
 * Reads a program's version from the VERSION file below the EXEC directory, compares versions, and
 * keeps the edition settings of the process. Read_Version_Text delivers the first line with patch
 * levels applied, and Parse_Version_Line splits such a line into two numbers and a suffix.
 * Compare_Version_Lines ranks two lines by these parts, while Get_Program_Version_Number stores
 * the second number alone. Check_File_Version works on plain numbers and refuses files newer than
 * the program.
 */
#include "foundation/version.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "foundation/files.h"
#include "foundation/session.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "host/messages.h"

// Reset_Version_Globals repeats these start values, so a change here must be made there too.
int normEditionSwitch = 1;
int ec3EditionSwitch = 0;
int normTitleValue = 0;
int ec3NadVersion = 0;
int programVersionNumber = 0;

namespace {

constexpr int kVersionLineMax = 255;

// Drops a trailing line break (LF or CR LF); a last line without one keeps
// all its characters.
void Drop_Line_Break(char *line) {
    std::size_t n = std::strlen(line);
    // The LF stands last in CR LF and has to go first, or the CR would not be found at the end.
    if (n > 0 && line[n - 1] == '\n') line[--n] = '\0';
    if (n > 0 && line[n - 1] == '\r') line[--n] = '\0';
}

bool Is_Text_Character(char c) { return c != '\0' && c != '\n' && c != '\r'; }

} // namespace

int Check_File_Version(int fileVersion, int programVersion, int import) {
    // Equal versions pass. The import flag changes only the wording of the message, and a refresh
    // run gets the same 0 without one.
    if (programVersion >= fileVersion || fileVersion >= kAlwaysAcceptedFileVersion) return 1;
    if (!refreshMode) {
        PrintMessage("%s", import ? "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                                    "Bitte fordern Sie eine neue Programmversion an."
                                  : "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                                    "Bitte aktualisieren Sie das Programm.");
    }
    return 0;
}

const char *Read_Version_Text(const char *directory) {
    // The next call overwrites this text, so a caller that compares two versions must copy the
    // first.
    static char text[kVersionLineMax + 1];
    const char *exec = KVOGetEnv("EXEC");
    if (!exec) return nullptr;
    const std::string path = std::string(exec) + "\\" + (directory ? directory : "") + "\\VERSION";
    // Any length: the version is the first line, and a regular file ends (a
    // device or pipe, which may not, is still refused).
    std::FILE *file = Open_Bounded_Input_File(path.c_str(), std::numeric_limits<long>::max(), "r");
    if (!file) return nullptr;
    // An empty file therefore gives an empty text, while null means that EXEC is unset or the file
    // did not open.
    text[0] = '\0';
    if (std::fgets(text, sizeof text, file)) {
        // A first line longer than the text keeps its start; its rest is no
        // following line (a '<' in it is no patch level).
        const bool whole = std::strchr(text, '\n') != nullptr;
        Drop_Line_Break(text);
        for (int c = 0; !whole && (c = std::fgetc(file)) != EOF && c != '\n';) {
        }
    }
    // Each "<xy" of the following lines overrides the last two characters
    // (a patch level); the last one wins.
    char line[kVersionLineMax + 1];
    while (std::fgets(line, sizeof line, file)) {
        for (const char *p = std::strchr(line, '<'); p; p = std::strchr(p + 1, '<')) {
            const std::size_t n = std::strlen(text);
            // p[1] is tested before p[2], so a '<' at the end of the line reads nothing beyond the
            // terminator. With the text "X 1.23", "<45" gives "X 1.45"; the length never changes.
            if (n >= 2 && Is_Text_Character(p[1]) && Is_Text_Character(p[2])) {
                text[n - 2] = p[1];
                text[n - 1] = p[2];
            }
        }
    }
    std::fclose(file);
    return text;
}

void Parse_Version_Line(const char *line, int *first, int *second, char *suffix) {
    int a = 0, b = 0;
    char tail[5] = "???";
    const std::size_t n = line ? std::strlen(line) : 0;
    std::size_t blank = 0;
    // Takes the last blank that has a character before and after it, so names may hold blanks and
    // a single trailing blank is passed over.
    for (std::size_t i = 1; i + 2 <= n; ++i)
        if (line[i] == ' ') blank = i;
    if (blank > 0) {
        int x = 0, y = 0;
        char c1 = 0, c2 = 0;
        char s[5] = "";
        const int got = std::sscanf(line + blank + 1, "%d%c%d%c%4s", &x, &c1, &y, &c2, s);
        if (got >= 1) a = x;
        if (got >= 3) b = y;
        if (got >= 5) {
            std::memset(tail, 0, sizeof tail);
            // Three characters at most are taken, so a zero byte remains behind them. The caller's
            // suffix needs 4 bytes.
            std::memcpy(tail, s, strnlen(s, 3));
        }
    }
    if (first) *first = a;
    if (second) *second = b;
    if (suffix) std::memcpy(suffix, tail, 4);
}

int Compare_Version_Lines(const char *a, const char *b) {
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0;
    char as[4], bs[4];
    Parse_Version_Line(a, &a1, &a2, as);
    Parse_Version_Line(b, &b1, &b2, bs);
    // The second number outranks the first: 3/105 is newer than 4/104. The suffix decides only
    // when both numbers agree.
    if (a2 != b2) return a2 > b2 ? 1 : -1;
    if (a1 != b1) return a1 > b1 ? 1 : -1;
    const int c = std::strncmp(as, bs, 4);
    return c > 0 ? 1 : (c < 0 ? -1 : 0);
}

int Get_Program_Version_Number(const char *directory) {
    const char *text = Read_Version_Text(directory);
    // Without a file the last stored number stays, whereas a text that holds no version sets it to
    // 0.
    if (!text) return programVersionNumber;
    int number = 0;
    if (std::strlen(text) >= 3 && std::strchr(text, ' ')) Parse_Version_Line(text, nullptr, &number, nullptr);
    programVersionNumber = number;
    return number;
}

void Set_Norm_Edition_Switch(int value) { normEditionSwitch = value; }
int Get_Norm_Edition_Switch() { return normEditionSwitch; }
void Set_Ec3_Edition_Switch(int value) { ec3EditionSwitch = value; }
int Get_Ec3_Edition_Switch() { return ec3EditionSwitch; }
void Set_Norm_Title_Value(int value) { normTitleValue = value; }
int Get_Norm_Title_Value() { return normTitleValue; }

void Reset_Ec3_Nad_Version() {
    ec3NadVersion = 0;
    ec3EditionSwitch = 0;
    // The host's environment entry is set to 0 as well, so that it agrees with the cleared
    // variable.
    Set_Nad_Version_Env(3, ec3NadVersion);
}

int Set_Nad_Version_Env(int eurocode, int version) {
    // Negative numbers pass, and both buffers hold even the longest: the key then takes 29
    // characters and the value 11.
    if (eurocode >= 10 || version >= 100) return 0;
    char key[32];
    char value[16];
    std::snprintf(key, sizeof key, "KVO_EC%d_NAD_Version", eurocode);
    std::snprintf(value, sizeof value, "%d", version);
    KVOSetEnv(key, value, 1);
    return 1;
}

// Touches the process variables only; an environment entry set earlier remains.
void Reset_Version_Globals() {
    normEditionSwitch = 1;
    ec3EditionSwitch = 0;
    normTitleValue = 0;
    ec3NadVersion = 0;
    programVersionNumber = 0;
}
