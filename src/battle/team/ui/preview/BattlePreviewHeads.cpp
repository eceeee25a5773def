/*
 * Fills the hero and monster heads of the pre-battle window from battle records or owned heroes.
 * For a hero, an Init overload stores its source, looks up the hero row and hands over to ShowAll,
 * whose steps draw from the stored fields. A monster head does its drawing in one Init, and a tap
 * later reuses the stored record to open the details window. Absent input hides the whole head,
 * while a missing table row is logged and ends the drawing early.
 */
#include "battle/team/ui/preview/BattlePreviewHeads.h"

#include "base/Class.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/team/api/Windows.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "records/hero/DBHero.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::team {

namespace {

using battle::ProType;

/// A quality that the record leaves at 0 or below shows as the second frame.
constexpr int FallbackQuality = 2;

// Null stands for a missing table manager and a missing model table alike, so callers need a
// single check before they use the row.
Ref<model_ITEM> ModelRow(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Model ? tables->_Model->GetItemByID(id) : nullptr;
}

void Grey(const Ref<Image>& image) {
    if (image)
        UIEffectMgr::singleton()->ShowGray(image, true);
}

} // namespace

// A hero.

void BattlePreviewHeroHeadUI::Describe(Class<BattlePreviewHeroHeadUI>& c) {
    // The class never assigns these references itself; they are registered so that they can be
    // filled from outside. The images and the slider are tested for null before they are used
    // directly.
    c.Base<UIItemWidget>();
    c.Field<&BattlePreviewHeroHeadUI::qualityBox>();
    c.Field<&BattlePreviewHeroHeadUI::headIcon>();
    c.Field<&BattlePreviewHeroHeadUI::level>();
    c.Field<&BattlePreviewHeroHeadUI::levelRoot>();
    c.Field<&BattlePreviewHeroHeadUI::hpSlider>();
    c.Field<&BattlePreviewHeroHeadUI::spImg>();
}

// Draws from a battle record, which takes precedence over an owned hero in ShowQuality and
// ShowLevel. Without a hero row it stops before ShowAll, so picture, quality, level and bar stay
// as they were.
void BattlePreviewHeroHeadUI::Init(const Ref<hero::HeroBattleDataExt>& data, bool isShowHp, bool isSp,
                                   std::optional<ProValues> pros) {
    SetActive(spImg, isSp);
    if (!data || !data->dbHero) {
        node()->SetActive(false);
        return;
    }
    heroData = data;
    heroItem = HeroTable::Find(data->dbHero->cardId);
    if (!heroItem) {
        MyLog::LogError("heroItem is null ,id:{0}", data->dbHero->cardId);
        return;
    }
    ShowAll(isShowHp, pros);
}

// Draws from an owned hero. Unlike the other overload it does not touch spImg, and it leaves
// heroData as it is; a record set there would still win for quality and level.
void BattlePreviewHeroHeadUI::Init(const Ref<hero::IHero>& owned, bool isShowHp, std::optional<ProValues> pros) {
    if (!owned) {
        node()->SetActive(false);
        return;
    }
    hero = owned;
    heroItem = HeroTable::Find(owned->resID());
    if (!heroItem) {
        MyLog::LogError("heroItem is null ,id:{0}", owned->resID());
        return;
    }
    ShowAll(isShowHp, pros);
}

// ShowHp runs after ShowHead because it may grey the head icon, which ShowHead has by then
// switched on and sent for loading.
void BattlePreviewHeroHeadUI::ShowAll(bool isShowHp, const std::optional<ProValues>& pros) {
    ShowHead();
    ShowQuality();
    ShowLevel();
    ShowHp(isShowHp, pros);
}

void BattlePreviewHeroHeadUI::ShowHead() {
    SetActive(headIcon, true);
    if (!heroItem)
        return;
    const Ref<model_ITEM> model = ModelRow(heroItem->model);
    if (!model) {
        MyLog::LogError("modelItem is null ,id:{0}", heroItem->model);
        return;
    }
    if (headIcon)
        UIResourceMgr::singleton()->LoadHeroHeadImg(headIcon, model->headimg);
}

void BattlePreviewHeroHeadUI::ShowQuality() {
    SetActive(qualityBox, true);
    // With neither source the quality is -1 and falls to the fallback like a 0 does. A record
    // quality of 4 loads item_quality_bg_4; a 0 loads item_quality_bg_2. There is no upper limit,
    // so each higher quality needs a picture of its own.
    int quality = hero ? hero->quality() : -1;
    if (heroData && heroData->dbHero)
        quality = heroData->dbHero->quality;
    if (quality <= 0)
        quality = FallbackQuality;
    if (qualityBox)
        UIResourceMgr::singleton()->LoadHeroPublicIconImg(qualityBox, "item_quality_bg_" + std::to_string(quality));
}

void BattlePreviewHeroHeadUI::ShowLevel() {
    SetActive(levelRoot, true);
    SetActive(level, true);
    int shown = 0;
    if (heroData && heroData->dbHero)
        shown = heroData->dbHero->level;
    else if (hero && hero->dbHero())
        shown = hero->dbHero()->level;
    SetText(level, shown);
}

void BattlePreviewHeroHeadUI::ShowHp(bool isShowHp, const std::optional<ProValues>& pros) {
    if (!isShowHp) {
        SetActive(hpSlider, false);
        return;
    }
    SetActive(hpSlider, true);
    if (!pros) {
        SetBar(hpSlider, 1);
        return;
    }
    // An absent value reads as 0. The test on the maximum prevents a division by zero and leaves
    // the slider untouched in that case. With 300 of 1200 HP the slider stands at 0.25. Values
    // that lack HP_Current count as 0 HP and grey the head, unlike no values at all, which give a
    // full bar.
    const double current = pros->Get(ProType::HP_Current, 0);
    const double max = pros->Get(ProType::HP_Max, 0);
    if (max != 0 && hpSlider)
        hpSlider->SetValue(static_cast<float>(current / max));
    if (current == 0)
        Grey(headIcon);
}

// A monster.

void BattlePreviewMonsterHeadUI::Describe(Class<BattlePreviewMonsterHeadUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IMonsterHeadInit, IBattleViewMonsterHead>();
    c.Field<&BattlePreviewMonsterHeadUI::head>();
    c.Field<&BattlePreviewMonsterHeadUI::hp>();
    c.Field<&BattlePreviewMonsterHeadUI::level>();
    c.Field<&BattlePreviewMonsterHeadUI::levelRoot>();
    c.Field<&BattlePreviewMonsterHeadUI::specialSign>();
    c.Method<&BattlePreviewMonsterHeadUI::ShowMsg>();
}

// The record is stored before any check, so ShowMsg can still open the details when a table row is
// missing. A null record also clears the stored one, which turns ShowMsg into a no-op.
void BattlePreviewMonsterHeadUI::Init(const Ref<replay::BattleMsgData>& monster, bool isShowHp, double currentHP) {
    monsterData = monster;
    if (!monster) {
        InitEmptyMonster();
        return;
    }
    SetActive(head, true);
    SetActive(level, true);
    SetActive(levelRoot, true);
    SetActive(hp, true);
    const Ref<monster_ITEM> row = MonsterTable::Find(monster->m_tmpid);
    if (!row) {
        MyLog::LogError("monsterItem is null,id:{0}", monster->m_tmpid);
        return;
    }
    const Ref<model_ITEM> model = ModelRow(row->model);
    if (!model) {
        MyLog::LogError("modelItem is null,id:{0}", row->model);
        return;
    }
    if (head)
        UIResourceMgr::singleton()->LoadHeroHeadImg(head, model->headimg);
    // Without attributes the level label keeps its present text, and the bar below is drawn full.
    const bool hasPros = !monster->m_pros.IsEmpty();
    if (hasPros)
        SetText(level, static_cast<int64_t>(monster->m_pros.Get(ProType::Level, 0)));
    if (isShowHp) {
        SetActive(hp, true);
        // The exact comparison works because UnknownHP is a fixed marker that is passed along, not
        // a computed number. A real 0 goes on to the next branch, where it empties the bar and
        // greys the head.
        if (!hasPros || currentHP == UnknownHP) {
            SetBar(hp, 1);
        } else if (const double* max = monster->m_pros.Find(ProType::HP_Max)) {
            SetBar(hp, currentHP, *max);
            if (currentHP == 0)
                Grey(head);
        } else {
            MyLog::LogError("pros not have maxHp,id:{0}", monster->m_tmpid);
        }
    } else {
        SetActive(hp, false);
    }
    // The sign tells the player that the details window has a strategy text to show; both depend
    // on the same field being non-empty.
    SetActive(specialSign, !monster->strategy_des.empty());
}

void BattlePreviewMonsterHeadUI::InitEmptyMonster() {
    node()->SetActive(false);
}

// The head's own node travels with the record, because the details window places itself beside
// that node.
void BattlePreviewMonsterHeadUI::ShowMsg() {
    if (!monsterData)
        return;
    const auto data = New<MonterMessageUIData>();
    data->monsterBattleMsgData = monsterData;
    data->clickTrans = node();
    UIMgr::singleton()->OpenAsync(MonterMessageName, data);
}

} // namespace game::team
