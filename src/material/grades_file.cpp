// The grade records in the versioned data file: one line each, the structure
// version before the fields; the strains of the nonlinear law are not stored.
#include "material/grades.h"

#include "foundation/datafile.h"

#include <cctype>
#include <cmath>

namespace {

// A record written before structure versions existed begins with its name;
// a version line begins with a digit.
int Push_Record_Version(char *name, std::size_t size, double current, double *version, bool *pushed) {
    *pushed = false;
    // The first field can be a name or a version, so the position is kept for stepping back after
    // the look at it.
    const long start = Tell_Data_Read_Position();
    if (Read_Versioned_Field(name, 't', 0.0, 0.0, size) != 0) return 1;
    // The cast is needed because isdigit is undefined for negative char values, which letters
    // beyond ASCII can have.
    if (!std::isdigit(static_cast<unsigned char>(name[0]))) {
        *version = 0.0;
        return 0;
    }
    // Rewinds so that the version is parsed as a version. A failure here leaves pushed false, and
    // the caller then has nothing to pop.
    if (Seek_Data_Read_Position(start) != 0 || Push_Structure_Version(current) != 0) return 1;
    *pushed = true;
    *version = Get_Current_Data_Version();
    // Replaces the version text in name with the real name. On failure pushed is already true, so
    // the caller still has to pop.
    return Read_Versioned_Field(name, 't', 0.0, 0.0, size) != 0 ? 1 : 0;
}

// A field introduced in version since: read when the record has it, else the default.
int Read_Field(double version, void *destination, int type, double since, double defaultValue) {
    // With version 1.1, a field since 1.2 takes its default and one since 1.1 is read. Version 0
    // still reads the fields marked since 0.
    if (version >= 0.0 && since > version) {
        // Any type other than 'i' is stored as a double, so this path cannot supply a text
        // default.
        if (type == 'i')
            *static_cast<int *>(destination) = static_cast<int>(defaultValue);
        else
            *static_cast<double *>(destination) = defaultValue;
        return 0;
    }
    return Read_Versioned_Field(destination, type, since, defaultValue);
}

int Read_Concrete_Fields(ConcreteGradeRecord *r, double version) {
    // Takes up a column that the line contains but the record does not; dropping it would shift
    // every later field.
    double placeholder = 0.0;
    // The chain reads in file order and stops at the first error, so its order must match the
    // writer's.
    if (Read_Field(version, &r->fck, 'd', 0, 0) || Read_Field(version, &r->alpha, 'd', 0, 0) ||
        Read_Field(version, &r->epsC2, 'd', 0, 0) || Read_Field(version, &r->epsC2u, 'd', 0, 0) ||
        Read_Field(version, &r->exponent, 'd', 0, 0) || Read_Field(version, &r->lightweight, 'i', 0, 0) ||
        Read_Field(version, &r->density, 'd', 0, 0) || Read_Field(version, &placeholder, 'd', 0, 0) ||
        Read_Field(version, &r->kind, 'i', 1.2, 1))
        return 1;
    // Replaces whatever density the file holds for normal-weight concrete.
    if (!r->lightweight) r->density = 2200.0;
    // Records before version 1.1 hold no modulus: the DIN 1045-1 value of the strength.
    double modulus = Get_Ecm_DIN1045_1(r->fck);
    if (r->lightweight) modulus *= (r->density / 2200.0) * (r->density / 2200.0);
    // Comes last because the default modulus needs the strength, lightweight flag and density read
    // before it.
    return Read_Field(version, &r->modulus, 'd', 1.1, modulus);
}

} // namespace

// Leaves epsC1 and epsC1u as the caller had them. An error part-way leaves the fields read so far
// overwritten.
int Read_Concrete_Grade_Record(ConcreteGradeRecord *r) {
    if (!r) return 1;
    double version = 0.0;
    bool pushed = false;
    if (Push_Record_Version(r->name, sizeof r->name, kConcreteGradeRecordVersion, &version, &pushed) != 0) {
        // Failure after a successful push must still pop, or later records would be read under
        // this record's version.
        if (pushed) Pop_Structure_Version();
        return 1;
    }
    const int result = Read_Concrete_Fields(r, version);
    if (pushed) Pop_Structure_Version();
    return result;
}

int Write_Concrete_Grade_Record(const ConcreteGradeRecord *r) {
    if (!r) return 1;
    const double placeholder = 0.0;
    // Stops at the first failing write, so an error can leave an incomplete line. A new field
    // belongs at the end, with a raised record version and a matching read.
    const bool failed = Write_Structure_Version(kConcreteGradeRecordVersion) ||
                        Write_Typed_Field(r->name, 't') || Write_Typed_Field(&r->fck, 'd') ||
                        Write_Typed_Field(&r->alpha, 'd') || Write_Typed_Field(&r->epsC2, 'd') ||
                        Write_Typed_Field(&r->epsC2u, 'd') || Write_Typed_Field(&r->exponent, 'd') ||
                        Write_Typed_Field(&r->lightweight, 'i') || Write_Typed_Field(&r->density, 'd') ||
                        Write_Typed_Field(&placeholder, 'd') || Write_Typed_Field(&r->kind, 'i') ||
                        Write_Typed_Field(&r->modulus, 'd') || End_Data_Line();
    return failed ? 1 : 0;
}

// Same sequence as for concrete: version, name, fields, then the pop on every path that pushed.
int Read_Steel_Grade_Record(SteelGradeRecord *r) {
    if (!r) return 1;
    double version = 0.0;
    bool pushed = false;
    if (Push_Record_Version(r->name, sizeof r->name, kSteelGradeRecordVersion, &version, &pushed) != 0) {
        if (pushed) Pop_Structure_Version();
        return 1;
    }
    double placeholder = 0.0;
    // All fields date from version 0, so a record without a version line is read in full as well.
    const int result = Read_Field(version, &r->fyk, 'd', 0, 0) || Read_Field(version, &r->ftk, 'd', 0, 0) ||
                               Read_Field(version, &r->epsUk, 'd', 0, 0) ||
                               Read_Field(version, &r->es, 'd', 0, 0) ||
                               Read_Field(version, &placeholder, 'd', 0, 0)
                           ? 1
                           : 0;
    if (pushed) Pop_Structure_Version();
    return result;
}

int Write_Steel_Grade_Record(const SteelGradeRecord *r) {
    if (!r) return 1;
    // Fills the column that the reader discards.
    const double placeholder = 0.0;
    const bool failed = Write_Structure_Version(kSteelGradeRecordVersion) ||
                        Write_Typed_Field(r->name, 't') || Write_Typed_Field(&r->fyk, 'd') ||
                        Write_Typed_Field(&r->ftk, 'd') || Write_Typed_Field(&r->epsUk, 'd') ||
                        Write_Typed_Field(&r->es, 'd') || Write_Typed_Field(&placeholder, 'd') ||
                        End_Data_Line();
    return failed ? 1 : 0;
}
