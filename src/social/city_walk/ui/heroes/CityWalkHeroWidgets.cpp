/*
 * Draws a hero's card and keeps a hero's keepsake grids in step with changes of relation. Both
 * widgets are given a hero id first and draw in a later call. For the detail, InitXiangXiMsg
 * builds the grids and takes the relation as a baseline, OnMsgChanged works out the level-up and
 * queues new keepsakes in tempDic, and ShowXinsCount puts the queued items on the grids. The grids
 * therefore keep their old counts between the last two calls.
 */
#include "social/city_walk/ui/heroes/CityWalkHeroWidgets.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::city_walk {

using backpack::IItem;
using backpack::IItemGrid;
using backpack::ItemType;

// The hero card

void CityWalkHeroCardUI::Describe(Class<CityWalkHeroCardUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkHeroCardUI::Head>();
    c.Field<&CityWalkHeroCardUI::nameTxt>();
    c.Field<&CityWalkHeroCardUI::RelationLevel>();
    c.Field<&CityWalkHeroCardUI::RelationLevelTxt>();
    c.Field<&CityWalkHeroCardUI::highLightImg>();
    c.Method<&CityWalkHeroCardUI::OnCardClick>();
}

// Only stores the id; ShowMsg does the drawing and needs it set.
void CityWalkHeroCardUI::Init(int heroID) {
    HeroID = heroID;
}

// Fills the card from top to bottom and stops at the first thing missing. The head is requested
// before the table checks, so it can appear even when the name and relation are not written.
void CityWalkHeroCardUI::ShowMsg() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (Head)
        heroes->LoadHeroHead(HeroID, Head);
    const Ref<Hero_s_Item> texts = TableMgr::singleton()->_Heros->GetItemByID(HeroID);
    if (!texts) {
        MyLog::LogError("hero_sItem is null ,id；{0}", HeroID);
        return;
    }
    const Ref<hero_ITEM> hero = HeroTable::Find(HeroID);
    if (!hero) {
        MyLog::LogError("hero_Item is null ,id；{0}", HeroID);
        return;
    }
    // The keepsake row is only checked for existence; a hero without one gets no name or relation
    // on the card.
    if (!hero_keepsake_Table::Find(hero->hero_keepsake_id)) {
        MyLog::LogError("keepsakeItem is null ,her0Id；{0},hero_keepsake_id:{1}", HeroID, hero->hero_keepsake_id);
        return;
    }
    SetText(nameTxt, texts->real_name);
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(HeroID);
    if (!relation) {
        MyLog::LogError("heroRelavData is null,id:{0}", HeroID);
        return;
    }
    SetText(RelationLevelTxt, relation->relationLevelStr);
    // The picture is chosen by level, so level 3 loads "citywalkhaogan_3"; a negative stage leaves
    // the picture as it was.
    if (relation->stage >= 0)
        UIResourceMgr::singleton()->LoadLanguageImg(RelationLevel,
                                                    "citywalkhaogan_" + std::to_string(relation->relationLevel));
}

// The hero's detail

void CityWalkHeroItemUI::Describe(Class<CityWalkHeroItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkHeroItemUI::XinWuRoot>();
    c.Field<&CityWalkHeroItemUI::XinWuSize>();
}

void CityWalkHeroItemUI::InitMsg(int heroID) {
    HeroID = heroID;
}

// Reloads the relation and the two numbers derived from it. On failure it returns false and leaves
// those numbers at their last values.
bool CityWalkHeroItemUI::ReadRelation() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroRelavData = heroes->GetRelationData(HeroID);
    if (!heroRelavData) {
        MyLog::LogError("heroRelavData is null,id:{0}", HeroID);
        return false;
    }
    levelExp = heroRelavData->relationValueForLevel;
    // What is still missing to the next level: 30 of 100 leaves 70.
    nextLevelNeedExp = heroRelavData->levelLimitValue - heroRelavData->relationValueForLevel;
    return true;
}

// Builds the detail for the stored hero, who must be owned. The ReadRelation here also sets the
// baseline that OnMsgChanged counts down from, so it has to come before the first change.
void CityWalkHeroItemUI::InitXiangXiMsg() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (!heroes->FindHeroByResID(HeroID))
        return;
    const Ref<hero_ITEM> hero = HeroTable::Find(HeroID);
    if (hero && TableMgr::singleton()->_Heros->GetItemByID(HeroID))
        Area = hero->from;
    if (!hero)
        return;
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(hero->hero_keepsake_id);
    if (!keepsake)
        return;
    LikeGiftType = keepsake->gift_type;
    if (!ReadRelation())
        return;

    xinWuPos.Clear();
    gridsList.Clear();
    tempDic.Clear();
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!XinWuRoot)
        return;
    // Bounded by both the configured count and the table, so a hero with fewer keepsakes is not
    // read past the end.
    const int shown = std::min(Values::Get().XinWuShowCount, keepsake->keepsakes.Count());
    // The slots are the root's first children; each keepsake's grid is put on its slot.
    const int slots = XinWuRoot->childCount();
    // The slots are counted before this loop because the grids are created under the same root;
    // counted later, the new grids would pass for slots.
    for (int i = 0; i < shown; ++i) {
        const int id = keepsake->keepsakes[i].keepsakeID;
        const Ref<IItem> item = bag->GeBackPackItem(id, 0, ItemType::Item_Normal);
        const Ref<IItemGrid> grid = item ? bag->CreatGrid(item, XinWuRoot) : nullptr;
        if (!grid)
            continue;
        if (i < slots) {
            const Vector3 slot = XinWuRoot->Child(i)->localPosition();
            // Doubles as the record of which keepsakes are on display: OnMsgChanged skips ids that
            // are not in it.
            xinWuPos.Set(id, slot);
            grid->SetPos({slot.x, slot.y});
            grid->SetWH({XinWuSize, XinWuSize});
            // Every grid starts grey, as its item is requested with a count of 0; ShowXinsCount
            // lifts the grey once the count is at least 1.
            UIEffectMgr::singleton()->ShowGray(grid->GetTransform(), true);
            gridsList.Add(grid);
        } else {
            MyLog::LogError("xinwuRoot childCount:{0},i:{1}", slots, i);
        }
    }
}

// Takes in a change of relation and the keepsakes that came with it, for this hero only.
void CityWalkHeroItemUI::OnMsgChanged(int heroID, int changedValue, const std::optional<List<int>>& ids, eCityEvent v) {
    if (heroID != HeroID)
        return;
    if (nextLevelNeedExp >= 0) {
        // Reaching the limit exactly counts as a level-up: with 70 missing, a gain of 30 leaves
        // 40, and a further 40 sets upLevel. This must be settled before UpdateDynamicMsg, which
        // replaces the remainder with fresh data.
        if (changedValue < nextLevelNeedExp)
            nextLevelNeedExp -= changedValue;
        else
            upLevel = true;
    }
    if (!ids) {
        MyLog::LogError("ids is null,heroID:{0},cityEvent:{1}", heroID, v);
        return;
    }
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    for (const int id : *ids) {
        if (!bag->GeBackPackItem(id, 0, ItemType::Item_Normal)) {
            MyLog::LogError("grid is null,id:{0}", id);
            continue;
        }
        if (!xinWuPos.ContainsKey(id))
            continue;
        Ref<IItemGrid> found;
        for (const Ref<IItemGrid>& grid : gridsList)
            if (const Ref<IItem> shown = grid->GetData(); shown && shown->I_templateID() == id) {
                found = grid;
                break;
            }
        if (!found) {
            MyLog::LogError("the grid is null,id:{0}", id);
            continue;
        }
        // Starts from the queued item if there is one, otherwise from the grid's own. An id that
        // occurs twice in the list is therefore counted twice: from 0 the queue goes to 1 and then
        // 2, while the grid still shows 0.
        const Ref<IItem> pending = tempDic.Get(found, found->GetData());
        tempDic.Set(found, bag->GeBackPackItem(id, pending->I_count() + 1, ItemType::Item_Normal));
    }
    UpdateDynamicMsg();
}

// Rereads the relation and, after a level-up, takes the lock off the first grids, as many as the
// new level: level 2 opens grids 0 and 1. The loop also stops at the last grid, since the level
// can exceed their number.
void CityWalkHeroItemUI::UpdateDynamicMsg() {
    if (!ReadRelation())
        return;
    level = heroRelavData->relationLevel;
    if (upLevel)
        for (int i = 0; i < gridsList.Count() && i < level; ++i)
            gridsList[i]->SetLockVisible(false);
}

// Puts the queued items on their grids and empties the queue, so a second call applies nothing
// twice. The grey is then set again for all grids, changed or not, and stays on those without an
// item or with a count below 1.
void CityWalkHeroItemUI::ShowXinsCount() {
    for (const auto& [grid, item] : tempDic)
        grid->SetData(item);
    tempDic.Clear();
    for (const Ref<IItemGrid>& grid : gridsList) {
        const Ref<IItem> item = grid->GetData();
        UIEffectMgr::singleton()->ShowGray(grid->GetTransform(), !item || item->I_count() < 1);
    }
}

} // namespace game::city_walk
