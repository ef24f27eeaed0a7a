// Print-list viewer and printer of the stand-in.
//
// The host's viewer does not exist here, so a print list is read back as the
// writers of the print list and the print-layout records (host/printlayout.h)
// produce it and rendered as one self-contained XHTML5 page: running text
// with its mark-up, table blocks, and every graphic block as inline SVG; a
// plot file (*TABLES, *ENTITIES, *EOI) becomes SVG as well. The page holds
// no script and loads nothing. Reading never fails: what the reader does not
// know is skipped and listed in notes at the end of the page.
//
// Texts stay code page 850 in the records below; the page is UTF-8.
#pragma once

#include <string>
#include <vector>

// One paragraph of a "#SHOWPARA" block with its format record.
struct OliViewParagraph {
    unsigned flags = 0; // the format record's flags word
    int type = 4;
    double spaceBefore = 0, leftIndent = 0, rightIndent = 0, firstLineIndent = 0; // cm
    double scale = 1.0;
    bool hasTabs = false, regularTabs = false;
    std::vector<double> tabPositions; // one entry, the spacing, for regular stops
    std::vector<int> tabCodes;        // measure code of each: 1 cm, 2 tenths of an inch
    std::vector<std::string> lines;   // without their leading blank
    unsigned endFlags = 0;            // the end record written after the text
    double spaceAfter = 0;            // cm, from an end record with 0x1000
};

// A "#SHOWTABLE" block.
struct OliViewTable {
    int titleCounts[3] = {0, 0, 0};
    std::vector<std::string> titles; // all title lines in order, without their blank
    bool titlesOnly = false;         // the old form ended by " 0 0 0 0"
    int headerLines = 0, unitLines = 0;
    std::vector<double> columns;   // column positions in characters
    std::vector<std::string> body; // without their leading blank
};

// One record of a graphic block: the code, its numbers and its text (between
// the guillemets, or the rest of the line for the symbol record 27).
struct OliViewRecord {
    int code = 0;
    std::vector<double> values;
    std::string text;
    bool hasText = false;
    std::vector<unsigned char> embedded; // bytes of an embedded picture
};

// A "#SHOWGRAFIC" block: title lines, the window in cm as written
// (x1 x2 y1 y2) and the records.
struct OliViewGraphic {
    std::vector<std::string> titles;
    int kind = -1; // -1 drawing; other values picture blocks
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::vector<OliViewRecord> records;
    bool ended = false; // the end line was read
};

// A "#SHOWXYPLOT" block: a curve of straight segments over the x range
// xFrom..xTo and the y range yMin..yMax in a frame of width x height cm, with
// its title lines and legend lines (the legend's three counts as written).
struct OliViewXYPlot {
    struct Segment {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    };
    std::vector<std::string> titles;
    int legendCounts[3] = {0, 0, 0};
    std::vector<std::string> legend; // all legend lines in order, without their blank
    double width = 0, height = 0;
    double xFrom = 0, xTo = 0, yMin = 0, yMax = 0;
    std::vector<Segment> segments;
};

// A print-layout record "#OLI name arguments".
struct OliViewLayout {
    std::string name;
    std::vector<double> numbers;
    std::string text;
    bool hasText = false;
};

struct OliViewItem {
    enum Kind { Contents, NewPage, Paragraphs, Table, Graphic, Layout, Stray, XYPlot };
    Kind kind = Stray;
    int line = 0;                             // where the item starts in the file, from 1
    std::string text;                         // Contents: the entry; Stray: the line
    std::vector<OliViewParagraph> paragraphs; // Paragraphs
    OliViewTable table;                       // Table
    OliViewGraphic graphic;                   // Graphic
    OliViewLayout layout;                     // Layout
    OliViewXYPlot xyPlot;                     // XYPlot
};

struct OliViewDocument {
    std::vector<OliViewItem> items;
    std::vector<std::string> notes; // what was skipped, in German, code page 850
};

// Reads print-list bytes; every line ends with "\n" (a "\r" before it is dropped).
void Read_Oli_View_Document(const std::string &bytes, OliViewDocument &document);
// The block keywords the reader has a reader for, in the order it tries them.
std::vector<std::string> Oli_View_Block_Keywords();

// A plot file: the tables the drawing needs and its entities.
struct PlotViewEdge {
    double x = 0, y = 0, radius = 0; // start point; radius 0 for a straight edge
};
struct PlotViewEntity {
    enum Kind { Line, Area, Text, OpenGroup, CloseGroup };
    Kind kind = Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // line ends, text point
    int pen = 0, lineType = 0, filling = 0, font = 0, alignment = 7;
    double angle = 0;                             // degrees
    std::vector<std::vector<PlotViewEdge>> rings; // outline first, then the holes
    std::string text;
};
struct PlotViewPen {
    double width = 0.18; // mm on paper
    int colour = 0;
};
struct PlotViewFilling {
    double angle = 0, spacing = 1.0; // degrees, mm on paper
    int hatchLines = 1, pen = 0;
};
struct PlotViewDocument {
    std::string title;
    double width = 0, height = 0;          // plot size
    std::vector<std::vector<int>> colours; // index 1.. : r g b
    std::vector<PlotViewPen> pens;
    std::vector<std::vector<double>> lineTypes; // dash lengths, mm on paper
    std::vector<double> fontHeights;            // mm on paper
    std::vector<PlotViewFilling> fillings;
    double scaleDenominator = 0, originX = 0, originY = 0;
    std::vector<PlotViewEntity> entities;
    bool ended = false; // "*EOI" was read
    std::vector<std::string> notes;
};

void Read_Plot_View_Document(const std::string &bytes, PlotViewDocument &document);

// Page building blocks (UTF-8 XHTML fragments).
// A code-page-850 text for the page: the print font's technical signs as
// their characters, everything else through To_Utf8, XML-escaped.
std::string Oli_View_Text(const std::string &cp850);
// One graphic block as an <svg> element in page cm; what it cannot draw is
// added to notes (when given).
std::string Render_Oli_Graphic_Svg(const OliViewGraphic &graphic, std::vector<std::string> *notes);
// An XY-plot block as an <svg> element of its frame size in page cm, drawn
// with the graphic block's records: frame, zero lines, range labels, curve.
std::string Render_Oli_XY_Plot_Svg(const OliViewXYPlot &plot);
// A plot file as an <svg> element of its plot size; idPrefix keeps the ids
// of its fill patterns unique on the page.
std::string Render_Plot_Svg(const PlotViewDocument &plot, const std::string &idPrefix,
                            std::vector<std::string> *notes);

struct OliPagePlot {
    std::string name; // shown above the drawing (code page 850)
    PlotViewDocument plot;
};
// The whole page; printStyles selects A4 print styles with page breaks at
// the print list's forced page breaks.
std::string Render_Oli_Page(const OliViewDocument &document, const std::vector<OliPagePlot> &plots,
                            int printStyles);

// Reads the print list at path (through the host's path mapping), renders
// it with the plot files named, and writes the page beside it as
// "<name>.html" (or "<name>_print.html" with printStyles) through a
// temporary file. 0 on success with pagePath set, 1 when the print list
// cannot be read or the page cannot be written.
int Write_Oli_Page(const char *printListPath, const std::vector<std::string> &plotPaths, int printStyles,
                   std::string *pagePath);
// The page written last by the stand-in's viewer or printer ("" before).
const std::string &Last_Oli_Page_Path();
void Set_Last_Oli_Page_Path(const std::string &path);
// The plot files of the component beside the print list: prefix followed by
// four digits and ".SPF", any case.
std::vector<std::string> Find_Oli_Plot_Files(const char *printListPath, const char *prefix);

// The viewer (printStyles 0) and the printer (1) of the stand-in: writes the
// page of the print list with the component's plot files and prints its
// path on the console. 1 when the page was written, else 0 (with a message).
int Show_Oli_Page(const char *prefix, const char *path, int printStyles);

// Strict well-formedness of an XML text (the page is XHTML5): 1 when well
// formed, else 0 with a reason.
int Check_Xml_Well_Formed(const std::string &text, std::string *reason);
