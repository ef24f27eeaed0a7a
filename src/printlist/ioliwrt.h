// The print-list text writer: everything a report, an annex print or a
// dialog writes into a print list except the graphic blocks
// (printlist/graphics/). One header per concern; include the one you need,
// or this one for all of them.
#pragma once

#include "printlist/cells.h"
#include "printlist/errorlist.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/note_boxes.h"
#include "printlist/paragraph.h"
#include "printlist/picture.h"
#include "printlist/print_list.h"
#include "printlist/tab_lists.h"
#include "printlist/table_writer.h"
#include "printlist/textlines.h"
#include "printlist/wrapped.h"
