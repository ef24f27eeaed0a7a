// The graphics of the print list and the plot file (module ioliplot): one
// header for callers that draw, gathering the block and records, the plot
// file, texts, straight and round primitives, the colour table with its
// coloured primitives, dimension lines, the arrow symbols, the drawing
// symbols and diagrams, the scale choice and the fill-pattern sheet.
#pragma once

#include "printlist/graphics/axis_symbols.h"
#include "printlist/graphics/bar_labels.h"
#include "printlist/graphics/colour_table.h"
#include "printlist/graphics/dimension.h"
#include "printlist/graphics/dimension_arrows.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/load_symbols.h"
#include "printlist/graphics/member_diagram.h"
#include "printlist/graphics/plot_file.h"
#include "printlist/graphics/scale_choice.h"
#include "printlist/graphics/support_symbols.h"
#include "printlist/graphics/typed_symbols.h"
#include "printlist/graphics/value_diagram.h"
#include "printlist/graphics/xy_diagram.h"
