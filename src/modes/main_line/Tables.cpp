/*
 * Maps the columns of the idle stage, world map and selector tables and builds the indexes that
 * answer questions about progress. On initialisation the two stage tables clear their indexes,
 * then BuildChain checks the links in file order and WalkChain follows them from the first row.
 * The progress queries then use only the walked order, through NextOnChain and the shared stage
 * rules. The world map table keeps its own links from each node to the one after it.
 */
#include "modes/main_line/api/Tables.h"

#include "base/Format.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/ItemTables.h"
#include "modes/main_line/api/StageRules.h"
#include "modes/main_line/api/Values.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/rows/stages/stage_ITEM.h"

#include <iterator>
#include <optional>

namespace game::main_line {
namespace {

// Bounds the search for the next map node, so stages that lead back to themselves cannot keep it
// running.
constexpr int MaxNodeSteps = 20;

/// Indexes the chain of `rows`. `lastID` may name itself as its next stage; `onAccept` sees every accepted row.
template <class Row, class Accept>
void BuildChain(StageChain<Row>& chain, Table<Row>& table, int lastID, Accept onAccept) {
    const List<Ref<Row>>& rows = table.items();
    if (rows.IsEmpty())
        return;
    // The first stage counts as seen from the start, so no row may lead back to it. With 1 to 2, 2
    // to 3 and 3 to 1, row 3 is reported.
    List<int> seen{rows[0]->ID};
    for (const Ref<Row>& row : rows) {
        // Two rows that share a next stage are caught here too, and the later one in file order
        // loses. It is missing only from the indexes built here; WalkChain reads the table itself
        // and can still list it.
        if (seen.Contains(row->nextOnHook)) {
            MyLog::LogError(Format("{0},id:{1} 该--0关卡的下一关的ID在前置关卡线里已经出现过，这样会导致关卡循环",
                                   TableMgr::DataError(), row->ID));
            continue;
        }
        seen.Add(row->nextOnHook);
        if (row->ID == lastID || row->ID != row->nextOnHook) {
            chain.OnHookIDs.Add(row->ID);
            chain.ProStagesDic.Set(row->nextOnHook, row->ID);
            onAccept(*row);
        } else {
            MyLog::LogError(Format("{0},id:{1} 该关卡的下一关的ID和本身id重复", TableMgr::DataError(), row->ID));
        }
    }
}

/// Walks from the first row along `nextOnHook`; a stage already listed ends the walk, so a loop cannot hold it.
template <class Row, class Visit>
void WalkChain(StageChain<Row>& chain, Table<Row>& table, Visit visit) {
    const List<Ref<Row>>& rows = table.items();
    if (rows.IsEmpty())
        return;
    Ref<Row> row = rows[0];
    // Iterators of a std::list stay valid while it grows, so each stage keeps its position and
    // finds its successor without a search.
    chain.nodeStageDic.Set(row->ID, chain.nextList.insert(chain.nextList.end(), row->ID));
    while (row->nextOnHook > 0) {
        chain.OrderItems.Add(row);
        row = table.GetItemByID(row->nextOnHook);
        // A next id without a row ends the walk as well, which leaves the row before it as the
        // last stage listed.
        if (!row || chain.nodeStageDic.ContainsKey(row->ID))
            return;
        chain.nodeStageDic.Set(row->ID, chain.nextList.insert(chain.nextList.end(), row->ID));
        visit(*row);
    }
}

/// The stage after that one on the walked chain, 0 after the last; none for a stage off it.
template <class Row>
std::optional<int> NextOnChain(const StageChain<Row>& chain, int stage) {
    const auto* node = chain.nodeStageDic.Find(stage);
    if (!node)
        return std::nullopt;
    const auto after = std::next(*node);
    // On a chain of 1, 2, 3, stage 2 gives 3 and stage 3 gives 0, while 9 gives none above.
    return after == chain.nextList.end() ? 0 : *after;
}

template <class Row>
void ClearChain(StageChain<Row>& chain) {
    chain.OrderItems.Clear();
    chain.ProStagesDic.Clear();
    chain.OnHookIDs.Clear();
    // Clearing the list invalidates the iterators held in nodeStageDic, so the two must be emptied
    // together.
    chain.nextList.clear();
    chain.nodeStageDic.Clear();
}

} // namespace

void onhook_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(stageid, "stageid");
    c.FieldTitle(ScenePrefab, "ScenePrefab");
    c.FieldTitle(BackgroundAudio, "BackgroundAudio");
    c.FieldTitle(time, "time");
    c.FieldTitle(exp, "exp");
    c.FieldTitle(gold, "gold");
    c.FieldTitle(dropid, "dropid");
    c.FieldTitle(section_id, "section_id");
    c.FieldTitle(level_id, "level_id");
    c.FieldTitle(battleshow, "battleshow");
    c.FieldTitle(limitdroptime, "limitdroptime");
    c.FieldTitle(undroptime, "undroptime");
    c.FieldTitle(nextOnHook, "nextOnHook");
    c.FieldTitle(monsterlv, "monsterlv");
    c.FieldTitle(worldMapID, "worldMapID");
    c.FieldTitle(challengeBoosNeedLevel, "level");
    c.FieldTitle(challengeBoosNeedbattlevalue, "battlevalue");
    // Negative ids are dropped from the list, but 0 is kept.
    c.ListTitles(ShowRewards, "displayicon{0}", c.CountColumns("displayicon")).SetAddCondition([](int id) {
        return id >= 0;
    });
}

void onhook_ITEM::CheckImp(AssertContont& check) {
    check.CheckTable(
        "stage", stageid,
        Format("主线关卡:{0}:stage:{1}在stageid表不存在！,onhookID:{2}", TableMgr::DataError(), stageid, ID));
    check.CheckTable(
        "worldMap", worldMapID,
        Format("主线:{0}:worldMapID:{1}在worldMap表不存在！,onhookID:{2}", TableMgr::DataError(), worldMapID, ID));
    // Zero fails this check as well as negative times.
    check.True(limitdroptime > 0, "主线:" + TableMgr::DataError() + ",limitDropTime less 0");
}

void worldMap_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(mapNode, "mapNode");
    c.FieldTitle(front_id, "front_id");
}

void selector_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(nextOnHook, "nextOnHook");
    c.FieldTitle(newstageid, "newstageid");
}

void OnhookTable::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // The indexes are appended to and the chapter count only grows, so a repeated initialisation
    // has to start from empty ones.
    ClearChain(*this);
    MapNodeItemDic.Clear();
    MaxChapterCount = 0;
    BuildChain(*this, *this, Values::Get().TheLastOnHookID,
               [this](const onhook_ITEM& row) { MapNodeItemDic.GetOrAdd(row.worldMapID).Add(row.ID); });
    WalkChain(*this, *this, [this](const onhook_ITEM& row) {
        if (row.section_id > MaxChapterCount)
            MaxChapterCount = row.section_id;
    });
}

bool OnhookTable::IsMainLineStageOver(int NowStage, int checkStage) const {
    // Calling front on an empty list is undefined, hence the test first. On a chain of 1, 2, 3, a
    // player on 3 has passed 1 and 2 but not 3.
    return !nextList.empty() && IsStagePassed(nextList.front(), NowStage, checkStage,
                                              [this](int stage) { return NextOnChain(*this, stage); });
}

bool OnhookTable::IsPointOver(int nowOnHookID, int worldMapID) const {
    const List<int>* stages = MapNodeItemDic.Find(worldMapID);
    if (!stages)
        return false;
    // For a node with stages 10 and 11 in that order, a player on 10 matches directly, one on 11
    // matches as well, and one on 9 does not.
    for (const int stage : *stages)
        if (stage == nowOnHookID || IsMainLineStageOver(nowOnHookID, stage))
            return true;
    return false;
}

int OnhookTable::GetNextWorldMapPlaceID(int nowOnhookID) {
    const Ref<onhook_ITEM> start = GetItemByID(nowOnhookID);
    if (!start)
        return -1;
    Ref<onhook_ITEM> row = start;
    // Compares with the starting node, not the previous row: nodes 7, 7, 8 give 8 on the second
    // step. A next id that is no row gives -1.
    for (int step = 0; step < MaxNodeSteps; ++step) {
        row = GetItemByID(row->nextOnHook);
        if (!row)
            return -1;
        if (row->worldMapID != start->worldMapID)
            return row->worldMapID;
    }
    return -1;
}

bool OnhookTable::CanHeroUnlockByOnHookID(int onhookStageID, int heroID) const {
    const Ref<hero::piece_ITEM> piece = hero::piece_Table::Find(heroID);
    if (!piece)
        return false;
    // With an empty chain, 0 stands in as the start and is found on no chain, so only a hero that
    // asks for no stage, or for the current one, unlocks.
    const int first = nextList.empty() ? 0 : nextList.front();
    return IsStageReached(first, onhookStageID, piece->zb_stage_ID,
                          [this](int stage) { return NextOnChain(*this, stage); });
}

void worldMap_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    AfterNodeDic.Clear();
    HeadNodeIDList.Clear();
    // The link is stored in reverse: a row with id 4 and front_id 3 makes 4 the node after 3.
    // Heads have no node before them and go into their own list.
    for (const Ref<worldMap_ITEM>& row : items()) {
        if (row->front_id == -1)
            HeadNodeIDList.Add(row->id);
        else
            AfterNodeDic.Set(row->front_id, row->id);
    }
}

int worldMap_Table::GetAfterNodeID(int id) const {
    return AfterNodeDic.Get(id, -1);
}

void selector_Table::InitImp(TableInitType initType) {
    Table::InitImp(initType);
    // Unlike the idle chain, no row may name itself as its next.
    BuildChain(*this, *this, 0, [](const selector_ITEM&) {});
    WalkChain(*this, *this, [](const selector_ITEM&) {});
}

int GetStageIDByOnhookID(int onHookID) {
    const Ref<onhook_ITEM> row = OnhookTable::Find(onHookID);
    return row ? row->stageid : -1;
}

} // namespace game::main_line
