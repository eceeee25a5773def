/*
 * Binds battle stages to their columns and field numbers, and turns the waves of their npc groups
 * into concrete monsters. Init parses the scene cell into the list that GetMonsterIDs later draws
 * from, so it has to run first. GetStageAllNpcMonsters goes from the stage to its groups and their
 * waves, and passes each wave through GetMonsterIDs, which moves monsters forward and then fills
 * the random slots. The draws are not remembered, so two calls for one stage can differ.
 */
#include "tables/rows/stages/stage_ITEM.h"

#include "base/Class.h"
#include "framework/BaseRandom.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/stages/conflict_Table.h"
#include "tables/rows/stages/npcgroup_ITEM.h"

namespace game {

namespace {

constexpr int DropCount = 4;
constexpr int GroupCount = 3;
constexpr int LineWidth = 3;

// The list must not be empty, as there would be no index to draw. The callers here test for that
// first.
template <class T>
T Draw(const List<T>& list) {
    return list[BaseRandom::Next(0, list.Count())];
}

/// A column without a monster in front moves up by one line. That is done once, as on the server, and may overwrite a
/// random marker.
void MoveUp(List<int>& wave) {
    // Goes through the columns by their front slot. In {0, 5, 0, 7, 0, 0, 8, 0, 0} the first
    // column has no monster in front, so 7 moves to slot 0 and 8 to slot 3, which gives {7, 5, 0,
    // 8, 0, 0, 0, 0, 0}.
    for (int front = 0; front < LineWidth && front < wave.Count(); ++front) {
        if (wave[front] > 0)
            continue;
        // The front slot is filled first, which frees the middle one for the monster behind it. In
        // the reverse order 8 would overwrite 7. A monster that stands alone in the back line gets
        // only as far as the middle.
        for (const int to : {front, front + LineWidth}) {
            const int from = to + LineWidth;
            if (wave.HasIndex(from) && wave[from] > 0)
                wave[to] = std::exchange(wave[from], 0);
        }
    }
}

List<int> DrawCandidateSpecies(const stage_ITEM& stage) {
    const List<int>& all = MonsterTable::singleton()->GetAllSpecies();
    if (stage.mix >= 1 || all.IsEmpty())
        return all;
    // One species is drawn as the anchor, and those listed in its conflict row are left out. With
    // species {1, 2, 3}, anchor 1 and the cell "3", the candidates are {1, 2}. An anchor without a
    // row excludes nothing.
    const Ref<conflict_ITEM> anchor = conflict_Table::singleton()->GetItemByID(Draw(all));
    return all.FindAll([&](int species) { return !anchor || !anchor->allConflicts.Contains(species); });
}

} // namespace

void StageNpcGroup::Describe(Class<StageNpcGroup>& c) {
    c.Field<&StageNpcGroup::StartScript>(1);
    c.Field<&StageNpcGroup::NpcGroupType>(2);
    c.Field<&StageNpcGroup::time>(3);
    c.Field<&StageNpcGroup::NpcGroupID>(4);
}

// Number 18 is not in use. The list scenes has a number but no column of its own, since Init
// derives it from scene.
void stage_ITEM::Describe(Class<stage_ITEM>& c) {
    c.Base<TableItem>();
    c.Subtype<TableItem>(104);
    c.Field<&stage_ITEM::ID>(1);
    c.Field<&stage_ITEM::type>(2);
    c.Field<&stage_ITEM::lv>(3);
    c.Field<&stage_ITEM::battlevalue>(4);
    c.Field<&stage_ITEM::Vcost>(5);
    c.Field<&stage_ITEM::ScenePrefab>(6);
    c.Field<&stage_ITEM::BackgroundAudio>(7);
    c.Field<&stage_ITEM::BossAudio>(8);
    c.Field<&stage_ITEM::OverScript>(9);
    c.Field<&stage_ITEM::buff>(10);
    c.Field<&stage_ITEM::npcGroups>(11);
    c.Field<&stage_ITEM::dropIDs>(12);
    c.Field<&stage_ITEM::monsterlv>(13);
    c.Field<&stage_ITEM::mType>(14);
    c.Field<&stage_ITEM::mSys>(15);
    c.Field<&stage_ITEM::scene>(16);
    c.Field<&stage_ITEM::mix>(17);
    c.Field<&stage_ITEM::startTalkID>(19);
    c.Field<&stage_ITEM::victoryTalkID>(20);
    c.Field<&stage_ITEM::isJump>(21);
    c.Field<&stage_ITEM::maxRound>(22);
    c.Field<&stage_ITEM::maxDieNum>(23);
    c.Field<&stage_ITEM::TalkMsgID_before>(24);
    c.Field<&stage_ITEM::TalkMsgID_after>(25);
    c.Field<&stage_ITEM::isShowHelp>(26);
    c.Field<&stage_ITEM::scenes>(27);
}

void stage_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(type, "type");
    c.FieldTitle(lv, "lv");
    c.FieldTitle(battlevalue, "battlevalue");
    c.FieldTitle(Vcost, "Vcost");
    c.FieldTitle(ScenePrefab, "ScenePrefab");
    c.FieldTitle(BackgroundAudio, "BackgroundAudio");
    c.FieldTitle(BossAudio, "BossAudio");
    c.FieldTitle(OverScript, "OverScript");
    c.FieldTitle(monsterlv, "monsterlv");
    c.FieldTitle(mType, "mType");
    c.FieldTitle(mSys, "mSys");
    c.FieldTitle(scene, "scene");
    c.FieldTitle(mix, "mix");
    c.FieldTitle(buff, "buff");
    c.FieldTitle(startTalkID, "startTalkID");
    c.FieldTitle(victoryTalkID, "victoryTalkID");
    c.FieldTitle(isJump, "isJump");
    c.FieldTitle(maxRound, "maxRound");
    c.FieldTitle(maxDieNum, "maxDieNum");
    // The titles of these two columns differ from the member names: 1 is the message before, 2 the
    // one after.
    c.FieldTitle(TalkMsgID_before, "TalkMsgID1");
    c.FieldTitle(TalkMsgID_after, "TalkMsgID2");
    c.FieldTitle(isShowHelp, "isShowHelp");
    c.ArrayTitles(dropIDs, "DropID{0}", DropCount);
    c.ClassTitles(npcGroups, GroupCount, [&](StageNpcGroup& group, int n) {
        c.FieldTitle(group.StartScript, {"StartScript{0}", n});
        c.FieldTitle(group.NpcGroupType, {"NpcGroupType{0}", n});
        c.FieldTitle(group.time, {"time{0}", n});
        c.FieldTitle(group.NpcGroupID, {"NpcGroupID{0}", n});
    });
}

void stage_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // The assignment replaces the old list, so a repeated Init does not double the scenes.
    scenes = CommonUtils::SplitArrayInt(scene);
    npcGroups.RemoveAll([](const auto& group) { return group->NpcGroupID < 1; });
}

void stage_ITEM::CheckImp(AssertContont& check) {
    // References to other tables are checked only when the tables are initialised for the server.
    if (check.initType() != TableInitType::Server)
        return;
    for (const auto& group : npcGroups)
        if (group->NpcGroupID > 0)
            check.CheckTable("npcgroup", group->NpcGroupID);
    for (const int music : {BackgroundAudio, BossAudio})
        if (music > 0)
            check.CheckTable("Sound", music);
    check.CheckAtlas(ScenePrefab, "");
    for (const int talk : {startTalkID, victoryTalkID})
        if (talk > 0)
            check.CheckTable("talk", talk);
}

List<int> stage_ITEM::GetMonsterIDs(int id, const List<int>& tmpIds) {
    // Works on a copy, so the caller's wave keeps its markers and can be drawn again.
    List<int> wave = tmpIds;
    MoveUp(wave);
    const Ref<stage_ITEM> stage = TableMgr::singleton()->_Stage->GetItemByID(id);
    // Even without a stage or random slots, the wave comes back moved up.
    if (!stage || !CheckMonsterIDsIsRandom(tmpIds))
        return wave;

    // Drawn once for the wave, so its random slots share one set of candidates. Scene and species
    // are then drawn anew for each slot.
    const List<int> candidates = DrawCandidateSpecies(*stage);
    if (stage->scenes.IsEmpty() || candidates.IsEmpty())
        return wave;
    for (int& slot : wave) {
        if (!NpcIDData::IsRandom(slot))
            continue;
        const int scene = Draw(stage->scenes);
        const int species = Draw(candidates);
        // The marker in the slot is itself the third criterion, so it must still be there when the
        // lookup is made.
        const auto monsters = MonsterTable::singleton()->GetTypeMonsterItems(scene, species, slot);
        if (!monsters.IsEmpty())
            slot = Draw(monsters)->id;
    }
    return wave;
}

bool stage_ITEM::CheckMonsterIDsIsRandom(const List<int>& tmpIds) {
    return tmpIds.Exists(NpcIDData::IsRandom);
}

List<int> stage_ITEM::GetStageAllNpcMonsters() const {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(ID);
    if (!stage)
        return {};

    List<int> monsters;
    // A group whose id has no row adds nothing.
    for (const auto& group : stage->npcGroups)
        if (const auto row = tables->_NpcGroup->GetItemByID(group->NpcGroupID))
            for (const auto& wave : row->npcIds)
                monsters.AddRange(GetMonsterIDs(ID, wave->ids));
    // Empty slots and markers for which no monster was found go out here: {7, 0, -2} becomes {7}.
    monsters.RemoveAll([](int slot) { return slot <= 0; });
    return monsters;
}

void stage_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(ID, "ID");
    c.FieldTitle(name, "name");
    c.FieldTitle(info, "info");
}

} // namespace game
