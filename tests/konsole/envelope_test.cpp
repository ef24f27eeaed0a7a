// The result envelope: maxima, the smallest strut angle, the governing
// combination, and failed values that stick.
#include <gtest/gtest.h>

#include <vector>

#include "kaldo_ec2/konsole/engine/calc_127_envelope.h"
#include "kaldo_ec2/konsole/engine/model_127.h"

namespace {

// A model whose results array holds the given rows (not owned by the model).
struct EnvelopeModel {
    PositionModel m{};
    std::vector<LoadCaseResult> rows;
    explicit EnvelopeModel(std::vector<LoadCaseResult> r) : rows(std::move(r)) {
        m.designLoadCount = static_cast<int>(rows.size());
        m.results = rows.data();
    }
};

LoadCaseResult Row(double tie, double suspension, double inclined, double strut = 0.0) {
    LoadCaseResult r{};
    r.reqMainTie = tie;
    r.reqSuspension = suspension;
    r.reqInclined = inclined;
    r.supportStrutAngle = strut;
    const bool failed = tie < -0.01 || suspension < -0.01 || inclined < -0.01;
    r.reqTotal = failed ? -1.0 : tie + suspension + inclined;
    return r;
}

TEST(ResultEnvelope, OneCombinationGivesItsAreasAndTotal) {
    EnvelopeModel e({Row(3.2, 1.0, 0.0)});
    EXPECT_EQ(Build_Result_Envelope(&e.m), 1);
    EXPECT_DOUBLE_EQ(e.m.envMainTie, 3.2);
    EXPECT_DOUBLE_EQ(e.m.envSuspension, 1.0);
    EXPECT_DOUBLE_EQ(e.m.envTotal, 4.2);
    EXPECT_EQ(e.m.governingCase, 1);
    EXPECT_EQ(e.m.designFailed, 0);
    // The copies that the fatigue check raises later start equal.
    EXPECT_DOUBLE_EQ(e.m.finalMainTie, 3.2);
}

TEST(ResultEnvelope, GoverningCombinationByTotal) {
    struct Case {
        std::vector<double> ties; // A_s,h of each row, the total follows
        int governing;
        double total;
        int failed;
    };
    const Case cases[] = {
        {{4.0, 5.0, 5.0}, 2, 5.0, 0},   // a tie keeps the earlier row
        {{4.0, -1.0, 6.0}, 2, -1.0, 1}, // the first failed row governs for good
        {{6.0, 4.0}, 1, 6.0, 0},
    };
    for (const Case &c : cases) {
        std::vector<LoadCaseResult> rows;
        for (double t : c.ties)
            rows.push_back(Row(t, 0.0, 0.0));
        EnvelopeModel e(rows);
        EXPECT_EQ(Build_Result_Envelope(&e.m), c.failed ? 0 : 1);
        EXPECT_EQ(e.m.governingCase, c.governing);
        EXPECT_DOUBLE_EQ(e.m.envTotal, c.total);
        EXPECT_EQ(e.m.designFailed, c.failed);
    }
}

TEST(ResultEnvelope, FailedAreaSticksAndOthersStayMaxima) {
    std::vector<LoadCaseResult> rows = {Row(2.0, 1.0, 0.0), Row(-1.0, 3.0, 0.0), Row(9.0, 2.0, 0.0)};
    rows[0].bearingPressure = 12.5;
    rows[2].bearingPressure = 8.0;
    rows[1].nodeShift = 1.4;
    EnvelopeModel e(rows);
    EXPECT_EQ(Build_Result_Envelope(&e.m), 0);
    EXPECT_DOUBLE_EQ(e.m.envMainTie, -1.0);
    EXPECT_DOUBLE_EQ(e.m.envSuspension, 3.0);
    EXPECT_DOUBLE_EQ(e.m.envBearingPressure, 12.5);
    EXPECT_DOUBLE_EQ(e.m.envNodeShift, 1.4);
    EXPECT_DOUBLE_EQ(e.m.finalMainTie, -1.0);
}

TEST(ResultEnvelope, StrutAngleIsTheSmallestOfAllRows) {
    struct Case {
        std::vector<double> angles;
        double expected;
    };
    const Case cases[] = {
        {{38.2, 41.0}, 38.2},
        {{38.2, 0.0}, 0.0}, // a row without load holds 0 and takes part
        {{0.0, 0.0}, 0.0},  // column corbel: the engine writes no angle
    };
    for (const Case &c : cases) {
        std::vector<LoadCaseResult> rows;
        for (double a : c.angles)
            rows.push_back(Row(1.0, 0.0, 0.0, a));
        EnvelopeModel e(rows);
        Build_Result_Envelope(&e.m);
        EXPECT_DOUBLE_EQ(e.m.envStrutAngle, c.expected);
    }
    EnvelopeModel none({});
    EXPECT_EQ(Build_Result_Envelope(&none.m), 1);
    EXPECT_DOUBLE_EQ(none.m.envStrutAngle, 0.0);
    EXPECT_EQ(none.m.governingCase, -1);
}

} // namespace
