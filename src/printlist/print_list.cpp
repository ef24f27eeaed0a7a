/*
 * Opens, closes, hands over or drops a print list file and derives the program codes and directory
 * names printed at its head. An opened list is a replacement file registered under its stream, and
 * the stream is the key by which the three ending functions find it again. Each opened list should
 * end in exactly one of closing, detaching or abandoning, because the entry leaves the register
 * there. The code functions depend on the current application number and fill small buffers
 * supplied by the caller.
 */
#include "printlist/print_list.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/files.h"
#include "foundation/version.h"
#include "host/applications.h"
#include "host/env.h"
#include "host/printlayout.h"
#include "host/printlayout_flags.h"
#include "printlist/headings.h"
#include "printlist/paragraph.h"

// Passed to Get_Data_File_Name when a list is opened, so it must be set before opening; a later
// change does not affect lists already open.
char printListName[kPrintListNameSize] = "";

namespace {

// The open print lists: each is written into a new file beside the old one
// and renamed over it only when it was closed whole.
std::vector<ReplacementFile> openLists;

// Registers the file only after it was started successfully, so a null result leaves no entry
// behind.
std::FILE *Begin_Print_List() {
    const char *name = Get_Data_File_Name(printListName);
    if (!name) return nullptr;
    ReplacementFile file;
    if (!Begin_Replacement_File(&file, name, "w")) return nullptr;
    openLists.push_back(file);
    return file.stream;
}

// Second letter of the EC2 product codes, and the first by program.
constexpr char kEc2CodeLetters[4] = {'X', 'Y', 'Z', 'W'};
constexpr char kEc2CodeSecond = 'M';
// EC3 product codes: 'S' and a letter or digit by program.
constexpr char kEc3CodeSeconds[33] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";

// Both limits belong to the range. The callers rely on this test before they use the difference to
// the first number as a table index.
bool Is_Ec2_Program(int number) { return number >= kApplicationEc2First && number <= kApplicationEc2Last; }
bool Is_Ec3_Program(int number) { return number >= kApplicationEc3First && number <= kApplicationEc3Last; }

// Writes exactly two characters and no terminating zero, so the result must not be printed with
// %s.
char *Put_Two(char *out, char a, char b) {
    out[0] = a;
    out[1] = b;
    return out;
}

// Gives " POS. 3: Beam" for number and title, " POS. 3" or " Beam" for one of them, and an empty
// text for neither; null and empty count the same.
std::string Contents_Entry(const char *positionNumber, const char *title) {
    const bool hasNumber = positionNumber && *positionNumber;
    const bool hasTitle = title && *title;
    if (hasNumber)
        return std::string(" POS. ") + positionNumber + (hasTitle ? std::string(": ") + title : "");
    if (hasTitle) return std::string(" ") + title;
    return "";
}

} // namespace

// A null suffix clears the name, and a longer one is cut to the size of the buffer.
void Set_Print_List_Name(const char *suffix) {
    std::snprintf(printListName, sizeof printListName, "%s", suffix ? suffix : "");
}

char *Get_Ec2_Program_Code(char *out) {
    if (!out) return out;
    const int number = CurOb_Application_Number();
    if (!Is_Ec2_Program(number)) return Put_Two(out, '?', '?');
    return Put_Two(out, kEc2CodeLetters[number - kApplicationEc2First], kEc2CodeSecond);
}

char *Get_Ec2_Program_Number(char *out) {
    if (!out) return out;
    const int number = CurOb_Application_Number();
    if (!Is_Ec2_Program(number)) return Put_Two(out, '?', '?');
    // The first program gives "01". One digit is computed, so this form holds for up to nine
    // programs; the EC3 variant splits tens and units.
    return Put_Two(out, '0', static_cast<char>('0' + number - kApplicationEc2First + 1));
}

char *Get_EC3_Program_Code(char *out) {
    if (!out) return out;
    const int number = CurOb_Application_Number();
    if (!Is_Ec3_Program(number)) return Put_Two(out, '?', '?');
    return Put_Two(out, 'S', kEc3CodeSeconds[number - kApplicationEc3First]);
}

char *Get_EC3_Program_Number(char *out) {
    if (!out) return out;
    const int number = CurOb_Application_Number();
    if (!Is_Ec3_Program(number)) return Put_Two(out, '?', '?');
    // Counts from 1: the twelfth program has index 12 and yields '1' and '2'.
    const int index = number - kApplicationEc3First + 1;
    return Put_Two(out, static_cast<char>('0' + index / 10), static_cast<char>('0' + index % 10));
}

char *Get_Program_Directory_Name(char *out) {
    if (!out) return out;
    char digits[2];
    if (Is_Ec2_Program(CurOb_Application_Number())) {
        Get_Ec2_Program_Number(digits);
        std::snprintf(out, 9, "6W-EC2%c%c", digits[0], digits[1]);
    } else {
        Get_EC3_Program_Number(digits);
        std::snprintf(out, 9, "6W-EC3%c%c", digits[0], digits[1]);
    }
    return out;
}

// Null means the file could not be started. After that the caller owns an open list even when no
// version text is found, since only the version line is then left out.
std::FILE *Open_Print_List(const char *positionNumber, const char *title, int firstPage, double reserveCm,
                           int numbersOff) {
    std::FILE *stream = Begin_Print_List();
    if (!stream) return nullptr;
    Init_Oli_Headings(0, 0, numbersOff ? 3 : 1);
    Set_Oli_Bookmark_Depth(6);
    Set_Oli_Contents_Depth(1);
    if (firstPage == 0) Write_Oli_New_Page(stream);
    // Layout calls may not fall inside a text block, so an open one is closed first; the -1 for
    // none open does not matter here.
    End_Oli_Text(stream);
    // The paragraph format is global, so without this the new list would start with indents and
    // tab stops of earlier text.
    Begin_Oli_Paragraph();
    OLI_reserveSpaceCM(stream, reserveCm);
    Write_Oli_Contents_Head(stream, (Contents_Entry(positionNumber, title) + "\n").c_str());

    char directory[16];
    const char *version = Read_Version_Text(Get_Program_Directory_Name(directory));
    if (!version) return stream;
    std::string text = version;
    // The product code takes characters 7 and 8; a shorter text stays as it is.
    if (text.size() >= 8) {
        char code[2];
        if (Is_Ec2_Program(CurOb_Application_Number()))
            Get_Ec2_Program_Code(code);
        else
            Get_EC3_Program_Code(code);
        text[6] = code[0];
        text[7] = code[1];
    }
    // The version line is set between storing and restoring the position in slot 1, and the margin
    // is put back as well, so the text after it is not moved by this line.
    OLI_storeYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, 12, 0);
    Write_Oli_Table_Head(stream, "0 0 0\n0 0 -1 -1\n");
    std::fprintf(stream, " \xCES%s\n", text.c_str());
    Write_Oli_End_Of_Text(stream);
    OLI_restoreYPosition(stream, 1);
    OLI_setMarginsCM(stream, 1, 0, 0);
    return stream;
}

// Leaves the heading counters and the paragraph format as they are and writes no version line. The
// " POS. " entry is written even when number and title are null.
std::FILE *Open_Print_List_Simple(const char *positionNumber, const char *title, int firstPage) {
    std::FILE *stream = Begin_Print_List();
    if (!stream) return nullptr;
    if (firstPage == 0) Write_Oli_New_Page(stream);
    OLI_setFlags(stream, kOliFlagsText);
    OLI_setLayout(stream, kOliLayoutListHead);
    Write_Oli_Contents_Head(stream);
    std::fprintf(stream, " POS. %s: %s\n", positionNumber ? positionNumber : "", title ? title : "");
    return stream;
}

// Returns 0 on success and EOF when the replacement fails. A stream not registered here is simply
// closed, and null counts as success.
int Close_Print_List(std::FILE *stream) {
    if (!stream) return 0;
    End_Oli_Text(stream);
    for (auto it = openLists.begin(); it != openLists.end(); ++it) {
        if (it->stream != stream) continue;
        // Copied before the erase, which invalidates the iterator and removes the entry.
        ReplacementFile file = *it;
        openLists.erase(it);
        return Commit_Replacement_File(&file) == 0 ? 0 : EOF;
    }
    return std::fclose(stream);
}

// Hands the replacement file to the caller, who must then commit or abandon it. For an unknown
// stream, EOF is returned and *file stays untouched.
int Detach_Print_List(std::FILE *stream, ReplacementFile *file) {
    if (!stream || !file) return EOF;
    for (auto it = openLists.begin(); it != openLists.end(); ++it) {
        if (it->stream != stream) continue;
        End_Oli_Text(stream);
        *file = *it;
        openLists.erase(it);
        return 0;
    }
    return EOF;
}

// Drops the new file without renaming it, so the earlier list remains in place. An unregistered
// stream is only closed.
void Abandon_Print_List(std::FILE *stream) {
    if (!stream) return;
    for (auto it = openLists.begin(); it != openLists.end(); ++it) {
        if (it->stream != stream) continue;
        ReplacementFile file = *it;
        openLists.erase(it);
        Abandon_Replacement_File(&file);
        return;
    }
    std::fclose(stream);
}
