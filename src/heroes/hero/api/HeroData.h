#pragma once

// What the hero logic derives for a hero template and hands to the screens.

#include "base/Ref.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/hero/api/HeroEnum.h"

#include <cstdint>
#include <string>

namespace game::hero {

/// Where a template's relation (favour) value stands.
struct HeroRelationData : Object {
    int heroID = 0;
    /// At the job's highest level.
    bool isFill = false;
    int relationValue = 0;
    /// Inside the current level; at the highest level the previous level's need.
    int relationValueForLevel = 0;
    /// What the current level needs; at the highest level the previous level's need.
    int levelLimitValue = 0;
    int relationLevel = 0;
    std::string relationLevelStr;
    /// Empty at the highest level, or when the next level has no name.
    std::string nextLevelRelationLevelStr;
    int stage = 0;
    bool isMaxLv = false;
};

/// Where a template's heart value stands.
struct HeroHeartUpData : Object {
    int level = 0;
    int64_t sumValue = 0;
    /// Inside the level; the whole limit once full.
    int levelValue = 0;
    int levelLimit = 0;
    bool isMaxLv = false;
    bool IsFill = false;
};

/// Where a template's relation would stand after a gift.
struct WillRelationLevelUpData : Object {
    int willLevel = 0;
    int expInWillLevel = 0;
    int expLimitInWillLevel = 0;
    std::string willRelation; // the level's name
};

/// The content of an attribute pop-up.
struct AttributeUpData : Object {
    battle::PropertySet oldPro;
    battle::PropertySet newPro;
    AttributeUpShowType attributeUpShowType = AttributeUpShowType::ShowFinalValue;
    AttributeUpShowTitleType attributeUpShowTitleType = AttributeUpShowTitleType::ShowEffectTitle;
    std::string titlePath; // the effect or picture of the title
};

/// One skill as the skill widgets show it.
class ISkill {
public:
    virtual ~ISkill() = default;
    virtual int I_templateID() const = 0;
    virtual int I_star() const = 0;
    virtual std::string I_typeName() const = 0;
    virtual SkillType I_skillType() const = 0;
};

struct SkillItemData : Object, ISkill {
    SkillItemData(int templateID, int star, std::string typeName, SkillType skillType)
        : templateID(templateID), star(star), typeName(std::move(typeName)), skillType(skillType) {}

    int I_templateID() const override { return templateID; }
    int I_star() const override { return star; }
    std::string I_typeName() const override { return typeName; }
    SkillType I_skillType() const override { return skillType; }

    const int templateID;
    const int star;
    const std::string typeName;
    const SkillType skillType;
};

} // namespace game::hero
