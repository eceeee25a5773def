/*
 * Builds the enemy side of the pre-battle window: a panel of three rows, each with its heads,
 * total power and defence icon, and the buttons that choose a wave. The panel splits a flat list
 * of places into rows, and each row creates its heads and adds up their power. Enemy heroes and
 * stage monsters take separate paths, since monster heads are made through the team logic and can
 * carry HP kept outside the record. The wave buttons work on their own and just change pictures,
 * lights and visibility.
 */
#include "battle/team/ui/preview/PreviewWarEnemyTeam.h"

#include "base/Class.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/team/Team.h"
#include "battle/team/Values.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/ui/preview/BattlePreviewHeads.h"
#include "framework/log/MyLog.h"
#include "tables/rows/battle/MonsterTable.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::team {

namespace {

constexpr const char* RowPath = "UI/Team/PreviewWarEnemyTeamItem";
constexpr const char* HeroHeadPath = "UI/Team/heroheaditem";
constexpr int Physical = 1;
constexpr int Magic = 2;
constexpr int RowsInTeam = 3;

} // namespace

// Magic needs a magic defence strictly above the physical one: 100 physical and 150 magic give
// Magic, while equal values or an unknown monster give Physical.
int DefenceTypeOf(int monsterID) {
    const Ref<monster_ITEM> row = MonsterTable::Find(monsterID);
    return row && row->def_p_pro < row->def_m_pro ? Magic : Physical;
}

// A row.

void PreviewWarEnemyTeamItem::Describe(Class<PreviewWarEnemyTeamItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PreviewWarEnemyTeamItem::battleValue>();
    c.Field<&PreviewWarEnemyTeamItem::weiShangZhentxt>();
    c.Field<&PreviewWarEnemyTeamItem::defenserRoles>();
    c.Field<&PreviewWarEnemyTeamItem::DefenserType>();
}

// Removes the first child of each place, which is enough for Init_PVP, as it puts at most one head
// in a place.
void PreviewWarEnemyTeamItem::ClearRoot() {
    for (const Ref<Node>& root : defenserRoles)
        if (root && !root->children().IsEmpty())
            DeleteInstance(root->children().First());
}

// The list must have one entry per place, with null for an empty one. On a mismatch the old heads
// are already gone and nothing else changes.
void PreviewWarEnemyTeamItem::Init_PVP(const HeroBattleDataExts& heros, bool isShowHP) {
    ClearRoot();
    if (heros.Count() != defenserRoles.Count())
        return;
    HideDefenseType();
    // The text node of a place is shown where no hero stands. The double limit allows for a list
    // of texts shorter than the places.
    for (int i = 0; i < weiShangZhentxt.Count() && i < heros.Count(); ++i)
        SetActive(weiShangZhentxt[i], !heros[i]);
    int64_t sum = 0;
    for (int i = 0; i < heros.Count(); ++i) {
        const Ref<hero::HeroBattleDataExt>& hero = heros[i];
        if (!hero)
            continue;
        const Ref<Node> made =
            defenserRoles[i] ? resources()->AddGameInstanceAsSubObject(HeroHeadPath, defenserRoles[i]) : nullptr;
        // A missing prefab or component ends the row at once, so heads made so far stay and the
        // total is not written.
        if (!made) {
            MyLog::LogError("UI/Team/heroheaditem not have");
            return;
        }
        const Ref<BattlePreviewHeroHeadUI> head = made->Get<BattlePreviewHeroHeadUI>();
        if (!head) {
            MyLog::LogError("UI/Team/heroheaditem not have BattlePreviewHeroHeadUI");
            return;
        }
        head->Init(hero, isShowHP, false, hero->pros);
        sum += hero->battleValue;
    }
    SetText(battleValue, sum);
}

// A showFlagBV of 0 or more replaces the computed total, even when it is 0; a negative one asks
// for the sum of the monsters' own power.
void PreviewWarEnemyTeamItem::Init_PVE(const Wave& monsters, bool isShowHp, const HeroProValues& monsterProps,
                                       int showFlagBV) {
    ClearRoot();
    if (monsters.Count() != defenserRoles.Count())
        return;
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    int64_t sum = 0;
    for (int i = 0; i < monsters.Count(); ++i) {
        const Ref<replay::BattleMsgData>& monster = monsters[i];
        if (i < weiShangZhentxt.Count())
            SetActive(weiShangZhentxt[i], !monster);
        if (!monster)
            continue;
        // A monster without an entry in monsterProps keeps UnknownHP, which a head draws as a full
        // bar. An entry that lacks HP_Current gives 0 instead, which means defeated.
        double currentHP = BattlePreviewMonsterHeadUI::UnknownHP;
        if (const ProValues* pros = monsterProps.Find(monster->m_guid))
            currentHP = pros->Get(battle::ProType::HP_Current, 0);
        teams->CreateBattleMonsterData(resources(), defenserRoles[i], monster, isShowHp, currentHP);
        sum += monster->m_combatPower;
    }
    // The first place alone decides the defence icon for the whole row. If it is empty the icon is
    // hidden, even with monsters behind it; if its table row is missing the icon stays as it was.
    const Ref<replay::BattleMsgData>& front = monsters.First();
    if (!front)
        HideDefenseType();
    else if (MonsterTable::Find(front->m_tmpid))
        ShowDefenseType(DefenceTypeOf(front->m_tmpid));
    SetText(battleValue, showFlagBV >= 0 ? static_cast<int64_t>(showFlagBV) : sum);
}

void PreviewWarEnemyTeamItem::ShowDefenseType(int type) {
    if (!DefenserType)
        return;
    // The parent is switched, not the image, so whatever else sits under that parent appears and
    // vanishes with the icon.
    SetActive(DefenserType->node()->parent(), true);
    if (type == Magic)
        UIResourceMgr::singleton()->LoadHeroPublicIconImg(DefenserType, "previewar_mofang");
    else if (type == Physical)
        UIResourceMgr::singleton()->LoadHeroPublicIconImg(DefenserType, "previewar_wufang");
    else
        MyLog::LogError("heroItem ap_type ,not have the type:{0}", type);
}

void PreviewWarEnemyTeamItem::HideDefenseType() {
    if (DefenserType)
        SetActive(DefenserType->node()->parent(), false);
}

// A panel.

void PreviewWarEnemyTeam::Describe(Class<PreviewWarEnemyTeam>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PreviewWarEnemyTeam::monstersTeamItemRoot>();
}

// Null covers both a prefab that could not be made and one without the component; the callers then
// stop adding rows.
Ref<PreviewWarEnemyTeamItem> PreviewWarEnemyTeam::AddRow() {
    const Ref<Node> made = resources()->AddGameInstanceAsSubObject(RowPath, monstersTeamItemRoot);
    if (!made) {
        MyLog::LogError("UI/Team/PreviewWarEnemyTeamItem is null");
        return nullptr;
    }
    const Ref<PreviewWarEnemyTeamItem> row = made->Get<PreviewWarEnemyTeamItem>();
    if (!row)
        MyLog::LogError("UI/Team/PreviewWarEnemyTeamItem not have component: PreviewWarEnemyTeamItem");
    return row;
}

// Rows are added under the root and none is removed here, so a second call adds three more.
void PreviewWarEnemyTeam::InitPvP(const HeroBattleDataExts& defenserTeam, bool isShowHp) {
    if (defenserTeam.Count() != Values::HerosCountInTeam || !monstersTeamItemRoot)
        return;
    for (int r = 0; r < RowsInTeam; ++r) {
        const Ref<PreviewWarEnemyTeamItem> row = AddRow();
        if (!row)
            return;
        // The list runs place by place across the rows, so a row takes every third entry: row 1
        // gets entries 1, 4 and 7. The first of them is the place that Init_PVE reads as the
        // front.
        row->Init_PVP({defenserTeam[r], defenserTeam[r + 3], defenserTeam[r + 6]}, isShowHp);
    }
}

void PreviewWarEnemyTeam::InitPvE(const Wave& _monsters, const HeroProValues& monsterProps, bool isShowHp,
                                  const std::optional<List<int>>& showFlagBV) {
    // Unlike InitPvP this accepts a longer list; entries after index 8 are not used.
    if (_monsters.Count() < Values::HerosCountInTeam || !monstersTeamItemRoot)
        return;
    for (int r = 0; r < RowsInTeam; ++r) {
        const Ref<PreviewWarEnemyTeamItem> row = AddRow();
        if (!row)
            return;
        // Without a list each row gets -1 and shows its own sum. With a list of 500 and 700, the
        // rows get 500, 700 and 0, and the third one shows 0, not its sum.
        const int shown = !showFlagBV ? -1 : r < showFlagBV->Count() ? (*showFlagBV)[r] : 0;
        row->Init_PVE({_monsters[r], _monsters[r + 3], _monsters[r + 6]}, isShowHp, monsterProps, shown);
    }
}

// The wave buttons.

void PreviewWarBoShuBtnsUI::Describe(Class<PreviewWarBoShuBtnsUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PreviewWarBoShuBtnsUI::BoShuBtns>();
    c.Field<&PreviewWarBoShuBtnsUI::BoShuCountImgs>();
    c.Field<&PreviewWarBoShuBtnsUI::lights>();
}

// A single wave leaves nothing to choose, so the group hides itself. Two or more do not call Show,
// so a group hidden before has to be shown by the caller.
void PreviewWarBoShuBtnsUI::InitBoShu(int count) {
    if (count < 2) {
        Hide();
        return;
    }
    for (int i = 0; i < BoShuCountImgs.Count() && i < BoShuBtns.Count(); ++i)
        SetActive(BoShuBtns[i], i < count);
    UpdateBoShu(0);
}

// The index counts from 0 but the pictures from 1: wave 0 loads btnhuawen_num1_choose. An index
// out of range is rejected before the reset, so the previous choice stays marked.
void PreviewWarBoShuBtnsUI::UpdateBoShu(int boshu) {
    if (boshu < 0 || boshu >= BoShuCountImgs.Count()) {
        MyLog::LogError("boshu:{0},boshubtns.length:{1}", boshu, BoShuCountImgs.Count());
        return;
    }
    // Resetting first takes the mark off the previous button; done afterwards, it would wipe out
    // the new one.
    InitAllBtns();
    if (BoShuCountImgs[boshu])
        UIResourceMgr::singleton()->LoadImg(BoShuCountImgs[boshu], Format("btnhuawen_num{0}_choose", boshu + 1),
                                            UIResourceMgr::PREVIEWWAR_PATH);
    if (boshu < lights.Count())
        SetActive(lights[boshu], true);
}

void PreviewWarBoShuBtnsUI::InitAllBtns() {
    for (int i = 0; i < BoShuCountImgs.Count(); ++i) {
        const Ref<Image>& image = BoShuCountImgs[i];
        // Pictures on inactive nodes are not reloaded, but the lights are switched off for every
        // index that has one.
        if (image && image->node()->active())
            UIResourceMgr::singleton()->LoadImg(image, Format("btnhuawen_num{0}", i + 1),
                                                UIResourceMgr::PREVIEWWAR_PATH);
        if (i < lights.Count())
            SetActive(lights[i], false);
    }
}

void PreviewWarBoShuBtnsUI::Show() {
    node()->SetActive(true);
}

void PreviewWarBoShuBtnsUI::Hide() {
    node()->SetActive(false);
}

} // namespace game::team
