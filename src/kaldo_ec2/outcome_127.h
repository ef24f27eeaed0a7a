// The outcome of a designed value of the corbel layer. Inside the layer a
// value holds or has failed; the print lists, the dialog and the input file
// carry a failed value as the mark -1, and this is the one place that reads
// and writes that mark.
#pragma once

enum class Outcome { Holds, Failed };

// A failed value where it leaves the layer.
inline constexpr double kFailedMark = -1.0;

// Below this a stored value is the failed mark. A stored value is -1 or
// holds (at least -0.001); the margin keeps the mark apart from a value
// near zero whatever its rounding.
inline constexpr double kFailedBelow = -0.1;

inline constexpr Outcome Outcome_Of(double value) {
    return value < kFailedBelow ? Outcome::Failed : Outcome::Holds;
}
inline constexpr bool Is_Failed_Value(double value) { return Outcome_Of(value) == Outcome::Failed; }

// The value as the interfaces store it: the mark when it failed.
inline constexpr double Marked_Value(Outcome outcome, double value) {
    return outcome == Outcome::Failed ? kFailedMark : value;
}

// A designed value with its outcome, as the layer carries it until it is
// stored where the interfaces read it.
struct CheckedValue {
    double value = 0.0;
    Outcome outcome = Outcome::Holds;
};

inline constexpr CheckedValue Failed_Value() { return CheckedValue{0.0, Outcome::Failed}; }
inline constexpr bool Is_Failed(const CheckedValue &v) { return v.outcome == Outcome::Failed; }
inline constexpr double Marked_Value(const CheckedValue &v) { return Marked_Value(v.outcome, v.value); }
