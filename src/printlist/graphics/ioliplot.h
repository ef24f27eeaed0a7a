// The graphics of the print list and the plot file (module ioliplot): one
// header for callers that draw, gathering the block and records, the plot
// file, texts, straight and round primitives, the colour table with its
// coloured primitives, dimension lines and the arrow symbols.
#pragma once

#include "printlist/graphics/colour_table.h"
#include "printlist/graphics/dimension.h"
#include "printlist/graphics/dimension_arrows.h"
#include "printlist/graphics/graphic_arcs.h"
#include "printlist/graphics/graphic_block.h"
#include "printlist/graphics/graphic_lines.h"
#include "printlist/graphics/graphic_text.h"
#include "printlist/graphics/plot_file.h"
