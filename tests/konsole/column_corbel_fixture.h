// A corbel at a column with the material set of the corbel design (one
// concrete, two steels) under a chosen shipped annex, for the tests of the
// column-corbel engine and its print.
#pragma once

#include "host/env.h"
#include "kaldo_ec2/konsole/engine/column_corbel.h"
#include "kaldo_ec2/konsole/engine/corbel_shared.h"
#include "material/stbmat.h"
#include "nad/nad_active.h"
#include "support/material/en_material_set.h"
#include "support/support.h"

#include <gtest/gtest.h>

#include <string>

namespace kvo::test {

inline constexpr int kC30 = 9;
inline constexpr int kC40 = 11;
inline constexpr int kB500A = 3;

class ColumnCorbelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char *data = KVOGetEnv("DATA");
        hadData = data != nullptr;
        if (data) keptData = data;
        KVOSetEnv("DATA", (Source_Dir() + "/data").c_str(), 1);
        Reset_Active_Annex();
        Reset_Material_Design_Overrides();
        Reset_Corbel_Shared_State();
        Init_Material_Set(&set);
        ASSERT_EQ(Alloc_Material_Set(&set, 1, 2), 0);
        Use_Annex("EC-Standardparameter", kC40);
        Clear_Column_Corbel_Input(&r);
    }
    void TearDown() override {
        Free_Material_Set(&set);
        Reset_Active_Annex();
        Reset_Corbel_Shared_State();
        KVOSetEnv("DATA", hadData ? keptData.c_str() : "", 1);
    }

    // The corbel design's material set: EN 1992-1-1, gamma_c 1.5, gamma_s
    // 1.15, B500A for both steels, the active annex copied in.
    void Use_Annex(const char *annex, int concreteClass) {
        Activate_Annex_By_Name(annex);
        ASSERT_EQ(Get_Active_Annex_NA_DE_Switch(), std::string(annex) == "Deutschland" ? 1 : 0);
        Fill_En_Material_Set(&set, concreteClass, kB500A);
        ASSERT_EQ(Derive_Material_Set(&set, 1), 0);
    }

    // b = 40, h_k = 50, d_1 = 5 (d = 45), l_k = 40 cm, plate 15 x 20 cm, a
    // direct load A at a = 20 cm.
    void Fill_Direct(int method, double A, double a) {
        Clear_Column_Corbel_Input(&r);
        r.loadTransfer = kColumnDirectLoad;
        r.methodType = method;
        r.methodName = Get_Column_Corbel_Method_Name(method);
        r.corbelLength = 40;
        r.input.corbelHeight = 50;
        r.input.corbelWidth = 40;
        r.input.tieAxisDistance = 5;
        r.input.bearingLength = 15;
        r.input.bearingWidth = 20;
        r.input.verticalForce = A;
        r.input.loadDistance = a;
        r.input.loadShare = 1.0;
        r.input.inclinedBarAngle = 45.0; // the position's default; only an indirect load uses it
        r.materialSet = &set;
    }

    // Runs the engine twice as the combination's design does: without and
    // with a message stream; returns the rows of the second run.
    std::string Design_With_Rows(int *result) {
        corbelNoteCount = 0;
        *result = Design_Column_Corbel(1, &r, nullptr);
        const int notes = corbelNoteCount;
        TempDir dir;
        const std::string path = dir.file("rows.txt");
        std::FILE *f = std::fopen(path.c_str(), "wb");
        corbelNoteCount = 0;
        const int second = Design_Column_Corbel(1, &r, f);
        std::fclose(f);
        EXPECT_EQ(second, *result);
        EXPECT_EQ(corbelNoteCount, notes);
        return Read_File(path);
    }

    MaterialSet set{};
    ColumnCorbelEngineInput r{};
    std::string keptData;
    bool hadData = false;
};

// f_yd of B500A, N/mm2.
inline constexpr double kFyd = 500.0 / 1.15;

} // namespace kvo::test
