// Pictures of the main dialog's three register sheets on a position, taken
// from the host's window (run it with QT_QPA_PLATFORM=offscreen):
//   dialog_pictures Bauteilkennung File-Id OUT-PREFIX
// writes OUT-PREFIX1.png .. OUT-PREFIX3.png. The environment is the one the
// host gives the program (EXEC, TEMP, KVO_PRIVATE_DATAPATH).
#include <cstdio>
#include <string>

#include "foundation/files.h"
#include "foundation/session.h"
#include "foundation/stdio_table.h"
#include "host/env.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "host/window/window.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_start.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"
#include "nad/nad_legacy.h"

namespace {

int Take_Pictures(int argc, char **argv) {
    if (argc < 4) return 2;
    int number = 0;
    std::sscanf(argv[2], "%d", &number);
    if (!Set_Data_File_Prefix(argv[1]) || Build_Position_File_Names(argv[1], number, 1)) return 2;
    Load_Position_Header(componentId);
    const char *dataPath = CurOb_Privat_Datapath();
    std::snprintf(privateDataPath, sizeof privateDataPath, "%s", dataPath ? dataPath : "");
    Register_Stdio_Table();
    Init_RFont();
    Install_Program_Hooks();
    Start_Dialog_Host();
    Open_Main_Dialog_Sheet();
    int failed = 0;
    for (int sheet = 1; sheet <= 3; ++sheet) {
        Show_Main_Dialog_Page(sheet);
        pxFlsh();
        const std::string path = std::string(argv[3]) + std::to_string(sheet) + ".png";
        if (!kvo::host::window::Grab_Window_Png(path)) {
            std::fprintf(stderr, "dialog_pictures: %s not written\n", path.c_str());
            failed = 1;
        } else {
            std::printf("%s\n", path.c_str());
        }
    }
    return failed;
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s Bauteilkennung File-Id OUT-PREFIX\n", argv[0]);
        return 2;
    }
    corbelReportWriter = Run_Corbel_Report;
    Install_Main_Dialog_Pages();
    return Host_Start_Interactive(argc, argv, Take_Pictures);
}
