/*
 * Turns the tables of a control-word text file into arrays of doubles, writes such tables back,
 * and asks the user for the file. Read_Control_Word_Section walks the stream line by line, picks
 * out the wanted section and feeds its lines to a SectionReader, which fills the caller's array;
 * the import and the column reader are layers over that one function. The name sheet is shared by
 * reading and writing, and its caller supplies the function that opens the chosen name. Two pieces
 * of state outlast a call: the sheet's last name, folder and place, and the refusal of the last
 * reading.
 */
#include "foundation/asciifile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "foundation/files.h"
#include "foundation/geometry/transform.h"
#include "foundation/text.h"
#include "host/bitmaps.h"
#include "host/cp850.h"
#include "host/messages.h"
#include "host/paths.h"
#include "host/pixels.h"
#include "host/sheets.h"

namespace {

constexpr int kFileNameMax = 260;

// What the file-name sheet keeps from one call to the next.
struct FileSheetState {
    // False until the first run, when the centre is taken from the screen size; later runs start
    // from the kept centre.
    bool placed = false;
    int centreX = 0, centreY = 0;
    char name[kFileNameMax + 1] = "";
    // Kept with its trailing separator; it follows the last file picked in the explorer, not names
    // typed by hand.
    std::string dialogFolder = "C:\\";
};
FileSheetState fileSheet;
ControlWordRefusal lastRefusal{};

// The comma is missing here because it is a decimal mark: "1,5;2" is the two numbers 1.5 and 2.
bool Is_Separator(char c) { return c == ' ' || c == ';' || c == '\t'; }

// One line piece of at most kControlWordLineMax characters without its line
// break (LF or CR LF); false at the end of the stream.
bool Read_Data_Line(std::FILE *stream, std::string &line) {
    // One more than the limit, for the terminator that fgets writes. The rest of a longer line
    // comes with the next call and is counted as a line of its own.
    char piece[kControlWordLineMax + 1];
    if (!std::fgets(piece, sizeof piece, stream)) return false;
    std::size_t n = std::strlen(piece);
    // The LF must go first, since the CR of a CR LF pair is the last character only after that.
    if (n > 0 && piece[n - 1] == '\n') piece[--n] = '\0';
    if (n > 0 && piece[n - 1] == '\r') piece[--n] = '\0';
    line.assign(piece, n);
    return true;
}

enum class Token { Number, Word, Malformed };

// Reads a number token with a comma or point as decimal mark, as a single-
// precision number. A token that does not begin as a number is a word; one
// that begins as one but is not wholly a finite number of single precision
// ("12abc", "nan", "inf", 1e39) is malformed.
Token Read_Number_Token(std::string token, double &value) {
    std::replace(token.begin(), token.end(), ',', '.');
    float f = 0;
    // Only a probe of how the token begins; f is not used further. "12abc" passes it, as do "nan"
    // and "inf", and it is the parse of the whole token below that turns them down.
    if (std::sscanf(token.c_str(), "%f", &f) != 1) return Token::Word;
    return Parse_Single_Number(token.c_str(), &value) ? Token::Number : Token::Malformed;
}

// The reading state of one section.
struct SectionReader {
    double *values;
    // stride is the distance between the starts of two rows in values, n the numbers read for
    // each. With n = 2 and stride = 3 every third value is left as it was.
    int n, stride, capacity;
    char *names;
    int nameSize;
    // Counts finished rows only. Numbers of a row that was begun but not completed may stand in
    // values but are not counted.
    int rows = 0;
    // Kept from line to line, which is what lets a row run over several lines.
    int taken = 0; // numbers of the current row
    // Says that no further row fits, not that anything was lost. Only another number arriving
    // after it sets cut.
    bool full = false;
    bool cut = false;
    bool stop = false;
    bool refused = false;
    int lineNumber = 0; // of the file, counted from 1
    ControlWordRefusal refusal{};

    // Takes the tokens of one line of the section.
    void Take_Line(const std::string &line) {
        std::size_t at = 0;
        while (!stop) {
            while (at < line.size() && Is_Separator(line[at]))
                ++at;
            if (at >= line.size()) return;
            std::size_t end = at;
            while (end < line.size() && !Is_Separator(line[end]))
                ++end;
            double value = 0;
            // The kind is tested before full, so a word behind the last row that fits ends the
            // reading normally, without reporting a cut.
            const Token kind = Read_Number_Token(line.substr(at, end - at), value);
            if (kind == Token::Word) {
                stop = true; // a word where a number belongs ends the reading
                return;
            }
            if (kind == Token::Malformed) {
                // A number that cannot be taken refuses its row, never reads as another value.
                refusal.row = rows + 1;
                refusal.line = lineNumber;
                // The token is shortened to 31 characters to leave room for the terminator. The
                // precision also bounds the read, because the token is not terminated inside the
                // line.
                std::snprintf(refusal.token, sizeof refusal.token, "%.*s",
                              static_cast<int>(std::min<std::size_t>(end - at, sizeof refusal.token - 1)),
                              line.data() + at);
                refused = stop = true;
                return;
            }
            if (full) {
                // Another row beyond the capacity: it is dropped, and the
                // caller learns that the section was cut.
                cut = true;
                stop = true;
                return;
            }
            // With stride 3, the second number of row 2 goes to 2 * 3 + 1 = 7. The index stays
            // below the capacity because full is set as soon as the next row would pass it, and
            // the caller has checked the first row. The product is formed in size_t so that it
            // cannot overflow an int.
            values[static_cast<std::size_t>(rows) * static_cast<std::size_t>(stride) + taken] = value;
            at = end;
            if (++taken < n) continue;
            // With names wanted, the rest of the line is the row's name, empty if nothing follows.
            // Without names the loop goes on in the same line: "1 2 3 4" with n = 2 gives two
            // rows, and a text behind the numbers ends the reading.
            if (names && nameSize > 0) {
                while (at < line.size() && Is_Separator(line[at]))
                    ++at;
                char *name = names + static_cast<std::size_t>(rows) * static_cast<std::size_t>(nameSize);
                // at never passes the end of the line, so the difference cannot wrap. Names longer
                // than nameSize - 1 are cut.
                const std::size_t length = std::min(line.size() - at, static_cast<std::size_t>(nameSize - 1));
                std::memcpy(name, line.data() + at, length);
                name[length] = '\0';
                at = line.size();
            }
            ++rows;
            taken = 0;
            // Where the next row would end. With n = 2, stride = 3 and capacity = 8 it is 5, then
            // 8, then 11, so the table is full after three rows; the last row needs no room for
            // the unused part of its stride.
            const long long nextEnd = static_cast<long long>(rows) * stride + n;
            if (nextEnd > capacity) full = true;
        }
    }
};

// The text goes through "%s" because it can hold a token from the user's file, whose percent signs
// must not act as a format.
void Show_Text(const char *text) { PrintMessage("%s", text); }

void Write_Circle(std::FILE *file, double r, int points) {
    // The circle is left open: m points at equal angles from 0, without repeating the first. Four
    // points lie at 0, 90, 180 and 270 degrees; a count below 1 gives 32.
    const int m = points < 1 ? 32 : points;
    for (int k = 0; k < m; ++k) {
        const double phi = k * 2.0 * kPi / m;
        std::fprintf(file, " %f %f\n", r * std::cos(phi), r * std::sin(phi));
    }
    std::fputs("\n", file);
}

} // namespace

int Read_Control_Word_Section(std::FILE *stream, double *values, int n, int stride, int capacity, char *names,
                              int nameSize, int letter, int *rows) {
    if (n < 1 || n > kControlWordMaxNumbers || !stream || !values || !rows || stride < 1)
        return kSectionNoRows;
    if (n >= capacity) {
        *rows = 0;
        return kSectionNoRows;
    }
    SectionReader reader{values, n, stride, capacity, names, nameSize};
    // The position behind the last line read in the section, used to step back over a control word
    // that turns out to start the next one. The stream must therefore be seekable.
    long afterSection = std::ftell(stream);
    // -1 matches no section, as the wanted letter is masked to 0..255. Lines above the first
    // control word are thus skipped.
    int current = -1;
    // Set by the first line below a matching control word, even an empty one. A control word
    // followed at once by another has not entered the section, so the search goes on.
    bool entered = false;
    std::string line;
    while (!reader.stop && Read_Data_Line(stream, line)) {
        ++reader.lineNumber;
        if (!line.empty() && line[0] == '#') {
            if (entered) {
                // The next control word belongs to the next reader.
                std::fseek(stream, afterSection, SEEK_SET);
                break;
            }
            // Taken as unsigned so that characters above 127 compare equal to the masked letter. A
            // bare "#" names no section.
            current = line.size() > 1 ? static_cast<unsigned char>(line[1]) : -1;
            continue;
        }
        if (current != (letter & 0xFF)) continue;
        entered = true;
        afterSection = std::ftell(stream);
        reader.Take_Line(line);
    }
    *rows = reader.rows;
    // Assigned after every reading that got this far, so one without a refusal clears the old one.
    lastRefusal = reader.refusal;
    // A refusal outranks the other results; *rows then still tells how many rows were complete
    // before it.
    if (reader.refused) return kSectionRowRefused;
    if (reader.rows == 0) return kSectionNoRows;
    return reader.cut ? kSectionRowsCut : kSectionRowsRead;
}

int Import_Control_Word_Section(double *values, int *rows, int n, int stride, int maxRows, char *names,
                                int nameSize, int letter) {
    std::FILE *file = Open_File_Name_Sheet(0);
    if (!file) return kImportCancelled;
    // Line numbers are counted from where the reading starts, so it has to start at the top for
    // the message below to name the right line.
    std::rewind(file);
    // Multiplied in long long and capped, because the product of two ints may exceed what the
    // reader's int capacity can hold.
    const long long capacity = std::min<long long>(static_cast<long long>(n) * maxRows, INT_MAX);
    // Stays 0 when the reader turns its arguments down without setting the count.
    int read = 0;
    const int result = Read_Control_Word_Section(file, values, n, stride, static_cast<int>(capacity), names,
                                                 nameSize, letter, &read);
    std::fclose(file);
    if (result == kSectionRowRefused) {
        // Rows ahead of the refused one may already have been stored in values; the count of 0 is
        // what tells the caller not to use them.
        if (rows) *rows = 0;
        char text[300];
        std::snprintf(text, sizeof text,
                      "Zeile %d der Datei (Zeile %d der Tabelle): \"%s\" ist keine gültige Zahl.\n"_cp
                      "Es wurden keine Werte eingelesen.",
                      lastRefusal.line, lastRefusal.row, lastRefusal.token);
        Show_Text(text);
        return result;
    }
    if (rows) *rows = read;
    if (result == kSectionRowsCut) {
        char text[200];
        std::snprintf(
            text, sizeof text, "%s%d%s", "Es konnten nur die ersten ", read,
            " Zeilen eingelesen werden.\nDie weiteren Zeilen der Datei wurden nicht übernommen."_cp);
        Show_Text(text);
    }
    return result;
}

namespace {

// The sheet itself; open turns the chosen name into the stream, so that a writer can open a
// replacement file instead of truncating the old one.
std::FILE *Run_File_Name_Sheet(int mode, const std::function<std::FILE *(const char *)> &open) {
    // Centres the sheet on the screen the first time only.
    if (!fileSheet.placed) {
        fileSheet.centreX = NPIXEL_X / 2;
        fileSheet.centreY = NPIXEL_Y / 2;
        fileSheet.placed = true;
    }
    int x0 = fileSheet.centreX - 215, x1 = fileSheet.centreX + 215;
    int y0 = fileSheet.centreY - 62, y1 = fileSheet.centreY + 61;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // The frame check may change the corners, so the centre is worked out again from them. The
    // offsets 215 and 62 must match those used above, or the sheet would drift from call to call.
    fileSheet.centreX = x0 + 215;
    fileSheet.centreY = y0 + 62;

    const int buffering = pxBuff(-1);
    std::string title = Format_Short_Text("DATEI ÖFFNEN ZUM %s"_cp, mode ? "SCHREIBEN" : "LESEN");
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 1, title.c_str(), 5, 1);
    Draw_Funny_Text_to_PS(x0 + 11, y0 + 51,
                          "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", kDialogFont, 2);
    // The explorer button takes its face from the screen when its layout is
    // snapped, so the picture goes on first.
    pxDrawTransparentDIB("expl_but.bmp", x0 + 397, y0 + 61, x0 + 414, y0 + 78, 201, -1, -1, -1, -1);

    // The field edits a copy; an edit is taken over when the field reports it.
    char field[kFileNameMax + 1];
    Copy_String_Pad(field, fileSheet.name, kFileNameMax);
    Add_Text_to_PS(x0 + 12, y0 + 59, 45, field, kFileNameMax, 1, 14);
    // The numbers 14 to 17 given to the field and the buttons are the ones the switch below tests:
    // 14 the name, 15 cancel, 16 OK, 17 the explorer.
    const int cancel = Add_Single_Button_to_PS(x0 + 12, y0 + 95, 1, 15, nullptr, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x0 + 394, y0 + 95, 1, 16, nullptr, SYMBOLIC_OK_RASTER, 0);
    static const unsigned char blankRaster[19 * 3] = {}; // 21 x 19 pixels, 3 bytes a row
    const int explorer = Add_Single_Button_to_PS(x0 + 394, y0 + 59, 1, 17, nullptr, blankRaster, 0);
    Change_Action_State_PS(explorer, 0);
    Reset_Button_Frame(explorer);
    Snap_Colored_Layout_of_Single_Button(explorer);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    // Hands back the value returned by pxBuff(-1) before the sheet was drawn.
    pxBuff(buffering);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    std::FILE *file = nullptr;
    for (bool done = false; !done;) {
        switch (Edit_Prop_Sheet()) {
        case 14:
            Copy_String_Fill(fileSheet.name, field, sizeof fileSheet.name);
            break;
        case 17: {
            char chosen[kFileNameMax + 1] = "";
            InitKVOGetFileNameEx(mode ? 1 : 0, "Dateiname", fileSheet.dialogFolder.c_str(),
                                 "alle Dateien (*.*)", kFileNameMax + 1);
            if (KVOGetFileNameEx(chosen, sizeof chosen) && chosen[0]) {
                // The kept name and the field's copy are set together: OK opens the kept name,
                // while the sheet shows the field.
                Copy_String_Fill(fileSheet.name, chosen, sizeof fileSheet.name);
                Copy_String_Pad(field, fileSheet.name, kFileNameMax);
                const std::string name = chosen;
                const auto separator = name.find_last_of("\\/");
                // "C:\data\a.txt" leaves "C:\data\". A name without a separator leaves the folder
                // as it was.
                if (separator != std::string::npos) fileSheet.dialogFolder = name.substr(0, separator + 1);
            }
            break;
        }
        case 16:
            Trim_Trailing_Blanks(fileSheet.name);
            file = open(fileSheet.name);
            if (!file) PrintMessage("Die Datei: %s kann nicht geöffnet werden."_cp, fileSheet.name);
            // The sheet closes even if the file could not be opened; the caller then gets null, as
            // after a cancel.
            done = true;
            break;
        case 15:
            // A name already taken over from the field stays for the next call in spite of the
            // cancel.
            done = true;
            break;
        default:
            break;
        }
    }
    // Done after OK and cancel alike, so that the next call opens at the displaced place.
    fileSheet.centreX += dx;
    fileSheet.centreY += dy;
    Undefine_Prop_Sheet();
    return file;
}

} // namespace

std::FILE *Open_File_Name_Sheet(int mode) {
    // Writing with "w" empties an existing file as soon as it is opened. A writer that must keep
    // the old file until it is done passes its own opener to Run_File_Name_Sheet instead.
    return Run_File_Name_Sheet(mode, [mode](const char *name) {
        return mode ? Host_Fopen(name, "w") : Open_Bounded_Input_File(name, kBoundForceFile, "r");
    });
}

int Read_Control_Word_Columns(std::FILE *stream, double *x, double *y, double *z, int k, int *rows,
                              int maxRows, int letter) {
    if (k < 1 || k > 3 || !rows) return kSectionNoRows;
    // One table for all calls; each reading overwrites the one before.
    static double staging[kControlWordStaging];
    // A call that needs more than the staging table reads what fits, and
    // learns from the result that rows were dropped.
    const long long capacity =
        std::clamp<long long>(static_cast<long long>(k) * maxRows, 0, kControlWordStaging);
    // k is also the stride, so the rows lie without gaps. With k = 3 and maxRows = 20000 the
    // capacity is held to 30000 numbers, which is 10000 rows.
    const int result = Read_Control_Word_Section(stream, staging, k, k, static_cast<int>(capacity), nullptr,
                                                 0, letter, rows);
    // Only a reading without rows leaves the columns untouched; after a refusal the rows ahead of
    // it are still dealt out.
    if (result == kSectionNoRows) return result;
    double *targets[3] = {x, y, z};
    for (int r = 0; r < *rows; ++r)
        for (int j = 0; j < k; ++j)
            if (targets[j]) targets[j][r] = staging[r * k + j];
    return result;
}

int Write_Control_Word_Section(std::FILE *stream, const double *x, const double *y, const double *z, int k,
                               int rows, const char *name) {
    if (!stream || k < 1 || k > 3) return 0;
    const double *sources[3] = {x, y, z};
    // Checked before the first output, so a missing column leaves nothing half written. Without
    // rows the columns may be null, and only the control word and the empty line are written.
    for (int j = 0; j < k; ++j)
        if (rows > 0 && !sources[j]) return 0;
    // The first character of name becomes the section's letter when the file is read back.
    if (std::fprintf(stream, "#%s\n", name ? name : "") < 0) return 0;
    for (int r = 0; r < rows; ++r) {
        for (int j = 0; j < k; ++j)
            if (std::fprintf(stream, " %f", sources[j][r]) < 0) return 0;
        if (std::fputs("\n", stream) == EOF) return 0;
    }
    return std::fputs("\n", stream) == EOF ? 0 : 1;
}

int Write_Circular_Section_Template(double outerRadius, double holeRadius, double outerCover,
                                    double innerCover, int lineTies, int points) {
    // The old file stays until the template is complete.
    ReplacementFile replacement;
    // The opener starts the replacement only when the user confirms a name, so after a cancel
    // there is nothing to undo.
    std::FILE *file = Run_File_Name_Sheet(
        1, [&](const char *name) { return Begin_Replacement_File(&replacement, name, "w"); });
    if (!file) return 0;
    // The two lines with umlauts are in the ANSI code page, as the
    // spreadsheet users' editors expect (0xF6 is ö, 0xE4 is ä).
    std::fputs(
        "#Kommentar\n"
        " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile\n"
        " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
        " In den folgenden Zeilen k\xF6nnen bis zu 6 verschiedene Argumente folgen, die mittels eines "
        "Leerzeichens,\n"
        " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
        "chsten Steuerwort gelesen.\n"
        "\n",
        file);
    // The character behind '#' is what the reader goes by: B, then L or E, then A. The
    // explanations above stand under K and are skipped when another letter is asked for.
    std::fputs("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)\n", file);
    Write_Circle(file, outerRadius, points);
    std::fputs(lineTies ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                        : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)\n",
               file);
    // The reinforcement lies inside the outline: radius 50 with cover 4 gives 46.
    Write_Circle(file, outerRadius - outerCover, points);
    // A hole radius of 0.01 or less means a solid section, without hole or inner reinforcement.
    if (holeRadius > 0.01) {
        std::fputs("#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)\n", file);
        Write_Circle(file, holeRadius, points);
        std::fputs(lineTies ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)\n"
                            : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)\n",
                   file);
        // Here the cover is added, since the material lies outside the hole: radius 20 with cover
        // 4 gives 24.
        Write_Circle(file, holeRadius + innerCover, points);
    }
    return Commit_Replacement_File(&replacement) == 0 ? 1 : 0;
}

const char *Read_Padded_Line(std::FILE *stream, int size) {
    static char buffer[kControlWordLineMax + 1];
    buffer[0] = '\0';
    if (!stream) return buffer;
    const int limit = std::clamp(size, 0, kControlWordLineMax);
    int n = 0;
    int c;
    // The limit is tested first so that no character is taken and lost. With size 4, "ABCDEF"
    // gives "ABCD" and the next call "EF". The line break is consumed only when it is reached
    // within the limit.
    while (n < limit && (c = std::fgetc(stream)) != EOF && c != '\n')
        buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    // Takes off the CR of a CR LF file along with the blanks. An empty line and the end of the
    // file both come out as an empty string.
    while (n > 0 && (buffer[n - 1] == ' ' || buffer[n - 1] == '\r'))
        buffer[--n] = '\0';
    return buffer;
}

void Show_Read_Not_Possible() { Show_Text("Lesen z.Zt. nicht möglich"_cp); }

const ControlWordRefusal &Get_Control_Word_Refusal() { return lastRefusal; }

void Reset_Ascii_File_State() {
    fileSheet = FileSheetState{};
    lastRefusal = ControlWordRefusal{};
}
