/*
 * Takes in new relation and heart values for a hero template and announces the rises in level and
 * stage that follow. Both paths read the derived state, write the record, let the base class
 * recompute, and read the state again, because a rise is found by comparing the two. A preview
 * works out the level that a gain would reach without touching the records. Two small lookups turn
 * a relation stage into an image name and unlocked ids into a sound number.
 */
#include "heroes/hero/HeroLogic.h"
#include "heroes/hero/api/RelationTables.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {
namespace {

// With equal counts and unique keys, checking one direction is enough: {1:10, 2:5} and {1:10, 3:5}
// have the same count, but type 2 is missing from the second. Values are compared exactly, without
// a tolerance.
bool Differ(const PropertySet& a, const PropertySet& b) {
    if (a.Count() != b.Count())
        return true;
    for (const auto& [type, value] : a) {
        const double* other = b.Find(type);
        if (!other || *other != value)
            return true;
    }
    return false;
}

} // namespace

void HeroLogic::AddHeroRelationValue(int heroID, int value) {
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        LogError("HeroLogic AddHeroRelationValue heroItem==null, heroID:{0}", heroID);
        return;
    }
    const Ref<HeroRelationData> before = GetRelationData(heroID);
    // -1 marks that there was no earlier state to compare with, and it suppresses the
    // announcements below.
    const int oldLevel = before ? before->relationLevel : -1;

    Ref<CityRelationData> record = HeroRelationMsges.Get(heroID);
    if (record) {
        // A push that takes the favour past an int's range is kept to it, as the server keeps a hero's favour.
        record->relationNum = AddRelationGain(record->relationNum, value);
    } else {
        record = New<CityRelationData>();
        record->heroId = heroID;
        record->relationNum = value;
        HeroRelationMsges.Set(heroID, record);
    }
    // This must follow the change of the record, which the recompute reads. It receives the new
    // total, not the gain. The recompute stores a new object, so before still holds the old state.
    HeroRelationValueChange(heroID, record->relationNum);

    const Ref<HeroRelationData> after = GetRelationData(heroID);
    if (!after || oldLevel == -1 || after->relationLevel == -1)
        return;
    if (after->relationLevel > oldLevel) {
        const Ref<favour_Table> favours = favour_Table::singleton();
        const PropertySet* oldPro = favours ? favours->GetAttr(row->job, oldLevel) : nullptr;
        const PropertySet* newPro = favours ? favours->GetAttr(row->job, after->relationLevel) : nullptr;
        // The popup and the battle refresh need a real difference in attributes, but the level
        // event below is raised either way. A jump from level 2 to 4 compares those two levels and
        // skips 3.
        if (oldPro && newPro && Differ(*oldPro, *newPro)) {
            const Ref<AttributeUpData> popUp = New<AttributeUpData>();
            popUp->oldPro = *oldPro;
            popUp->newPro = *newPro;
            popUp->attributeUpShowType = AttributeUpShowType::ShowFinalValue;
            popUp->attributeUpShowTitleType = AttributeUpShowTitleType::ShowImageTitle;
            popUp->titlePath = "haogantisheng";
            _relationAttributeUpData = popUp;
            if (const Ref<Hero> hero = heroResIdDic.Get(heroID))
                hero->RefreshBattle();
        }
        OnHeroRelationLevelUp.Raise(heroID, after->relationLevel);
    }
    // before cannot be null here, since oldLevel would then be -1. The event carries the stage
    // that was left: a rise from 2 to 3 raises 2.
    if (after->stage > before->stage)
        OnHeroRelationStageUp.Raise(heroID, before->stage);
}

void HeroLogic::SetHeroHeartUpValue(int heroID, int value) {
    if (!HeroTable::Find(heroID)) {
        LogError("HeroLogic AddHeroHeartUpValue heroItem==null, heroID:{0}", heroID);
        return;
    }
    // Asking for the state also stores it on first use, so HeroHeartUpValueChange below finds an
    // entry to replace.
    const Ref<HeroHeartUpData> before = GetHeartUpData(heroID);
    const int oldLevel = before ? before->level : -1;
    if (const Ref<HeartUpValueData> record = HeroHeartUpValueMsges.Get(heroID)) {
        // The value replaces the old total, whereas AddHeroRelationValue adds to it.
        record->heartUpValue = value;
    } else {
        const Ref<HeartUpValueData> added = New<HeartUpValueData>();
        added->heroId = heroID;
        added->heartUpValue = value;
        HeroHeartUpValueMsges.Set(heroID, added);
    }
    HeroHeartUpValueChange(heroID, value);
    const Ref<HeroHeartUpData> after = GetHeartUpData(heroID);
    if (after && oldLevel != -1 && after->level != -1 && after->level > oldLevel)
        OnHeroHeartUpLevelUp.Raise(heroID, after->level);
}

Ref<WillRelationLevelUpData> HeroLogic::CalculateWillRelationLevel(int heroID, int addRelationValue) {
    const Ref<HeroRelationData> relation = GetRelationData(heroID);
    if (!relation)
        return nullptr;
    // A gain past the largest int previews the level that the capped total reaches.
    const int total = AddRelationGain(relation->relationValue, addRelationValue);
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    if (!row) {
        LogError("CalculateWillRelationLevel  not find hero_ITEM,res_id={0}", heroID);
        return nullptr;
    }
    const Ref<favour_Table> favours = favour_Table::singleton();
    const std::optional<FavourLevel> reached = ReachedFavourLevel(*favours, row->job, total);
    if (!reached)
        return nullptr;
    const auto& [level, favour, name] = *reached;
    const Ref<WillRelationLevelUpData> will = New<WillRelationLevelUpData>();
    will->willLevel = level;
    will->willRelation = name->favour_name;
    // Below the top level the preview shows progress inside the level. At the top both numbers are
    // the previous level's favour_exp, for example 500 of 500, which reads as full.
    if (level != favours->MaxFavourLevel(row->job)) {
        will->expInWillLevel = favours->SwitchToLevelExp(row->job, total);
        will->expLimitInWillLevel = favour->favour_exp;
    } else if (const Ref<favour_ITEM> below = level >= 1 ? favours->GetFavourItemByLv(row->job, level - 1) : nullptr) {
        will->expInWillLevel = will->expLimitInWillLevel = below->favour_exp;
    }
    return will;
}

std::string HeroLogic::RelationImgName(int relationStage) const {
    switch (relationStage) {
    case 1:
        return "Relation_putong";
    case 2:
        return "Relation_youhao";
    case 3:
        return "Relation_xinlai";
    case 4:
        return "Relation_qinmi";
    default:
        return {};
    }
}

int HeroLogic::GetHeroSound(int heroId) const {
    int line = 0;
    // The last matching id in the list decides, not the highest: 1 then 3 gives 2, but 5 then 1
    // gives 1. Without a match the result is 0.
    for (const int unlocked : GetHeroCardUnlockFuncID(heroId)) {
        if (unlocked == 1)
            line = 1;
        else if (unlocked == 3)
            line = 2;
        else if (unlocked == 5)
            line = 3;
    }
    return line;
}

} // namespace game::hero
