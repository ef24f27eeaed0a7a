// The stand-in's annex editor tool, started by the annex selection sheet as
// "Tirolex" in the EXEC folder with its own path and the annex name.
//
//   Tirolex <annex name>
#include "nad/nad_page_editor.h"

int main(int argc, char **argv) { return Run_Annex_Editor(argc, argv); }
