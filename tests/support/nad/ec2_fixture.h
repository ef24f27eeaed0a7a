// Fixture of the concrete-position tests: the annex runtime tree with a
// chosen annex active, the print-list layers at their start, and helpers to
// capture what a writer puts into a stream.
#pragma once

#include <cstdio>
#include <string>

#include "nad/nad_active.h"
#include "printlist/headings.h"
#include "printlist/markup.h"
#include "printlist/paragraph.h"
#include "printlist/textlines.h"
#include "support/nad/annex_tree.h"
#include "support/nad/nad_test_util.h"

namespace kvo::ec2test {

class Ec2Test : public kvo::nadtest::AnnexTree {
  protected:
    void SetUp() override {
        AnnexTree::SetUp();
        Reset_Oli_Paragraph_Layer();
        Reset_Oli_Markup_State();
        Reset_Oli_Headings();
        Reset_Oli_Text_Lines();
    }
    void TearDown() override {
        Reset_Oli_Paragraph_Layer();
        AnnexTree::TearDown();
    }
    // "EC-Standardparameter" (the recommended values) or "Deutschland".
    static void Use_Annex(const char *name) { Activate_Annex_By_Name(name); }
    static void Use_Ec_Standard() { Use_Annex("EC-Standardparameter"); }
    static void Use_German_Annex() { Use_Annex("Deutschland"); }

    // The text a print writer produced, with the open paragraph closed.
    template <class Writer> static std::string Printed(Writer write) {
        return kvo::nadtest::Text_Written_By([&](std::FILE *f) {
            write(f);
            End_Oli_Text(f);
        });
    }
};

} // namespace kvo::ec2test
