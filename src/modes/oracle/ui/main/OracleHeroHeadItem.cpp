/*
 * Shows one hero's share of the run: the head card with HP and MP, the weapon icons, and the
 * button and glow that offer the hero for a healing item. Init binds the hero and builds the card;
 * the later refreshes read HP, MP and weapons from the run again, so the run must be updated
 * before they are called. OpenSelectHeroReplyHpState decides whether an item suits the hero and
 * stores it, and a tap on the button then sends that stored item through UseItem.
 */
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"

#include "engine/canvas/graphics/Image.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/rules/Tables.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"

namespace game::oracle {

using OracleEnum::OracleItemSkillType;

namespace {

constexpr int SelectEffect = 900016;
constexpr const char* WeaponItemPath = "UI/Oracle/OracleHeroHeadWeaponItem";

// Fetched at each call and not kept, so the heads follow whatever run the logic holds now. It can
// be null, and the callers test for that.
Ref<FightDataTemp> Run() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

} // namespace

void OracleHeroHeadItem::Describe(Class<OracleHeroHeadItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleHeroHeadItem::noHaveHeroObj>();
    c.Field<&OracleHeroHeadItem::headRoot>();
    c.Field<&OracleHeroHeadItem::weaponRoot>();
    c.Field<&OracleHeroHeadItem::effectRoot>();
    c.Field<&OracleHeroHeadItem::cureBtn>();
    c.Method<&OracleHeroHeadItem::OnClickReplyHeroHpBtn>();
}

Guid OracleHeroHeadItem::heroGuid() const {
    return hero ? hero->guid() : Guid{};
}

// The run is not asked for without a hero, so hero->guid() is reached only when there is one.
// Values are shares of the full bar: 0.4 stands for 40 percent.
double OracleHeroHeadItem::hpPrcent() const {
    const Ref<FightDataTemp> run = hero ? Run() : nullptr;
    return run ? run->GetHeroHp(hero->guid()) : 0;
}

double OracleHeroHeadItem::mpPrcent() const {
    const Ref<FightDataTemp> run = hero ? Run() : nullptr;
    return run ? run->GetHeroMp(hero->guid()) : 0;
}

// A null hero leaves just the placeholder visible and builds no card. The field is set first
// because hpPrcent, mpPrcent and RefreshWeapon read it.
void OracleHeroHeadItem::Init(const Ref<hero::IHero>& h, Click click) {
    hero = h;
    SetActive(noHaveHeroObj, !hero);
    if (hero && headRoot) {
        heroHeadCard = hero->CreateHeadCard_2(headRoot, resources());
        if (heroHeadCard) {
            const double hp = hpPrcent();
            heroHeadCard->CloseOnClickEvent();
            heroHeadCard->HideBattleValueShow();
            // The share goes in as current HP against a maximum of 1, so 0.25 fills a quarter of
            // the bar.
            heroHeadCard->ShowFighter(hp, 1);
            heroHeadCard->ShowMpMsg(static_cast<float>(mpPrcent()), false);
            if (click)
                heroHeadCard->onClick.Add(this, [click](const Ref<hero_widgets::IHeroHeadCard>& card) { click(card); });
        }
    }
    RefreshWeapon();
}

void OracleHeroHeadItem::RefreshWeapon() {
    if (!hero || !weaponRoot)
        return;
    // The icons are rebuilt from nothing; without this a second refresh would add the same weapons
    // again. A hero with no entry in the run ends up with an empty row.
    DestroySubTrans(weaponRoot, true);
    const Ref<FightDataTemp> run = Run();
    const List<int>* weapons =
        run && run->magicalWeapon ? run->magicalWeapon->magicalWeaponDic.Find(hero->guid()) : nullptr;
    if (!weapons)
        return;
    for (const int id : *weapons) {
        const Ref<Node> made = AddGameInstance(WeaponItemPath, weaponRoot);
        if (!made) {
            MyLog::LogError(std::string("Oracle OracleHeroHeadItem RefreshWeapon not find path=") + WeaponItemPath);
            // One path serves all the icons, so the next id would fail in the same way.
            return;
        }
        const Ref<OracleHeroHeadWeaponItem> item = made->Get<OracleHeroHeadWeaponItem>();
        if (!item) {
            MyLog::LogError(std::string("Oracle OracleHeroHeadItem RefreshWeapon path=") + WeaponItemPath +
                            " not find OracleHeroHeadWeaponItem");
            return;
        }
        item->Init(id);
    }
}

void OracleHeroHeadItem::PlayHeroHpChangeAni() {
    if (!heroHeadCard)
        return;
    const double hp = hpPrcent();
    heroHeadCard->ShowFighterHp(hp, 1, true);
}

void OracleHeroHeadItem::PlayHeroMpChangeAni() {
    if (heroHeadCard)
        heroHeadCard->ShowMpMsg(static_cast<float>(mpPrcent()), true);
}

void OracleHeroHeadItem::OpenSelectHeroReplyHpState(const Ref<Oracle_item_effect>& item) {
    const double hp = hpPrcent();
    const OracleItemSkillType type = item ? item->skillType() : OracleItemSkillType::None;
    // Medicine suits a living, wounded hero and Cross a fallen one. At 0.4 only Medicine fits, at
    // 0 only Cross, and at 1 neither.
    const bool selectable = hero && ((type == OracleItemSkillType::Medicine && hp > 0 && hp < 1) ||
                                     (type == OracleItemSkillType::Cross && hp <= 0));
    if (selectable)
        oracleItemEffect = item;
    SetActive(cureBtn, selectable);
    ShowHightEff(selectable);
}

void OracleHeroHeadItem::CloseSelectHeroReplyHpState() {
    SetActive(cureBtn, false);
    ShowHightEff(false);
}

void OracleHeroHeadItem::ShowHightEff(bool show) {
    if (show) {
        // The glow is created at the first show and afterwards only switched on and off. Hiding it
        // before that does nothing.
        if (!selectHeroEffect)
            selectHeroEffect = CreateHeadEffect(SelectEffect);
        if (selectHeroEffect)
            selectHeroEffect->node()->SetActive(true);
    } else if (selectHeroEffect) {
        selectHeroEffect->node()->SetActive(false);
    }
}

Ref<UIEffect> OracleHeroHeadItem::CreateHeadEffect(int id) {
    return IOracleLogic::CreateEffect(id, effectRoot);
}

void OracleHeroHeadItem::OnClickReplyHeroHpBtn() {
    UseItem();
}

Task<> OracleHeroHeadItem::UseItem() {
    // A second tap while the first use is on its way would use the item twice.
    if (!hero || !oracleItemEffect || pending)
        co_return;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // Holds the widget through the wait, so that clearing the flag afterwards still writes to a
    // live object.
    const Ref<OracleHeroHeadItem> self(this);
    // Must be set before the wait begins, since it is what turns further taps away.
    pending = true;
    co_await logic->UseItemSkill(oracleItemEffect, hero->guid());
    self->pending = false;
}

void OracleHeroHeadWeaponItem::Describe(Class<OracleHeroHeadWeaponItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleHeroHeadWeaponItem::weaponImg>();
}

void OracleHeroHeadWeaponItem::Init(int id) {
    weaponItem = Oracle_weapon_Table::Find(id);
    if (!weaponItem) {
        MyLog::LogError("Oracle OracleHeroHeadWeaponItem Init Oracle_weapon_Table not find id={0}", id);
        return;
    }
    // An iconset "A" with an iconimg "b" loads "UI/Dynamic/A/b". An unknown id returns earlier and
    // leaves the image as it was.
    LoadImage(weaponImg, "UI/Dynamic/" + weaponItem->iconset + "/" + weaponItem->iconimg);
}

} // namespace game::oracle
