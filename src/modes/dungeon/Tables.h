#pragma once

// The dungeon's stages: "offchapter" (loaded, not read), "offstage" with the on-hook waves of each stage, one group of
// columns per wave, and "offstage_s" with the stages' names and the names of their places on the map.

#include "base/List.h"
#include "tables/SingletonTable.h"

#include <string>

namespace game::dungeon {

struct offchapter_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int Level = 0;
    List<int> Stages;
};

/// One on-hook wave of a stage.
struct Wellen {
    int Time = 0;
    int stage_id = 0;
    int normal_drop = 0;
    int boss_drop = 0;
    int BossID = 0;
    int MonsterID = 0;
    int achievementType = 0;
    int achievementValue = 0;
    int achievementRewardID = 0;
    int achievementDescID = 0;

    /// Seconds the wave lasts: half, rounded down, in a room that a player created.
    int GetLastTime(bool isCreateRoom) const { return isCreateRoom ? Time / 2 : Time; }
};

struct offstage_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// The sum of the waves' lengths.
    int GetTotalTime(bool isCreateRoom) const;

    int ID = 0;
    int MinBattleValue = 0;
    /// The game system that must be open; below 1 none.
    int menuCondition = 0;
    int botlevel = 0;
    int AdviceBattleValue = 0;
    std::string BossShowReward;
    int botvalue = 0;
    bool isSpecial = false;
    List<Wellen> Wellens;
    /// Under "UI/Dynamic/Scenemap/".
    std::string Icon;
    List<int> bossShowRewardList;
    int sort = 0;
};

struct offstage_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string Stage;
    /// The stage's place on the dungeon's map.
    std::string name;
    std::string Icon;
    std::string Raiders;
};

class OffChapterTable : public SingletonTable<OffChapterTable, offchapter_ITEM> {};

class OffStageTable : public SingletonTable<OffStageTable, offstage_ITEM> {
public:
    /// How many groups of wave columns the file has.
    int FubenWellen = 0;

protected:
    void InitImp(TableInitType initType) override;
};

class OffStage_sTable : public SingletonTable<OffStage_sTable, offstage_s_ITEM> {
public:
    /// The row whose map place has that name; null when none.
    Ref<offstage_s_ITEM> FindByPlace(const std::string& placeName);
};

/// Where the stages' pictures are.
constexpr const char* ScenemapPath = "UI/Dynamic/Scenemap/";

} // namespace game::dungeon
