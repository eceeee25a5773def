#pragma once

#include <optional>

namespace game {
struct ConditionItem;
}

namespace game::battle {

/// What conditions ask of a hero's or a monster's template, in battle and in a team.
class RoleTraits {
public:
    /// Origins from this one on count as one.
    static constexpr int LastOrigin = 5;

    virtual ~RoleTraits() = default;

    virtual int GetFrom() = 0;
    virtual int GetSex() = 0;
    virtual int GetJob() = 0;
    virtual int GetSpecies() = 0;
    virtual int GetCountry() = 0;
    // Both are 0 for a monster.
    virtual int GetIdentity() = 0;
    virtual int GetAPType() = 0;
    /// The id of the hero's template for kind 1, else of the monster's; 0 when it has none.
    virtual int GetRoleTmpID(int kind) = 0;
};

/// The trait that a condition row looks at; nothing when it names none.
std::optional<int> TraitOf(RoleTraits& role, const ConditionItem& row);
/// Whether `role` has the value that the row wants on behalf of `asker`.
bool HasWantedTrait(RoleTraits& role, RoleTraits& asker, const ConditionItem& row);
/// Whether the row asks for the absence of its value.
bool IsNegated(const ConditionItem& row);

} // namespace game::battle
