// Renders a print list given by path as a page beside it, the way the
// host's viewer (or, with --print, its printer) of the stand-in does.
//
//   oliview [--print] list.OLI [plot.SPF ...]
//
// Without plot files named, the plot files of the component beside the list
// (its name up to the file number, four digits, ".SPF") are taken.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "host/viewer/oliview.h"

int main(int argc, char **argv) {
    int printStyles = 0;
    const char *list = nullptr;
    std::vector<std::string> plots;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--print") == 0)
            printStyles = 1;
        else if (!list)
            list = argv[i];
        else
            plots.emplace_back(argv[i]);
    }
    if (!list) {
        std::fprintf(stderr, "usage: %s [--print] list.OLI [plot.SPF ...]\n", argv[0]);
        return 2;
    }
    if (plots.empty()) {
        // The print list is "<component>_NN.OLI"; its plot files "<component>NNNN.SPF".
        std::string name = list;
        const std::size_t slash = name.find_last_of("/\\");
        if (slash != std::string::npos) name = name.substr(slash + 1);
        const std::size_t cut = name.rfind('_');
        if (cut != std::string::npos && cut > 0)
            plots = Find_Oli_Plot_Files(list, name.substr(0, cut).c_str());
    }
    std::string page;
    if (Write_Oli_Page(list, plots, printStyles, &page) != 0) {
        std::fprintf(stderr, "%s: cannot read the print list or write its page\n", list);
        return 1;
    }
    std::printf("%s\n", page.c_str());
    return 0;
}
