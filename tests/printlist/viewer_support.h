// Fixture of the print-list viewer tests that write with the real writers:
// the text and graphics fixture, plus the reading of what was written.
#pragma once

#include <string>

#include "host/viewer/oliview.h"
#include "oli_support.h"

namespace kvo::test {

class ViewerTest : public OliTest {
  protected:
    // Reads the print list written to list_ so far (and empties the stream).
    OliViewDocument Read_Back() {
        OliViewDocument doc;
        Read_Oli_View_Document(Take(), doc);
        return doc;
    }
    // The items of one kind, in order.
    static std::vector<const OliViewItem *> Items(const OliViewDocument &doc, OliViewItem::Kind kind) {
        std::vector<const OliViewItem *> out;
        for (const OliViewItem &item : doc.items)
            if (item.kind == kind) out.push_back(&item);
        return out;
    }
    static std::string Well_Formed(const std::string &page) {
        std::string reason;
        return Check_Xml_Well_Formed(page, &reason) ? std::string("ok") : reason;
    }
};

} // namespace kvo::test
