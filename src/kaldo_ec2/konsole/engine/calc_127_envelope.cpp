/*
 * Resets the envelope fields of the model and then folds the result rows into them in list order,
 * so a second call starts afresh. Eleven values take the maximum and the strut angle takes the
 * minimum, through two helpers that let a failed value in and do not let it out again. The total
 * is tracked apart from them because it also decides the governing combination. The three final
 * areas are copied last, from the finished envelope.
 */
#include "kaldo_ec2/konsole/engine/calc_127_envelope.h"

#include "kaldo_ec2/outcome_127.h"

namespace {

// A maximum that a failed source value replaces and that is never left once failed.
void Fold_Maximum(double *envelope, double source) {
    if (!Is_Failed_Value(*envelope) && (source > *envelope || Is_Failed_Value(source))) *envelope = source;
}

void Fold_Minimum(double *envelope, double source) {
    if (!Is_Failed_Value(*envelope) && (source < *envelope || Is_Failed_Value(source))) *envelope = source;
}

} // namespace

int Build_Result_Envelope(PositionModel *model) {
    if (!model) return 0;
    PositionModel &m = *model;
    double *const maxima[] = {&m.envMainTie,      &m.envSuspension,     &m.envInclined,
                              &m.envStirrupsVert, &m.envStirrupsHoriz,  &m.envFieldAnchorage,
                              &m.envTieAnchorage, &m.envStirrupsT3,     &m.envLeverZ3,
                              &m.envNodeShift,    &m.envBearingPressure};
    for (double *e : maxima)
        *e = 0.0;
    m.envTotal = 0.0;
    m.finalMainTie = m.finalStirrupsVert = m.finalStirrupsHoriz = 0.0;
    // Starts far above a real angle so that the first row replaces it; without rows it stays and
    // is turned into 0 after the loop.
    m.envStrutAngle = 1e10;
    m.designFailed = 0;
    m.governingCase = -1;
    int result = 1;

    for (int i = 0; m.results && i < m.designLoadCount; ++i) {
        const LoadCaseResult &r = m.results[i];
        const double sources[] = {r.reqMainTie,      r.reqSuspension,    r.reqInclined,
                                  r.reqStirrupsVert, r.reqStirrupsHoriz, r.reqFieldAnchorage,
                                  r.reqTieAnchorage, r.reqStirrupsT3,    r.leverZ3,
                                  r.nodeShift,       r.bearingPressure};
        bool failed = false;
        // maxima and sources are paired by position: a new field needs the same place in both
        // arrays and a higher count here.
        for (int k = 0; k < 11; ++k) {
            Fold_Maximum(maxima[k], sources[k]);
            if (Is_Failed_Value(*maxima[k])) failed = true;
        }
        Fold_Minimum(&m.envStrutAngle, r.supportStrutAngle);
        if (Is_Failed_Value(m.envStrutAngle)) failed = true;
        if (failed) {
            m.designFailed = 1;
            result = 0;
        }
        // Ties keep the earlier combination; a failed total governs for good.
        if (i == 0 ||
            (!Is_Failed_Value(m.envTotal) && (r.reqTotal > m.envTotal || Is_Failed_Value(r.reqTotal)))) {
            m.envTotal = r.reqTotal;
            // Counted from 1: totals of 3.0, 5.0 and 5.0 give case 2.
            m.governingCase = i + 1;
        }
    }
    if (static_cast<float>(m.envStrutAngle) > 1e9f) m.envStrutAngle = 0.0;

    m.finalMainTie = m.envMainTie;
    m.finalStirrupsVert = m.envStirrupsVert;
    m.finalStirrupsHoriz = m.envStirrupsHoriz;
    return result;
}
