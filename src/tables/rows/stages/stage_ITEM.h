#pragma once

#include "base/NullableString.h"
#include "tables/Table.h"

namespace game {

struct StageNpcGroup : Object {
    static void Describe(Class<StageNpcGroup>& c);

    NullableString StartScript;
    int NpcGroupType = 0;
    int time = 0;
    int NpcGroupID = 0;
};

/// One battle of any game mode. Of its ids of music, talks and messages, those below 1 stand for none.
struct stage_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;
    static void Describe(Class<stage_ITEM>& c);

    /// A wave of stage `id` as it is shown: moved up towards the front, and with monsters drawn afresh for its random
    /// slots. A slot for which there is no monster keeps its marker.
    static List<int> GetMonsterIDs(int id, const List<int>& tmpIds);
    static bool CheckMonsterIDsIsRandom(const List<int>& tmpIds);

    /// The monsters of all its waves, with repeats.
    List<int> GetStageAllNpcMonsters() const;

    int ID = 0;
    int type = 0;
    int lv = 0;          // the player level it needs
    int battlevalue = 0; // the battle value it recommends
    int Vcost = 0;
    NullableString ScenePrefab;
    int BackgroundAudio = 0;
    int BossAudio = 0;
    NullableString OverScript;
    int monsterlv = 0; // this and the next two serve the monsters that have none of their own
    int mType = 0;
    int mSys = 0;
    NullableString scene; // the scenes from which random slots draw
    int mix = 0;          // below 1: the species of a wave must not conflict
    int buff = 0;
    int startTalkID = 0;
    int victoryTalkID = 0;
    int isJump = 0; // 1: the battle can be skipped
    int maxRound = 0;
    int maxDieNum = 0;
    int TalkMsgID_before = 0;
    int TalkMsgID_after = 0;
    int isShowHelp = 0;
    List<int> dropIDs;
    List<Ref<StageNpcGroup>> npcGroups; // those that name a group

    List<int> scenes;
};

template <>
inline constexpr bool IsProtoRow<stage_ITEM> = true;

/// The texts of the stage with the same id.
struct stage_s_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    std::string name;
    std::string info;
};

} // namespace game
