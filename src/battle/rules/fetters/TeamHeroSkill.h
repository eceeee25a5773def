#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "battle/rules/definitions/RoleTraits.h"

namespace game {
struct hero_ITEM;
}

namespace game::battle {

class SkillData;

/// A hero outside of battle. One without a table row has 0 for every trait.
class TeamHeroSkill : public Object, public RoleTraits {
public:
    explicit TeamHeroSkill(int heroID);

    int GetFrom() override;
    int GetSex() override;
    int GetJob() override;
    int GetSpecies() override;
    int GetCountry() override;
    int GetIdentity() override;
    int GetAPType() override;
    int GetRoleTmpID(int kind) override { return heroItem ? heroID : 0; }

    const List<int>& passiveSkillIDs() const { return _passiveSkillIDs; }
    void SetPassiveSkillIDs(const List<int>& ids);

    const int heroID;
    const Ref<hero_ITEM> heroItem;
    /// Those of its passive skills whose conditions, when met, activate any fetter.
    List<Ref<SkillData>> checkSkills;

private:
    int Trait(int hero_ITEM::* column) const;

    List<int> _passiveSkillIDs;
};

} // namespace game::battle
