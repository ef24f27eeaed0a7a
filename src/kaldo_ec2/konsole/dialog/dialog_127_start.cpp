/*
 * Run_Interactive_Session drives the start: it installs the hooks, leaves early without a display
 * or a runner, and only then starts the host, registers the close function and the help file and
 * hands control to mainDialogRunner. That pointer stays null until another module sets it. The
 * runner's result becomes the exit status unless a close request was accepted.
 */
#include "kaldo_ec2/konsole/dialog/dialog_127_start.h"

#include <cstdio>
#include <string>

#include "dialog/messages/message_output.h"
#include "dialog/screen_palette.h"
#include "foundation/forceimport.h"
#include "foundation/ovan.h"
#include "foundation/session.h"
#include "host/env.h"
#include "host/events.h"
#include "host/pixels.h"
#include "host/sheets/sheets.h"
#include "kaldo_ec2/konsole/dialog/dialog_127.h"
#include "kaldo_ec2/konsole/report/frame_127.h"
#include "kvolib/kvoexport.h"
#include "nad/nad_legacy.h"
#include "printlist/graphics/colour_table.h"

MainDialogRunner mainDialogRunner = nullptr;

void Install_Program_Hooks() {
    Set_Export_Object_Hooks(Read_Export_Object, Free_Export_Object);
    Set_Palette_Host_Colour_Hook(Set_Screen_Host_Colour);
    Set_Call_Sometimes_Hand_Over(Set_CallSometimesFunc_to_PS);
    Install_Message_Hooks();
}

void Start_Dialog_Host() {
    Init_Grafik_Mode();
    Init_Prop_Sheets();
    Set_Position_Frame_Title();
    WHITE_CI = Nearest_Color_Index(255, 255, 255);
    // Pixels count from 0, so the last one is NPIXEL_X - 1: a width of 800 gives 0 to 799.
    Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Init_Mouse_Position(NPIXEL_X / 2, NPIXEL_Y / 2);
    Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
    Init_Annex_Library();
}

void Set_Position_Frame_Title() {
    const std::string title = std::string("Position ") + positionHeader.number + ": " + positionHeader.title;
    KVOSetFrameTitle(title.c_str());
}

int Run_Interactive_Session() {
    Install_Program_Hooks();
    // This refusal and the next both return 0, so a caller learns of them from stderr and not from
    // the exit status. The hooks are already installed by then, the host is not yet started.
    if (!Display_Is_Set()) {
        std::fprintf(stderr, "kald_127: no display to open the dialog on (DISPLAY is not set); "
                             "start with -refresh to write the print list alone\n");
        return 0;
    }
    if (!mainDialogRunner) {
        std::fprintf(stderr, "kald_127: this build has no main dialog; start with -refresh\n");
        return 0;
    }
    Start_Dialog_Host();
    KVOSetCloseFct(Ask_Close_Request);
    Init_Helpview(CurOb_Privat_Datapath(), "KALD_127.HLP");
    const int status = mainDialogRunner();
    // An accepted close request ends the program without saving.
    return dialogState.closeRequestAccepted ? 0 : status;
}
