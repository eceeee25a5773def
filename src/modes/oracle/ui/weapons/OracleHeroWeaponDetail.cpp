/*
 * Fills a window with one hero's held weapons, name, battle value, HP and energy. Init reads the
 * weapons and the remaining shares from the current run, but the hero himself from the hero logic,
 * and it handles the weapons first so that they appear even if the hero can't be found. Each
 * weapon card looks up its own two table rows by id. Energy may exceed one bar, so it is split
 * into a counter and a slider value before display.
 */
#include "modes/oracle/ui/weapons/OracleHeroWeaponDetail.h"

#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "records/hero/HeroPercentPros.h"
#include "shell/player/Player.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::oracle {

using hero::EPercentType;

void OracleHeroWeaponItem::Describe(Class<OracleHeroWeaponItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleHeroWeaponItem::weaponImg>();
    c.Field<&OracleHeroWeaponItem::nameTxt>();
    c.Field<&OracleHeroWeaponItem::desTxt>();
}

// Both table rows must exist before a control is touched. If either is missing, the error is
// logged and the picture and texts stay as they were.
void OracleHeroWeaponItem::Init(int id) {
    weaponItem = Oracle_weapon_Table::Find(id);
    if (!weaponItem) {
        MyLog::LogError("Oracle OracleHeroWeaponItem Init Oracle_weapon_Table not find id={0}", id);
        return;
    }
    weapon_sItem = Oracle_weapon_s_Table::Find(id);
    if (!weapon_sItem) {
        MyLog::LogError("Oracle OracleHeroWeaponItem Init Oracle_weapon_s_Table not find id={0}", id);
        return;
    }
    LoadImage(weaponImg, "UI/Dynamic/" + weaponItem->iconset + "/" + weaponItem->iconimg);
    SetText(nameTxt, weapon_sItem->name);
    SetText(desTxt, weapon_sItem->res);
}

void OracleHeroWeaponDetail::Describe(Class<OracleHeroWeaponDetail>& c) {
    c.Base<View>();
    c.Implements<IOracleHeroWeaponDetail>();
    c.Field<&OracleHeroWeaponDetail::heroRoot>();
    c.Field<&OracleHeroWeaponDetail::nameTxt>();
    c.Field<&OracleHeroWeaponDetail::battleTxt>();
    c.Field<&OracleHeroWeaponDetail::hpSlider>();
    c.Field<&OracleHeroWeaponDetail::mpSlider>();
    c.Field<&OracleHeroWeaponDetail::mpSpliteImg>();
    c.Field<&OracleHeroWeaponDetail::mpCountText>();
    c.Field<&OracleHeroWeaponDetail::weapon1>();
    c.Field<&OracleHeroWeaponDetail::weapon2>();
    c.Field<&OracleHeroWeaponDetail::notWeaponObj>();
    c.Method<&OracleHeroWeaponDetail::OnClickClose>();
}

// Splits the share so that the slider shows the last bar and the counter the full ones behind it.
// A share of 2.5 gives {2, 0.5}. A share of 2.0 gives {1, 1.0}, so an exactly full bar is drawn
// full and not as an empty bar with one more on the counter.
std::pair<int, double> OracleHeroWeaponDetail::EnergyBars(double share) {
    // Up to 1.001 counts as a single bar, which absorbs small rounding errors. Written as a
    // negation, the test also sends NaN this way, before the cast to int below.
    if (!(share > static_cast<double>(1.001f)))
        return {0, share};
    const float fraction = std::fmod(static_cast<float>(share), 1.0f);
    const auto whole = static_cast<int>(share);
    // A remainder within 0.001 above a whole number is treated as that whole number: 3.0005 gives
    // a count of 2 and about 1.0005 for the slider.
    const int count = std::fabs(fraction) <= 0.001f ? whole - 1 : whole;
    return {count, share - count};
}

void OracleHeroWeaponDetail::Init(Guid heroid) {
    // All three parts are hidden first, so a second Init can't leave a weapon of the previous hero
    // on show.
    SetActive(weapon1, false);
    SetActive(weapon2, false);
    SetActive(notWeaponObj, false);
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    const Ref<FightDataTemp> run = logic->serverFightData();
    const List<int>* held = run ? run->magicalWeapon->magicalWeaponDic.Find(heroid) : nullptr;
    // No run, no entry for the hero and an empty list all lead to the same "no weapon" display.
    if (!held || held->IsEmpty()) {
        SetActive(notWeaponObj, true);
    } else {
        if (weapon1) {
            SetActive(weapon1, true);
            weapon1->Init((*held)[0]);
        }
        // The window has two cards, so entries after the second are not shown.
        if (weapon2 && held->Count() > 1) {
            SetActive(weapon2, true);
            weapon2->Init((*held)[1]);
        }
    }

    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::IHero> hero = heroes->GetHero(heroid);
    if (!hero) {
        MyLog::LogError("OracleHeroWeaponDetail hero == null,heroid:{0}", heroid);
        return;
    }
    heroes->CreateSimpleHeroHeadCard(hero->resID(), heroRoot, resources());
    SetText(nameTxt, hero->name());
    SetText(battleTxt, hero->BattleValue());

    // Without a run or an entry for this hero, the sliders and the counter keep the values they
    // had.
    const Dict<EPercentType, double>* shares =
        run && run->heroProsPercent ? run->heroProsPercent->allHeroPros.Find(heroid) : nullptr;
    if (shares) {
        if (const double* hp = shares->Find(EPercentType::HP); hp && hpSlider)
            hpSlider->SetValue(static_cast<float>(*hp));
        if (const double* mp = shares->Find(EPercentType::MP); mp && mpSlider) {
            // With a share of 2.5 the text becomes "*2" and the slider 0.5. A count of 0 clears
            // the text, so an earlier counter does not linger.
            const auto [count, shown] = EnergyBars(*mp);
            SetText(mpCountText, count > 0 ? "*" + std::to_string(count) : std::string());
            mpSlider->SetValue(static_cast<float>(shown));
        }
    }
    if (mpSpliteImg)
        mpSpliteImg->SetMax(heroes->GetHeroMaxMP(hero->resID()));
}

void OracleHeroWeaponDetail::OnClickClose() {
    UIMgr::singleton()->Close(OracleHeroWeaponDetailName);
}

} // namespace game::oracle
