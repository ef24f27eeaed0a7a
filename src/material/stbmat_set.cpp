// The material set's own operations: create, clear, copy and free. The set
// owns its concrete and steel arrays and its private EC2 annex record.
#include "foundation/memhooks.h"
#include "material/stbmat.h"

#include <cstring>

namespace {

// Resets the plain settings only. Counts, array pointers and the annex are left alone, so this can
// run on a set that already owns its blocks. A new setting has to be added here and in
// Copy_Header_Values.
void Clear_Header_Values(MaterialSet *set) {
    set->newStandards = 0;
    set->dinFb102 = 0;
    set->onormB4700 = 0;
    set->en1992Part1 = 0;
    set->en1992Part2 = 0;
    set->factorKind = 0;
    set->exposureClass = 0;
    set->netSection = 0;
    set->gammaC = 0.0;
    set->gammaS = 0.0;
    set->analysisLaw = 0;
    set->modularRatio = 0.0;
    set->uniformFactorMode = 0;
    set->xiLimit = 0.0;
}

// Copies field by field, because assigning the whole struct would also copy the three pointers;
// both sets would then own, and later free, the same blocks.
void Copy_Header_Values(const MaterialSet *source, MaterialSet *target) {
    target->newStandards = source->newStandards;
    target->dinFb102 = source->dinFb102;
    target->onormB4700 = source->onormB4700;
    target->en1992Part1 = source->en1992Part1;
    target->en1992Part2 = source->en1992Part2;
    target->factorKind = source->factorKind;
    target->exposureClass = source->exposureClass;
    target->netSection = source->netSection;
    target->gammaC = source->gammaC;
    target->gammaS = source->gammaS;
    target->analysisLaw = source->analysisLaw;
    target->modularRatio = source->modularRatio;
    target->uniformFactorMode = source->uniformFactorMode;
    target->xiLimit = source->xiLimit;
}

// Each pointer must be null or own a block, so a new set has to pass through Init_Material_Set
// first. Nulling the pointers afterwards makes a repeated call harmless.
void Free_Blocks(MaterialSet *set) {
    if (set->concretes) KVO_FREE(set->concretes);
    if (set->steels) KVO_FREE(set->steels);
    if (set->annex) KVO_FREE(set->annex);
    set->concretes = nullptr;
    set->steels = nullptr;
    set->annex = nullptr;
}

// The entries hold only ints, doubles and a char array: all-zero bytes are
// every field 0 and the name empty.
void Copy_Concrete_Entry(const ConcreteEntry *source, ConcreteEntry *target) {
    std::memcpy(target, source, sizeof(ConcreteEntry));
    // Ends the name even if the source filled the whole array without a terminator.
    target->name[sizeof target->name - 1] = '\0';
}

} // namespace

// Overwrites the pointers without freeing them, as they may be uninitialised. On a set that
// already owns blocks this would leak them; Alloc_Material_Set or Free_Material_Set is the call
// for that.
void Init_Material_Set(MaterialSet *set) {
    if (!set) return;
    set->concreteCount = 0;
    set->steelCount = 0;
    set->concretes = nullptr;
    set->steels = nullptr;
    set->annex = nullptr;
    Clear_Header_Values(set);
}

// Replaces whatever the set held and returns 0, or 1 for a null set or a failed allocation. The
// old blocks are gone even on failure, and those newly obtained stay attached for
// Free_Material_Set to release.
int Alloc_Material_Set(MaterialSet *set, int concreteCount, int steelCount) {
    if (!set) return 1;
    Free_Blocks(set);
    set->concreteCount = concreteCount;
    set->steelCount = steelCount;
    // A negative count is stored as given but sized as zero: -1 leads to a block of one entry, and
    // loops up to the count do not run.
    const std::size_t nc = concreteCount > 0 ? static_cast<std::size_t>(concreteCount) : 0;
    const std::size_t ns = steelCount > 0 ? static_cast<std::size_t>(steelCount) : 0;
    // A zero count still gets a block, so that "allocated" means three blocks.
    set->concretes = static_cast<ConcreteEntry *>(KVO_CALLOC(nc > 0 ? nc : 1, sizeof(ConcreteEntry)));
    set->steels = static_cast<SteelEntry *>(KVO_CALLOC(ns > 0 ? ns : 1, sizeof(SteelEntry)));
    set->annex = static_cast<AnnexRecordEC2 *>(KVO_CALLOC(1, sizeof(AnnexRecordEC2)));
    if (!set->concretes || !set->steels || !set->annex) return 1;
    // The defaults survive the clearing that follows, because that does not touch the annex.
    Set_EC2_Annex_Defaults_By_Norm(1, set->annex);
    Clear_Material_Set_Values(set);
    return 0;
}

// Empties the entries but keeps counts, blocks and annex, so the set can be refilled without a new
// allocation.
void Clear_Material_Set_Values(MaterialSet *set) {
    if (!set) return;
    Clear_Header_Values(set);
    if (set->concretes)
        for (int i = 0; i < set->concreteCount; ++i)
            std::memset(&set->concretes[i], 0, sizeof(ConcreteEntry));
    if (set->steels)
        for (int i = 0; i < set->steelCount; ++i)
            std::memset(&set->steels[i], 0, sizeof(SteelEntry));
}

// The counts keep their values, so test the pointers to see whether entries exist.
void Free_Material_Set(MaterialSet *set) {
    if (!set) return;
    Free_Blocks(set);
}

void Copy_Steel_Entry(const SteelEntry *source, SteelEntry *target) {
    // Copying an entry onto itself is skipped, since memcpy requires areas that do not overlap.
    if (!source || !target || source == target) return;
    std::memcpy(target, source, sizeof(SteelEntry));
    target->name[sizeof target->name - 1] = '\0';
}

// Makes an independent deep copy. The test for equal pointers is essential: the allocation frees
// the target's blocks first and would destroy the source.
void Copy_Material_Set(const MaterialSet *source, MaterialSet *target) {
    if (!source || !target || source == target) return;
    if (Alloc_Material_Set(target, source->concreteCount, source->steelCount) != 0) {
        // What was allocated stays attached; copy what fits.
    }
    Copy_Header_Values(source, target);
    // The pointer tests carry the case of a partly failed allocation: if only the steel block is
    // missing, the concretes are still copied.
    if (source->concretes && target->concretes)
        for (int i = 0; i < source->concreteCount; ++i)
            Copy_Concrete_Entry(&source->concretes[i], &target->concretes[i]);
    if (source->steels && target->steels)
        for (int i = 0; i < source->steelCount; ++i)
            Copy_Steel_Entry(&source->steels[i], &target->steels[i]);
    Copy_EC2_Annex(target->annex, source->annex);
}
