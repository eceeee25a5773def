/*
 * Ties the columns of the four chapter tables to the fields of their rows and prepares the lists
 * that the windows read. CollectCustomFields names the column for a field; Init builds the derived
 * lists from the units' cells, so it depends on those cells being filled already.
 */
#include "economy/activity_stage/Tables.h"

#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::activity_stage {

void activitystage_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(openType, "open");
    c.FieldTitle(girlModel, "girl");
    c.FieldTitle(talkStringID, "talk_id");
    c.FieldTitle(girlNameStringID, "girlname");
    c.FieldTitle(moneyType, "money");
    c.FieldTitle(star1, "star1");
    c.FieldTitle(star2, "star2");
    c.FieldTitle(star3, "star3");
    c.FieldTitle(award1, "award1");
    c.FieldTitle(award2, "award2");
    c.FieldTitle(award3, "award3");
    // The count of the difficulty columns sets how many units are looked for, and n completes
    // their titles: for n = 2 the first star condition comes from starcondition2_1. A unit with a
    // negative stageId is left out, while 0 is kept.
    c.ClassTitles(stageUnits, c.CountColumns("difficulty"), [&](ActivityStageUnit& unit, int n) {
         c.FieldTitle(unit.stageId, {"stage{0}", n});
         c.FieldTitle(unit.difficulty, {"difficulty{0}", n});
         c.FieldTitle(unit.bossImage, {"BOSSimg{0}", n});
         c.FieldTitle(unit.bgImage, {"mapimg{0}", n});
         c.FieldTitle(unit.adviceBattleValue, {"battlevalue{0}", n});
         c.FieldTitle(unit.adviceLevel, {"Level{0}", n});
         c.FieldTitle(unit.condition, {"condition{0}", n});
         c.FieldTitle(unit.starCondition1, {"starcondition{0}_1", n});
         c.FieldTitle(unit.starCondition2, {"starcondition{0}_2", n});
         c.FieldTitle(unit.starCondition3, {"starcondition{0}_3", n});
         c.FieldTitle(unit.startTalkId, {"starttalk{0}", n});
         c.FieldTitle(unit.endTalkId, {"endtalk{0}", n});
         c.FieldTitle(unit.rewardShowStr, {"rewardshow{0}", n});
     }).SetAddCondition([](const Ref<ActivityStageUnit>& unit) { return unit->stageId >= 0; });
}

void activitystage_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    for (const Ref<ActivityStageUnit>& unit : stageUnits) {
        // Emptied first, so a row initialised again with an empty reward cell keeps no old
        // rewards.
        unit->showRewardList.Clear();
        if (!unit->rewardShowStr.empty())
            unit->showRewardList = CommonUtils::SplitArrayInt(unit->rewardShowStr);
        // Holds three entries whatever the cells say; ActivityStageItemUI skips those of 0 or less
        // when it makes the stars.
        unit->starConditions = {unit->starCondition1, unit->starCondition2, unit->starCondition3};
    }
}

// The index is the place in stageUnits, counted from 0: with four units, 0 to 3 give a unit, and
// -1 or 4 give null.
Ref<IActivityStageUnitTemplate> activitystage_ITEM::GetActivityStageUnitTemplateByIndex(int stageIndex) const {
    return stageUnits.HasIndex(stageIndex) ? stageUnits[stageIndex] : nullptr;
}

void activitystage_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
}

void activitystagecondition_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(enumeration, "enumeration");
    c.FieldTitle(argument1, "argument1");
    c.FieldTitle(argument2, "argument2");
    c.FieldTitle(argument3, "argument3");
}

void activitystagecondition_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(explain, "explain");
}

} // namespace game::activity_stage
