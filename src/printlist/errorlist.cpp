/*
 * Keeps error messages as rows of a table block in a data file, then shows that file on a sheet or
 * copies it into another list. Open_Error_List writes the block head and Write_Error_List_Row adds
 * the rows; the end keyword comes only from Show_Error_List or the append functions. Two flags
 * make sure that the sheet's colours and placement are set up once and then reused.
 */
#include "printlist/errorlist.h"

#include "foundation/files.h"
#include "foundation/quoted.h"
#include "foundation/stdio_table.h"
#include "host/base/cp850.h"
#include "host/messages.h"
#include "host/pixels.h"
#include "host/printlayout.h"
#include "printlist/blocks.h"

namespace {

bool tableColoursSet = false;
bool placementSet = false;
int tableSheetPlacement[13] = {};

constexpr char kBlockTitles[] = "0 0 0\n0 0 -1 -1\n";

int Copy_Stream(std::FILE *destination, std::FILE *source) {
    // Besides going to the start, this is the positioning call that C requires between writing to
    // a stream and reading from it.
    std::rewind(source);
    char line[200];
    // A line longer than 199 characters is copied in several pieces. As fgets keeps the line
    // break, the pieces join up again unchanged.
    while (std::fgets(line, sizeof line, source))
        std::fputs(line, destination);
    Write_Oli_End_Of_Text(destination);
    return 0;
}

} // namespace

std::FILE *Open_Error_List(const char *suffix) {
    // The mode empties an earlier list of that suffix and lets the same stream be read back later
    // for showing or copying.
    std::FILE *stream = Open_Data_File(suffix, "w+");
    if (stream) Write_Oli_Table_Head(stream, kBlockTitles);
    return stream;
}

int Write_Error_List_Row(std::FILE *stream, int code, const char *text) {
    if (stream) std::fprintf(stream, " %s\n", text ? text : "");
    return code;
}

void Init_Oli_Table_Colours() {
    if (tableColoursSet) return;
    // Set before the colours are fetched, so a failed fetch is not tried again until the state is
    // reset.
    tableColoursSet = true;
    int colours[kOliTableColourCount];
    if (!getOLITableColours(colours)) return;
    // Only entries 0, 1 and 4 are replaced; the others go back as they were fetched.
    colours[0] = colours[1] = Nearest_Color_Index(240, 240, 240);
    colours[4] = BUTTON_CI;
    setOLITableColours(colours);
}

void Show_Error_List(std::FILE *stream) {
    if (!stream) return;
    // The end keyword has to follow the last row wherever the stream stands at the moment; the
    // rewind after it lets the reader start at the block head.
    std::fseek(stream, 0, SEEK_END);
    Write_Oli_End_Of_Text(stream);
    std::rewind(stream);
    if (!placementSet) {
        Init_Oli_Table_Colours();
        // Computed at the first showing and kept: with NPIXEL_X at 1920 the fourth entry is 1908
        // and the sixth 956. Later calls hand the same array to the sheet.
        const int placement[13] = {
            512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, 0, 0, 0,
            0,   0, 0};
        for (int i = 0; i < 13; ++i)
            tableSheetPlacement[i] = placement[i];
        placementSet = true;
    }
    OliTable *table = readOLITableFromFILE(stream);
    if (!table) return;
    OLITablePropSheet("Fehlermeldungen", 0, table, tableSheetPlacement);
    // Only the table read from the file is released; the stream stays open and remains the
    // caller's.
    deleteOLITable(table);
}

int Append_List_File(std::FILE *destination, std::FILE *source) {
    if (!destination || !source) return 1;
    return Copy_Stream(destination, source);
}

int Append_Check_Failed_Block(std::FILE *destination, std::FILE *source) {
    if (!destination) return 1;
    std::fputs(" ╬bDer Nachweis kann nicht geführt werden ==>╬r\n"_cp, destination);
    // Ends the message before the source follows, because Copy_Stream adds another end keyword for
    // the copied part.
    Write_Oli_End_Of_Text(destination);
    if (source) Copy_Stream(destination, source);
    return 0;
}

int Read_Quoted_Text_100(std::FILE *stream, char *buffer) {
    if (!stream || !buffer) return 1;
    // The leading blank skips white space, including the line break left by a previous text. At
    // least one character must stand between the marks, so an empty pair gives 1.
    return std::fscanf(stream, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Text(std::FILE *stream, const char *text) {
    if (!stream || !text) return 1;
    return std::fprintf(stream, "\xAE%s\xAF\n", text) < 0 ? -1 : 0;
}

void Show_Message(const char *text) {
    Init_Message();
    Fill_Message(text ? text : "");
    Draw_Message();
}

int Show_Read_Error() {
    Show_Message("Lesefehler !!!");
    return 101;
}
int Show_Write_Error() {
    Show_Message("Schreibfehler !!!");
    return 102;
}
int Show_Data_Error() {
    Show_Message("Datenfehler !!!");
    return 103;
}

int Register_Stdio_Table_2() { return Register_Stdio_Table(); }
void No_Operation() {}

void Reset_Error_List_State() {
    tableColoursSet = false;
    // The sheet placement is forgotten too, so the next Show_Error_List computes it from the
    // screen size of that time.
    placementSet = false;
}
