/*
 * Maps a condition row to the trait it is about, reads that trait from a role and compares it with
 * the wanted value.
 */
#include "battle/rules/definitions/RoleTraits.h"

#include "battle/rules/definitions/ConditionKind.h"

namespace game::battle {
namespace {

using enum ConditionKind;

/// The kind of row that looks at the same trait as this one.
ConditionKind TraitKindOf(const ConditionItem& row) {
    static constexpr ConditionKind byNumber[] = {From, Job, Country, Species, Sex, Identity};
    // A SameTrait row with P2 = 3 becomes Country, at index 2. Any P2 outside 1 to 6 stays
    // SameTrait, for which TraitOf has no value.
    if (KindOf(row) == SameTrait && row.P2 >= 1 && row.P2 <= std::ssize(byNumber))
        return byNumber[row.P2 - 1];
    return KindOf(row);
}

} // namespace

std::optional<int> TraitOf(RoleTraits& role, const ConditionItem& row) {
    switch (TraitKindOf(row)) {
    case From:
        return role.GetFrom();
    case Sex:
        return role.GetSex();
    case Job:
        return role.GetJob();
    case Species:
        return role.GetSpecies();
    case Country:
        return role.GetCountry();
    case Template:
        return role.GetRoleTmpID(row.P2);
    case Identity:
        return role.GetIdentity();
    case AttackType:
        return role.GetAPType();
    default:
        return std::nullopt;
    }
}

bool HasWantedTrait(RoleTraits& role, RoleTraits& asker, const ConditionItem& row) {
    const std::optional<int> trait = TraitOf(role, row);
    // The first test matters because two empty optionals compare equal, so a row that names no
    // trait would match everybody.
    if (KindOf(row) == SameTrait)
        return trait && trait == TraitOf(asker, row);
    // An empty trait never equals a number, so a Status row matches nobody here.
    return trait == (KindOf(row) == Template ? row.P3 : row.P2);
}

bool IsNegated(const ConditionItem& row) {
    return (KindOf(row) == Template ? row.P4 : row.P3) != 0;
}

} // namespace game::battle
