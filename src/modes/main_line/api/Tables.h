#pragma once

// The main line's chain of idle stages, the world map's nodes, and a second chain that is checked the same way.

#include "base/Dict.h"
#include "base/List.h"
#include "tables/SingletonTable.h"

#include <list>
#include <string>

namespace game::main_line {

struct onhook_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int ID = 0;
    int stageid = 0;
    std::string ScenePrefab;
    int BackgroundAudio = 0;
    int time = 0;
    int exp = 0;  // per experience tick
    int gold = 0; // per gold tick
    int dropid = 0;
    int section_id = 0;
    int level_id = 0;
    int battleshow = 0;
    int limitdroptime = 0;
    int undroptime = 0;
    int nextOnHook = 0; // not a row: the last stage
    int monsterlv = 0;
    int worldMapID = 0;
    int challengeBoosNeedLevel = 0;
    int challengeBoosNeedbattlevalue = 0;
    List<int> ShowRewards;
};

struct worldMap_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string mapNode; // the point's name in the map's layout
    int front_id = 0;    // -1 heads a chain
};

struct selector_ITEM : TableItem {
    int t_id() const override { return ID; }
    void CollectCustomFields(Columns& c) override;

    int ID = 0;
    int nextOnHook = 0;
    int newstageid = 0;
};

/// The indexes of a chain linked by `nextOnHook`. A row whose next stage was seen before would close a loop: it is
/// reported and left out of the indexes, and the walk stops at a stage it has already listed.
template <class Row>
struct StageChain {
    List<Ref<Row>> OrderItems;   // chain order; the last stage only when its next is above 0
    Dict<int, int> ProStagesDic; // stage to the one before it
    List<int> OnHookIDs;         // accepted rows, file order
    std::list<int> nextList;     // chain order, last stage included
    Dict<int, std::list<int>::iterator> nodeStageDic;
};

class OnhookTable : public SingletonTable<OnhookTable, onhook_ITEM>, public StageChain<onhook_ITEM> {
public:
    /// True when `checkStage` lies before `NowStage` in the chain.
    bool IsMainLineStageOver(int NowStage, int checkStage) const;
    /// Whether the player stands on a stage of the node or has passed one.
    bool IsPointOver(int nowOnHookID, int worldMapID) const;
    /// The first node along the next 20 stages that differs from the stage's own; -1 when there is none.
    int GetNextWorldMapPlaceID(int nowOnhookID);
    bool CanHeroUnlockByOnHookID(int onhookStageID, int heroID) const;

    int MaxChapterCount = 0; // over the rows after the first
    Dict<int, List<int>> MapNodeItemDic;

protected:
    void InitImp(TableInitType initType) override;
};

class worldMap_Table : public SingletonTable<worldMap_Table, worldMap_ITEM> {
public:
    /// -1 when no node follows.
    int GetAfterNodeID(int id) const;

    Dict<int, int> AfterNodeDic;
    List<int> HeadNodeIDList;

protected:
    void InitImp(TableInitType initType) override;
};

class selector_Table : public SingletonTable<selector_Table, selector_ITEM>, public StageChain<selector_ITEM> {
protected:
    void InitImp(TableInitType initType) override;
};

/// The battle stage of an idle stage, or -1.
int GetStageIDByOnhookID(int onHookID);

} // namespace game::main_line
