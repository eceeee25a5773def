#pragma once

// "activitystage": a chapter of event stages: its guide, its ticket currency, its star boxes and its stages in order.
// "activitystage_s": the chapters' titles. "stagecondition": the team and star conditions, with their texts in
// "stagecondition_s".

#include "base/Enum.h"
#include "base/List.h"
#include "economy/activity_stage/api/IActivityStagePublicLogic.h"
#include "tables/SingletonTable.h"

namespace game::activity_stage {

/// A team condition, as the client judges it on the stage team's heroes; star conditions are the server's.
GAME_ENUM(ActivityConditionEnum, HeroCount = 1, HeroCountAndPro = 2, Round = 3, ContainsHero = 4, NoSomePro = 5);
/// The hero attribute that a condition compares.
GAME_ENUM(ActCondSubTypeEnum, gender = 1, job = 2, from = 3, country = 4, species = 5, identity = 6);

/// One stage of a chapter; its place in the chapter is its index.
class ActivityStageUnit final : public Object, public IActivityStageUnitTemplate {
public:
    int stageID() const override { return stageId; }
    int startTalk() const override { return startTalkId; }
    int endTalk() const override { return endTalkId; }

    int stageId = 0;
    int difficulty = 0; // the label's text
    std::string bossImage;
    std::string bgImage;
    int adviceBattleValue = 0;
    int adviceLevel = 0;
    /// -1: none, and the stars show; below -1: none, and no stars; else the team's condition, shown instead.
    int condition = -1;
    int starCondition1 = 0;
    int starCondition2 = 0;
    int starCondition3 = 0;
    int startTalkId = 0;
    int endTalkId = 0;
    std::string rewardShowStr;

    // Made from the cells when the row is read.
    List<int> starConditions;
    List<int> showRewardList;
};

struct activitystage_ITEM : TableItem, IactivitystageTemplate {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int stageCount() const { return stageUnits.Count(); }
    Ref<IActivityStageUnitTemplate> GetActivityStageUnitTemplateByIndex(int stageIndex) const override;

    int ID = 0;
    int openType = 0; // 1: each stage needs the one before
    std::string girlModel;
    int talkStringID = 0;
    int girlNameStringID = 0;
    int moneyType = 0; // the tickets
    int star1 = 0, star2 = 0, star3 = 0;
    int award1 = 0, award2 = 0, award3 = 0;
    List<Ref<ActivityStageUnit>> stageUnits;
};

struct activitystage_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string name;
};

struct activitystagecondition_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int enumeration = 0;
    int argument1 = 0, argument2 = 0, argument3 = 0;
};

struct activitystagecondition_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string explain;
};

struct activitystage_Table : SingletonTable<activitystage_Table, activitystage_ITEM> {};
struct activitystage_s_Table : SingletonTable<activitystage_s_Table, activitystage_s_ITEM> {};
struct activitystagecondition_Table : SingletonTable<activitystagecondition_Table, activitystagecondition_ITEM> {};
struct activitystagecondition_s_Table : SingletonTable<activitystagecondition_s_Table, activitystagecondition_s_ITEM> {
};

} // namespace game::activity_stage
