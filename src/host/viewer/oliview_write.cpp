// Writing the page of a print list beside it, and finding the component's
// plot files there. The page is written to a temporary file in the same
// folder and renamed over an older page only when complete.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "host/base/paths.h"
#include "host/base/replacement.h"
#include "host/viewer/oliview.h"

namespace {

std::string lastPagePath;

// fread returns 0 both at the end of the file and on a read error, and ferror tells them apart.
// After a read error bytes keeps what was read so far.
bool Read_All(const std::string &path, std::string &bytes) {
    std::FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    bytes.clear();
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

std::string Lower(std::string s) {
    for (char &c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Base_Name(const std::string &path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

const std::string &Last_Oli_Page_Path() { return lastPagePath; }
void Set_Last_Oli_Page_Path(const std::string &path) { lastPagePath = path; }

// Returns 0 when the page is in place and 1 when the print list can't be read or the page can't be
// written; pagePath is set only on success.
int Write_Oli_Page(const char *printListPath, const std::vector<std::string> &plotPaths, int printStyles,
                   std::string *pagePath) {
    if (!printListPath || !*printListPath) return 1;
    const std::string listPath = Map_Host_Path(printListPath);
    std::string bytes;
    if (!Read_All(listPath, bytes)) return 1;
    OliViewDocument document;
    Read_Oli_View_Document(bytes, document);
    std::vector<OliPagePlot> plots;
    for (const std::string &p : plotPaths) {
        std::string plotBytes;
        OliPagePlot plot;
        plot.name = Base_Name(p);
        if (!Read_All(Map_Host_Path(p.c_str()), plotBytes)) {
            // The failure becomes a note in the document handed to the renderer, and the remaining
            // plots still follow.
            document.notes.push_back("Plot-Datei " + plot.name + " nicht lesbar");
            continue;
        }
        Read_Plot_View_Document(plotBytes, plot.plot);
        plots.push_back(std::move(plot));
    }
    const std::string page = Render_Oli_Page(document, plots, printStyles);

    const std::size_t slash = listPath.find_last_of('/');
    const std::size_t dot = listPath.rfind('.');
    // The dot counts only behind the last slash: /a.d/list has no extension and is its own stem,
    // while /a.d/list.txt gives /a.d/list.
    const std::string stem = dot != std::string::npos && (slash == std::string::npos || dot > slash)
                                 ? listPath.substr(0, dot)
                                 : listPath;
    std::string out = stem + (printStyles ? "_print.html" : ".html");
    // With printStyles 0, a list named k.html has the stem k and would give k.html again; it
    // becomes k.html.html.
    if (out == listPath) out = listPath + ".html"; // never over the print list itself
    if (Replace_File_Contents(out, page.data(), page.size()) != 0) return 1;
    if (pagePath) *pagePath = out;
    return 0;
}

// Ignores case when matching but returns the names as spelled on disk. A null path, a null or
// empty prefix, or a folder that can't be opened gives an empty list.
std::vector<std::string> Find_Oli_Plot_Files(const char *printListPath, const char *prefix) {
    std::vector<std::string> found;
    if (!printListPath || !prefix || !*prefix) return found;
    const std::string listPath = Map_Host_Path(printListPath);
    const std::size_t slash = listPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : listPath.substr(0, slash);
    const std::string want = Lower(Base_Name(prefix));
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const std::string name = it->path().filename().string();
        const std::string low = Lower(name);
        // Prefix, four digits and .spf make the prefix length plus 8: k1 wants 10 characters, such
        // as K10001.SPF. This test also keeps the digit loop below inside the string.
        if (low.size() != want.size() + 8 || low.compare(0, want.size(), want) != 0) continue;
        if (low.compare(low.size() - 4, 4, ".spf") != 0) continue;
        bool digits = true;
        for (std::size_t i = want.size(); i < want.size() + 4; ++i)
            digits = digits && std::isdigit(static_cast<unsigned char>(low[i]));
        if (digits) found.push_back(slash == std::string::npos ? name : folder + "/" + name);
    }
    // The directory gives no fixed order. With four digits each, text order is number order for
    // names spelled in the same case.
    std::sort(found.begin(), found.end());
    return found;
}

// Returns 1 on success and 0 on failure, the reverse of Write_Oli_Page. A failure leaves the last
// page path as it was.
int Show_Oli_Page(const char *prefix, const char *path, int printStyles) {
    std::string page;
    if (Write_Oli_Page(path, Find_Oli_Plot_Files(path, prefix), printStyles, &page) != 0) {
        std::fprintf(stderr, "Druckliste %s: keine Seite geschrieben\n", path ? path : "");
        return 0;
    }
    lastPagePath = page;
    std::printf("%s: %s\n", printStyles ? "Druckseite" : "Druckliste", page.c_str());
    std::fflush(stdout);
    return 1;
}
