// The corbel program as the host starts it:
//   kald_127 Bauteilkennung Icon-Id File-Id Pos-Id [-refresh]
// A refresh run never opens a window nor loads the window backend; the
// interactive run loads it and runs inside the host's window (without a
// display it says so and ends with 0).
#include <cstring>

#include "host/window_loader.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_main.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_pages.h"
#include "kaldo_ec2/konsole/dialog/dialog_127_start.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kaldo_ec2/konsole/report/report_127.h"

int main(int argc, char **argv) {
    corbelReportWriter = Run_Corbel_Report;
    interactiveRunner = Run_Interactive_Session;
    mainDialogRunner = Run_Main_Dialog;
    Install_Program_Hooks();
    Install_Main_Dialog_Pages();
    const bool refresh = argc > 5 && std::strcmp(argv[5], "-refresh") == 0;
    if (argc < 5 || refresh) return Run_Corbel_Program(argc, argv);
    return Host_Start_Window(argc, argv, Run_Corbel_Program);
}
