// The material library's readers of position-file blocks: the material
// record of a set (every layout version, with its annex block), the masonry
// file block, and the concrete and steel grade records of a versioned data file.
#include <cmath>
#include <cstdio>

#include "foundation/datafile.h"
#include "foundation/version.h"
#include "fuzz_support.h"
#include "material/grades.h"
#include "material/masonry.h"
#include "material/material_record.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    kvo::fuzz::Quiet_Host();
    kvo::fuzz::RuntimeTree::Get();

    if (std::FILE *f = kvo::fuzz::Stream_Of(data, size)) {
        MaterialSet set{};
        Init_Material_Set(&set);
        if (Read_Material_Set_Record(f, &set) == 0) {
            // A set the reader accepts has its three entries and an edition switch of 0 or 1.
            if (set.concreteCount != 1 || set.steelCount != 2 || !set.concretes || !set.steels)
                __builtin_trap();
            const int edition = Get_Norm_Edition_Switch();
            if (edition != 0 && edition != 1) __builtin_trap();
        }
        Free_Material_Set(&set);
        std::fclose(f);
    }
    if (std::FILE *f = kvo::fuzz::Stream_Of(data, size)) {
        MasonryRecord r;
        if (Read_Masonry_Record(f, &r) == 0 && r.fk == 0.0) __builtin_trap(); // a completed record has an f_k
        std::fclose(f);
    }
    if (std::FILE *f = kvo::fuzz::Stream_Of(data, size)) {
        Reset_Data_Version_Stack();
        if (Begin_Data_Read(f, 5.0) == 0) {
            ConcreteGradeRecord c{};
            Read_Concrete_Grade_Record(&c);
            if (c.name[sizeof c.name - 1] != '\0') __builtin_trap();
            SteelGradeRecord s{};
            Read_Steel_Grade_Record(&s);
            if (s.name[sizeof s.name - 1] != '\0') __builtin_trap();
        }
        Reset_Data_Version_Stack();
        std::fclose(f);
    }
    Reset_Active_Annex();
    Set_Norm_Edition_Switch(1);
    return 0;
}
