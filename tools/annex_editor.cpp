// The stand-in's annex editor tool, started by the annex selection sheet as
// "Tirolex" in the EXEC folder with its own path and the annex name.
//
//   Tirolex <annex name>
// It opens its sheet in a window of its own, as the program does.
#include "host/window/window.h"
#include "nad/nad_page_editor.h"

namespace {
int Run_Editor(int argc, char **argv) { return Run_Annex_Editor(argc, argv); }
} // namespace

int main(int argc, char **argv) { return Host_Start_Interactive(argc, argv, Run_Editor); }
