// The design methods of the corbel program, one row each: the value the
// position stores, the method's type in the column-corbel and in the
// support-corbel engine, its printed name, its literature, whether the
// dialog offers it, how the data check treats it, and the steps by which
// both engines design it and both design prints write it. The engines, the
// prints, the protocol, the report's literature, the dialog's list and the
// data check read the method here and nowhere else; the steps themselves
// stay in their engine's and print's files.
#pragma once

#include <cstddef>

#include "kaldo_ec2/konsole/engine/model_127.h"
#include "kaldo_ec2/outcome_127.h"

namespace column_engine {
struct Engine;
struct Print;
} // namespace column_engine
namespace support_engine {
struct Engine;
struct Print;
} // namespace support_engine

// A step a row must name: it has no default, so a row that leaves it out
// does not compile, and an explicit null is refused as well.
template <class F> struct MethodStep {
    F *run;
    constexpr MethodStep(F *f) : run(f) {}
    MethodStep(std::nullptr_t) = delete;
};

// Steps of the column-corbel engine and its print, in the order they run.
struct ColumnMethodSteps {
    MethodStep<Outcome(column_engine::Engine &)> tie; // lever arm, Z_A, Z_H and A_s,h
    MethodStep<void(column_engine::Engine &)> stirrups;
    MethodStep<double(const column_engine::Engine &)> bearingLimit; // N/mm2
    MethodStep<void(const column_engine::Print &)> printStrut;      // the strut of a direct load
    MethodStep<void(const column_engine::Print &)>
        printShareStrut; // the strut of an indirect load's upper share
    MethodStep<void(const column_engine::Print &)> printShareTies; // after the upper share's tie
    MethodStep<void(const column_engine::Print &)> printStirrups;
    MethodStep<void(const column_engine::Print &)> printStrutWidth;
};

// Steps of the support-corbel engine and its print, in the order they run.
struct SupportMethodSteps {
    MethodStep<Outcome(support_engine::Engine &)> leverArm; // z_k
    MethodStep<void(support_engine::Engine &)> variant1;    // the whole load hung up: Z, A_s,h, Z_V, the node
    MethodStep<void(support_engine::Engine &)> variant2;    // a share hung up, the rest by inclined bars
    MethodStep<double(const support_engine::Engine &)> bearingLimit; // N/mm2
    MethodStep<void(support_engine::Engine &)> stirrups;
    MethodStep<void(support_engine::Engine &)> fieldAnchorage;
    MethodStep<void(const support_engine::Engine &)> slendernessNote;
    MethodStep<void(const support_engine::Print &)> printLeverArms;
    MethodStep<void(const support_engine::Print &)> printStrut;
    MethodStep<void(const support_engine::Print &)> printChecks;
    MethodStep<void(const support_engine::Print &)> printStirrups;
    MethodStep<void(const support_engine::Print &)> printFieldAnchorage;
};

// Two lines of the report's literature: authors and title, publication.
struct Reference {
    const char *title = nullptr; // null: no reference
    const char *publication = nullptr;
};

inline constexpr int kNoMethod = -1; // a type or stored value the method does not have

struct DesignMethodRow {
    int method;      // DesignMethod, the position's stored value; kNoMethod when no position chooses it
    int columnType;  // kColumn* of the column-corbel engine
    int supportType; // kSupport* of the support-corbel engine, kNoMethod when it has none
    const char *name;
    // Printed first, and apart, when the support-corbel engine designs.
    Reference supportReference;
    Reference references[2];
    bool offered;    // the dialog's list lets the engineer choose it
    bool outdated;   // "Verfahren nicht mehr Stand der Technik"
    bool oldGrades;  // shear stresses of the old concrete grades B 15 .. B 55
    bool beamCorbel; // the one method of a beam corbel
    // The stored value the data check leaves of this method.
    int checkedAs;
    ColumnMethodSteps column;
    const SupportMethodSteps *support; // null exactly when supportType is kNoMethod
};

// The row of a stored value, of a column type, of a support type; null for
// a value no row has.
const DesignMethodRow *Find_Design_Method(int designMethod);
const DesignMethodRow *Find_Column_Method(int columnType);
const DesignMethodRow *Find_Support_Method(int supportType);

// The method of a beam corbel, designed per metre run.
const DesignMethodRow &Beam_Corbel_Method();

// The rows in the order of the dialog's list (their stored values 0, 1, ...).
struct DesignMethodList {
    const DesignMethodRow *const *rows;
    int count;
};
DesignMethodList Get_Offered_Design_Methods();

// The name of a row, or the caller's text for a value no row has.
inline const char *Design_Method_Name(const DesignMethodRow *row, const char *unknown) {
    return row ? row->name : unknown;
}

// The stored value the data check leaves: a method's checkedAs; a value
// above every row becomes kMethodForUnknownValue, a negative one stays (the
// engines refuse it in their message table).
int Get_Checked_Design_Method(int designMethod);
inline constexpr int kMethodForUnknownValue = kMethodHeft430;

// True when the stored value is the method that takes the strut angle of
// the beam's shear design (the beam corbel's method, also for a single corbel).
bool Uses_Beam_Strut_Angle(int designMethod);
