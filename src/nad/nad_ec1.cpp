// EC1 wind and snow tables: definitions, value entries per annex name and the
// NA-DE variant.
#include "nad/nad_ec1.h"

#include "foundation/files.h"
#include "foundation/memhooks.h"
#include "host/base/paths.h"
#include "host/env.h"
#include "nad/nad_scan.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

using kvo::nad::Read_Line;

namespace {

// Largest table the values files may describe; a definition beyond it is
// refused rather than allocated.
constexpr int kMaxTableCells = 100000;

// An unset variable gives an empty path, and callers test for that before they open anything. A
// set one gives, for instance, the directory, "\" and "NAD\WUSL-Tabs.def".
std::string Data_Path(const char *key, const char *file) {
    const char *dir = KVOGetEnv(key);
    if (dir == nullptr) return {};
    return std::string(dir) + "\\" + file;
}

// The copy belongs to the caller and is released with Free_Text.
char *Copy_Line(const char *line) {
    std::string text(line);
    if (!text.empty()) text.pop_back(); // the line end (or the last character of a cut line)
    return KVO_STRDUP(text.c_str());
}

// Takes the pointer by reference and leaves it null, so a second call does nothing and the field
// can be filled again.
void Free_Text(char *&text) {
    if (text != nullptr) KVO_FREE(text);
    text = nullptr;
}

void Free_One_Table(WindSnowTable *&table) {
    if (table == nullptr) return;
    Free_Text(table->title);
    Free_Text(table->subtitle);
    Free_Text(table->description);
    Free_Text(table->unit);
    if (table->values != nullptr) KVO_FREE(table->values);
    KVO_FREE(table);
    table = nullptr; // no dangling table for a later read
}

// Keeps the definition, that is title, unit, size and the memory of the values, so a later entry
// can fill the table again. The old numbers stay in place; loaded = 0 is what tells the writer and
// the comparison to pass over them.
void Empty_Table(WindSnowTable *table) {
    if (table == nullptr) return;
    Free_Text(table->description);
    table->loaded = 0;
}

} // namespace

// Returns the number of complete definitions. It must run before any values are read, because the
// values reader fills only tables that exist.
int Read_Wind_Snow_Table_Defs(AnnexRecordEC1 *ec1) {
    if (ec1 == nullptr) return 0;
    const std::string path = Data_Path("DATA", "NAD\\WUSL-Tabs.def");
    if (path.empty()) return 0;
    std::FILE *f = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "r");
    if (f == nullptr) return 0;
    // Only after the file is open: without it the record keeps the tables it had.
    Free_Wind_Snow_Tables(ec1);
    for (auto &v : ec1->tab99Values)
        v = 0;
    int defined = 0;
    char line[200];
    while (Read_Line(f, line, sizeof line)) {
        int n = 0;
        // The number counts from 1 and the array from 0, so #TAB3 goes to tables[2]. Numbers
        // outside 1 to 10 are skipped together with the lines that follow, as these do not start
        // with #TAB.
        if (std::strncmp(line, "#TAB", 4) != 0 || std::sscanf(line + 4, "%d", &n) != 1 || n < 1 || n > 10)
            continue;
        auto *table = static_cast<WindSnowTable *>(KVO_CALLOC(1, sizeof(WindSnowTable)));
        if (table == nullptr) break;
        // A table defined twice keeps its last definition.
        Free_One_Table(ec1->tables[n - 1]);
        // The record owns the table before it is filled. A break further down then leaks nothing:
        // the zeroed table has null texts and no cells, and Free_Wind_Snow_Tables releases it
        // later.
        ec1->tables[n - 1] = table;
        if (!Read_Line(f, line, sizeof line)) break;
        table->title = Copy_Line(line);
        if (!Read_Line(f, line, sizeof line)) break;
        table->subtitle = Copy_Line(line);
        int *l = table->layout;
        if (std::fscanf(f, "%d%d%d%d", &l[0], &l[1], &l[2], &l[3]) != 4) break;
        if (std::fscanf(f, "%d%d%d%d", &l[4], &l[5], &l[6], &l[7]) != 4) break;
        // The fifth and sixth numbers are stored as distances from the first two: 2 and 7 in the
        // file become 2 and 5.
        l[4] -= l[0];
        l[5] -= l[1];
        // The size counts only once the whole definition is read and its
        // values exist: a broken one keeps 0 x 0, so no reader touches values.
        int columns = 0, rows = 0;
        char unit[64];
        // The unit must be one word without blanks. The 63 leaves room in the buffer for the
        // closing zero.
        if (std::fscanf(f, "%d%d%63s", &columns, &rows, unit) != 3) break;
        table->unit = KVO_STRDUP(unit);
        if (columns < 0 || rows < 0 || columns * static_cast<long>(rows) > kMaxTableCells) break;
        // Rows without columns (or the other way round) are no cells, and the writer writes rows.
        if (columns == 0 || rows == 0) columns = rows = 0;
        const std::size_t cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        // At least one cell is requested, so null means that memory ran out and not that the table
        // is empty.
        table->values = static_cast<double *>(KVO_CALLOC(cells > 0 ? cells : 1, sizeof(double)));
        if (table->values == nullptr) break;
        table->columns = columns;
        table->rows = rows;
        ++defined;
    }
    std::fclose(f);
    return defined;
}

// Takes the blocks of one entry up to the next #NAD or the end of the file. Unknown lines are
// skipped, and whatever the entry does not mention keeps its earlier value.
void Read_Wind_Snow_Values(std::FILE *f, AnnexRecordEC1 *ec1) {
    if (f == nullptr || ec1 == nullptr) return;
    char line[300];
    while (Read_Line(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) == 0) return;
        if (std::strncmp(line, "~DATA", 5) == 0) {
            // Both start from the present values and are stored only when all three numbers could
            // be read. The first number is read and dropped; the writer puts a 1 there.
            int first = 0, a = ec1->dataValues[0], b = ec1->dataValues[1];
            if (std::fscanf(f, "%d%d%d", &first, &a, &b) == 3) ec1->dataValues[0] = a, ec1->dataValues[1] = b;
            continue;
        }
        int n = 0;
        if (std::strncmp(line, "~TAB", 4) != 0 || std::sscanf(line + 4, "%d", &n) != 1 || n < 1) continue;
        // Must come before the test for n > 10, which would skip this block.
        if (n == 99) {
            int count = 0, ignored = 0;
            if (std::fscanf(f, "%d%d", &count, &ignored) != 2) continue;
            // tab99Values holds ten numbers, so a larger count in the file must not run past it.
            if (count > 10) count = 10;
            for (int i = 0; i < count; ++i) {
                int v = 0;
                if (std::fscanf(f, "%d", &v) == 1) ec1->tab99Values[i] = v;
            }
            continue;
        }
        if (n > 10 || ec1->tables[n - 1] == nullptr) continue;
        WindSnowTable *t = ec1->tables[n - 1];
        if (!Read_Line(f, line, sizeof line)) return;
        Free_Text(t->description);
        t->description = Copy_Line(line);
        // The definition fixes how many numbers are read, row after row; the entry itself states
        // no size. A number that cannot be read leaves its cell as it was.
        const int cells = t->rows * t->columns;
        for (int i = 0; i < cells; ++i) {
            double v = 0;
            if (std::fscanf(f, "%lf", &v) == 1) t->values[i] = v;
        }
        t->loaded = 1;
    }
}

void Read_Wind_Snow_Entry(const char *path, const char *name, AnnexRecordEC1 *ec1) {
    if (path == nullptr || name == nullptr || ec1 == nullptr) return;
    std::FILE *f = Open_Bounded_Input_File(path, kBoundAnnexFile, "r");
    if (f == nullptr) return;
    const std::size_t length = std::strlen(name);
    char line[300];
    while (Read_Line(f, line, sizeof line)) {
        if (std::strncmp(line, "#NAD", 4) != 0) continue;
        if (!Read_Line(f, line, sizeof line)) break;
        // Compares over the length of the name only, so the line end still in the buffer does not
        // matter.
        if (std::strncmp(line, name, length) != 0) continue;
        int variant = 0;
        if (std::fscanf(f, "%d", &variant) == 1) ec1->variant = variant;
        Read_Wind_Snow_Values(f, ec1);
    }
    std::fclose(f);
}

// The two data values are set first, so they hold even when the file or its entry is missing. The
// tables must already be defined, or their values are passed over.
void Set_EC1_Annex_Defaults(AnnexRecordEC1 *ec1) {
    if (ec1 == nullptr) return;
    ec1->dataValues[0] = ec1->dataValues[1] = 2;
    const std::string path = Data_Path("DATA", "NAD\\WUSL-Tabs.val");
    if (!path.empty()) Read_Wind_Snow_Entry(path.c_str(), "EC-Standardparameter", ec1);
}

// Number 0 takes the entry from the program's own values file, any other number from the user's
// list that Save_User_Wind_Snow_Values writes.
void Load_EC1_Annex_Tables(int number, const char *name, AnnexRecordEC1 *ec1) {
    const std::string path =
        number == 0 ? Data_Path("DATA", "NAD\\WUSL-Tabs.val") : Data_Path("DRAM", "WUSL-NADs.def");
    if (!path.empty()) Read_Wind_Snow_Entry(path.c_str(), name, ec1);
}

// Tables 8 and 9 exclude each other: variant 2 empties table 9 (index 8) and variant 1 table 8
// (index 7). Switching back does not restore the emptied one; its values have to be loaded again.
void Apply_EC1_Variant(AnnexRecordEC1 *ec1, int naDeSwitch) {
    if (ec1 == nullptr) return;
    ec1->variant = naDeSwitch != 0 ? 2 : 1;
    Empty_Table(ec1->tables[naDeSwitch != 0 ? 8 : 7]);
}

// Writes what Read_Wind_Snow_Values reads, so the two must change together. Values are kept to
// three decimals, 0.12345 as 0.123, and tables that are not loaded are left out.
void Write_Wind_Snow_Values(std::FILE *f, const AnnexRecordEC1 *ec1) {
    if (f == nullptr || ec1 == nullptr) return;
    std::fprintf(f, "~DATA\n%d %d %d\n\n", 1, ec1->dataValues[0], ec1->dataValues[1]);
    for (int i = 0; i < kWindSnowTables; ++i) {
        const WindSnowTable *t = ec1->tables[i];
        if (t == nullptr || !t->loaded) continue;
        std::fprintf(f, "~TAB%d\n", i + 1);
        // The line is written even without a description, because the reader takes the line after
        // ~TAB as the description in any case.
        std::fputs(t->description != nullptr ? t->description : "", f);
        std::fputs("\n", f);
        for (int r = 0; r < t->rows; ++r) {
            for (int c = 0; c < t->columns; ++c)
                std::fprintf(f, " %6.3f", t->values[r * t->columns + c]);
            std::fputs("\n", f);
        }
        std::fputs("\n", f);
    }
    std::fprintf(f, "~TAB99\n %d 0", 10);
    for (int v : ec1->tab99Values)
        std::fprintf(f, " %d", v);
    std::fputs("\n\n", f);
}

// Returns 0 when the list was saved, else 1. Without append the new list holds this entry alone.
int Save_User_Wind_Snow_Values(int append, const char *name, const AnnexRecordEC1 *ec1) {
    if (name == nullptr || ec1 == nullptr) return 1;
    const std::string path = Data_Path("DRAM", "WUSL-NADs.def");
    if (path.empty()) return 1;
    // The user's list is written whole beside the old one and renamed over
    // it: a full disk leaves the old list as it was.
    std::string kept;
    if (append) {
        InputFileProblem problem = InputFileProblem::None;
        std::FILE *old = Open_Bounded_Input_File(path.c_str(), kBoundAnnexFile, "rb", &problem);
        // A missing list is normal for the first entry. Any other problem ends the save here,
        // since going on would replace the list without its earlier entries.
        if (old == nullptr && problem != InputFileProblem::Missing) return 1;
        if (old != nullptr) {
            char chunk[4096];
            std::size_t n;
            while ((n = std::fread(chunk, 1, sizeof chunk, old)) > 0)
                kept.append(chunk, n);
            // Asked before fclose, after which the stream can no longer be used.
            const bool unread = std::ferror(old) != 0;
            std::fclose(old);
            if (unread) return 1;
        }
    }
    ReplacementFile out;
    std::FILE *f = Begin_Replacement_File(&out, path.c_str(), "w");
    if (f == nullptr) return 1;
    std::fwrite(kept.data(), 1, kept.size(), f);
    std::fputs("#NAD\n", f);
    std::fputs(name, f);
    std::fprintf(f, "\n%d\n\n", ec1->variant);
    Write_Wind_Snow_Values(f, ec1);
    return Commit_Replacement_File(&out) == 0 ? 0 : 1;
}

// Returns 0 for equal and 1 for different or null. Texts and the variant are not compared, and a
// table that either side lacks is passed over.
int Compare_EC1_Annex(const AnnexRecordEC1 *a, const AnnexRecordEC1 *b) {
    if (a == nullptr || b == nullptr) return 1;
    for (int i = 0; i < kWindSnowTables; ++i) {
        const WindSnowTable *p = a->tables[i];
        const WindSnowTable *q = b->tables[i];
        if (p == nullptr || q == nullptr) continue;
        if (p->loaded != q->loaded) return 1;
        if (!p->loaded) continue;
        if (p->rows * p->columns != q->rows * q->columns) return 1;
        for (int k = 0; k < p->rows * p->columns; ++k)
            if (std::fabs(p->values[k] - q->values[k]) > 0.0001) return 1;
    }
    for (int i = 0; i < 10; ++i)
        if (a->tab99Values[i] != b->tab99Values[i]) return 1;
    return a->dataValues[0] != b->dataValues[0] || a->dataValues[1] != b->dataValues[1] ? 1 : 0;
}

// Fills the tables dest already has and creates none. A copied table gets a fixed description in
// place of the source's, and one the source cannot fill is marked as not loaded. The variant of
// dest stays. Copying a record onto itself is refused, as it would only replace its descriptions.
void Copy_EC1_Annex(AnnexRecordEC1 *dest, const AnnexRecordEC1 *src) {
    if (dest == nullptr || src == nullptr || dest == src) return;
    for (int i = 0; i < kWindSnowTables; ++i) {
        WindSnowTable *d = dest->tables[i];
        if (d == nullptr) continue;
        const WindSnowTable *s = src->tables[i];
        // Only as many values as both tables hold are copied.
        if (s != nullptr && s->loaded && s->rows * s->columns >= d->rows * d->columns) {
            Free_Text(d->description);
            d->description = KVO_STRDUP("benutzerdefiniert, editierbar");
            if (d->rows * d->columns > 0)
                std::memcpy(d->values, s->values,
                            sizeof(double) * static_cast<std::size_t>(d->rows * d->columns));
            d->loaded = 1;
        } else {
            d->loaded = 0;
        }
    }
    std::memcpy(dest->tab99Values, src->tab99Values, sizeof dest->tab99Values);
    dest->dataValues[0] = src->dataValues[0];
    dest->dataValues[1] = src->dataValues[1];
}

// Leaves every pointer null, so it can be called again or followed by a new reading of the
// definitions. The record itself stays with the caller.
void Free_Wind_Snow_Tables(AnnexRecordEC1 *ec1) {
    if (ec1 == nullptr) return;
    for (WindSnowTable *&t : ec1->tables)
        Free_One_Table(t);
}
