/*
 * Fits a rune from the bag into one hole of a weapon, and asks the player first when another
 * weapon already wears that rune. CreateImp fixes the weapon and the hole, then fills the bag. A
 * click on a bag cell reaches RefreshLeft, which stores the choice in mRefSelectRune and redraws
 * both runes and the skill changes; the change button later sends that stored choice. The second
 * window shows the runes in question beside the heroes who wear them and hands the answer to
 * chooseCallBack.
 */
#include "heroes/weapons/ui/change/ChangeRuneViewUI.h"

#include "heroes/weapons/Values.h"
#include "heroes/weapons/WeaponLogic.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "heroes/weapons/ui/runes/RuneBagItemUI.h"
#include "heroes/weapons/ui/runes/RuneItemUI.h"
#include "heroes/weapons/ui/upgrade/WeaponUpgradeViewUI.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/windows/UIMgr.h"

namespace game::weapon {

void ChangeRuneViewUI::Describe(Class<ChangeRuneViewUI>& c) {
    c.Base<View>();
    c.Field<&ChangeRuneViewUI::curRuneItemUI>();
    c.Field<&ChangeRuneViewUI::changeRuneItemUI>();
    c.Field<&ChangeRuneViewUI::skillChangeItemsRoot>();
    c.Field<&ChangeRuneViewUI::skillChangeItemsRootUI>();
    c.Field<&ChangeRuneViewUI::notSelectRune>();
    c.Field<&ChangeRuneViewUI::notEquipRune>();
    c.Field<&ChangeRuneViewUI::equipBtnText>();
    c.Field<&ChangeRuneViewUI::runeBagUI>();
    c.Field<&ChangeRuneViewUI::curTypeText>();
    c.Field<&ChangeRuneViewUI::title>();
    c.Method<&ChangeRuneViewUI::OnClickChangeRuneBtnAsync>();
    c.Method<&ChangeRuneViewUI::OnClickCloseBtn>();
    c.Method<&ChangeRuneViewUI::OnClickRuneFactoryBtn>();
}

// Without usable data the window stays open but inert: mRefWeapon remains null, and RefreshLeft
// and both change methods return early on that.
void ChangeRuneViewUI::CreateImp(const Value& data) {
    SetActive(skillChangeItemsRootUI, false);
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!data.Is<Ref<ChangeRuneViewData>>())
        return;
    const Ref<ChangeRuneViewData> view = data.Get<Ref<ChangeRuneViewData>>();
    const Ref<HeroWeapon> weapon = view ? logic->GetWeapon(view->weaponID) : nullptr;
    if (!weapon || view->index < 0 || view->index >= Values::Get().maxHoleAmount)
        return;
    mRefWeapon = weapon;
    mCurrentIndex = view->index;
    if (runeBagUI) {
        // Runes worn by other weapons stay in the list, since they can be taken after a
        // confirmation; only those already in this weapon are left out.
        const List<Ref<RuneItem>> candidates = logic->GetAllRuneItems(
            [&](const RuneItem& rune) { return logic->GetRuneEquipWeapon(rune.UUID) != weapon; });
        runeBagUI->ShowAndRefresh(
            [self = Weak<ChangeRuneViewUI>(this)](const Ref<RuneItemUI>& cell) {
                if (const Ref<ChangeRuneViewUI> window = self.Lock())
                    window->OnClickRuneItem(cell);
            },
            &candidates);
    }
    RefreshLeft(nullptr);
}

void ChangeRuneViewUI::OnClickRuneItem(const Ref<RuneItemUI>& runeItemUI) {
    if (runeItemUI)
        RefreshLeft(runeItemUI->refRune());
}

// Redraws the window for a candidate rune, where null means that none is chosen. It also sets
// mRefSelectRune, the rune that the change button sends, so a call with null drops the player's
// choice.
void ChangeRuneViewUI::RefreshLeft(const Ref<RuneItem>& changeRune) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon)
        return;
    const Guid inHole = GetRuneIDByIndex(*mRefWeapon, mCurrentIndex);
    const Ref<RuneItem> current = inHole.IsEmpty() ? nullptr : logic->GetRune(inHole);
    mRefSelectRune = changeRune;
    if (curRuneItemUI) {
        SetActive(curRuneItemUI, current != nullptr);
        if (current)
            curRuneItemUI->InitOrRefresh(current, nullptr);
        SetText(equipBtnText, ClientText(current ? ReplaceText : PutInText));
        SetActive(notEquipRune, current == nullptr);
        SetText(title, ClientText(current ? FilledHoleTitle : EmptyHoleTitle));
    }
    if (changeRuneItemUI) {
        SetActive(changeRuneItemUI, changeRune != nullptr);
        if (changeRune) {
            changeRuneItemUI->InitOrRefresh(changeRune, nullptr);
            changeRuneItemUI->CompareFightScore(current);
        }
        SetActive(notSelectRune, changeRune == nullptr);
    }

    // Only the skills of the two rune types can change.
    const Ref<HeroWeapon> before = New<HeroWeapon>();
    before->weaponID = mRefWeapon->weaponID;
    before->templateID = mRefWeapon->templateID;
    before->level = mRefWeapon->level;
    before->step = mRefWeapon->step;
    // Only runes of the type now in the hole and of the chosen type are collected. If a rune of
    // type A gives way to one of type B, the weapon's A and B runes matter and a C rune is
    // skipped.
    if (!inHole.IsEmpty())
        for (const auto& [hole, guid] : logic->GetSameTypeRune(*mRefWeapon, inHole))
            before->runeGuid.Set(hole, guid);
    if (changeRune)
        for (const auto& [hole, guid] : logic->GetSameTypeRune(*mRefWeapon, RuneType(*changeRune)))
            before->runeGuid.Set(hole, guid);
    // The new rune goes into a copy, so that the first weapon keeps the old state to compare with.
    // With no candidate both sides hold the same runes.
    const Ref<HeroWeapon> after = GetCopyWeaponData(before);
    if (changeRune)
        AddOrReplaceRune(*after, mCurrentIndex, changeRune->UUID);
    const SkillDic beforeSkills = *logic->GetWeaponSkillDic(before);
    const SkillDic afterSkills = *logic->GetWeaponSkillDic(after);
    std::optional<List<Ref<WeaponSkillCompareData>>> compares =
        WeaponLogic::CreateCompareData(&beforeSkills, &afterSkills);
    if (!skillChangeItemsRoot)
        return;
    ClearChildren(skillChangeItemsRoot);
    int rows = 0;
    if (compares && !compares->IsEmpty()) {
        compares->Sort([](const auto& a, const auto& b) { return a->type > b->type; });
        for (const Ref<WeaponSkillCompareData>& compare : *compares) {
            AddWidget<SkillChangeItemUI1>(SkillChangeItemUI1::Path, skillChangeItemsRoot)->ShowAndRefresh(compare);
            ++rows;
        }
    }
    SetActive(skillChangeItemsRootUI, rows > 0);
}

// Sends the choice directly when no weapon wears the rune; otherwise the request waits for the
// player's yes, because the rune would leave another weapon.
Task<> ChangeRuneViewUI::OnClickChangeRuneBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon || !mRefSelectRune)
        co_return;
    if (!logic->GetRuneEquipWeapon(mRefSelectRune->UUID)) {
        co_await DoChangeRuneBtnAsync();
        co_return;
    }
    const List<Guid> taken{mRefSelectRune->UUID};
    // The weak reference lets the window go away while the question is open. DoChangeRuneBtnAsync
    // tests the weapon and the choice again, as the answer comes later than the checks above.
    logic->ShowRuneBindHeroViewUI(&taken, [self = Weak<ChangeRuneViewUI>(this)](bool confirmed) {
        if (const Ref<ChangeRuneViewUI> window = self.Lock(); window && confirmed)
            window->DoChangeRuneBtnAsync();
    });
}

Task<> ChangeRuneViewUI::DoChangeRuneBtnAsync() {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!mRefWeapon || !mRefSelectRune)
        co_return;
    if (!co_await logic->RequestEquipOrChangeRuneAsync(mRefWeapon->weaponID, mCurrentIndex, mRefSelectRune->UUID))
        co_return;
    // The window may have been closed during the request, and without its node there is nothing to
    // redraw.
    if (!node())
        co_return;
    RefreshLeft(nullptr);
    if (runeBagUI) {
        const List<Ref<RuneItem>> free = logic->GetAllUnEquipRuneItemsWithExcept(nullptr);
        runeBagUI->RefreshOrderRunesWithRuneList(&free);
    }
    Close();
}

void ChangeRuneViewUI::OnClickRuneFactoryBtn() {
    // The choice is taken before Close, so that it does not depend on this window's fields
    // afterwards. What opens is the combination window, with the rune as its main rune, or with no
    // data when none was chosen.
    const Ref<RuneItem> chosen = mRefSelectRune;
    Close();
    UIMgr::singleton()->Open(RuneCombinationUIName, chosen ? Value(chosen) : Value());
}

void RuneBindHeroViewUI::Describe(Class<RuneBindHeroViewUI>& c) {
    c.Base<View>();
    c.Field<&RuneBindHeroViewUI::confirmUsePlanRoot>();
    c.Field<&RuneBindHeroViewUI::alertUsePlanText>();
    c.Field<&RuneBindHeroViewUI::noAlertToday>();
    c.Field<&RuneBindHeroViewUI::heroGroup>();
    c.Field<&RuneBindHeroViewUI::usedRuneGroup>();
    c.Field<&RuneBindHeroViewUI::staticLineGroup>();
    c.Method<&RuneBindHeroViewUI::OKBtn>();
    c.Method<&RuneBindHeroViewUI::CancelBtn>();
}

// Entry i of the list uses place i of heroGroup, staticLineGroup and usedRuneGroup alike. A rune
// without a wearer or hero leaves its place hidden instead of moving the next one up: if the
// second of three has no hero, places 0 and 2 show.
void RuneBindHeroViewUI::ShowConfirmUsePlanEx(const List<Guid>& usedRuneList) {
    const Ref<IWeaponLogic> logic = GetPlayerLogic<IWeaponLogic>();
    if (!confirmUsePlanRoot || usedRuneList.IsEmpty())
        return;
    confirmUsePlanRoot->SetActive(true);
    // A head card left from an earlier call is deleted first, so that the new one does not end up
    // beside it.
    for (const Ref<Node>& place : heroGroup)
        if (place && place->childCount() > 0)
            DeleteInstance(place->children()[0], true);
    for (const Ref<Node>& line : staticLineGroup)
        SetActive(line, false);
    for (const Ref<RuneItemUI>& cell : usedRuneGroup)
        SetActive(cell, false);
    for (const Ref<Node>& place : heroGroup)
        SetActive(place, false);
    for (int i = 0; i < usedRuneList.Count(); ++i) {
        const Ref<RuneItem> rune = logic->GetRune(usedRuneList[i]);
        const Ref<HeroWeapon> wearer = rune ? logic->GetRuneEquipWeapon(rune->UUID) : nullptr;
        const Ref<hero::IHero> hero = wearer ? logic->GetWeaponRefHero(wearer->weaponID) : nullptr;
        if (!hero)
            continue;
        if (i < heroGroup.Count() && heroGroup[i]) {
            heroGroup[i]->SetActive(true);
            hero->CreateHeadCard(heroGroup[i], resources(), true);
        }
        if (i < staticLineGroup.Count())
            SetActive(staticLineGroup[i], true);
        if (i < usedRuneGroup.Count() && usedRuneGroup[i]) {
            SetActive(usedRuneGroup[i], true);
            usedRuneGroup[i]->InitOrRefresh(rune, nullptr);
        }
    }
    SetText(alertUsePlanText, ClientText(QuestionText, usedRuneList.Count()));
    // The tick starts off at each showing, so an earlier one does not carry over.
    if (noAlertToday)
        noAlertToday->SetOn(false);
}

// The answer goes out before Close, together with the state of the tick box; without a tick box
// the second value is false.
void RuneBindHeroViewUI::OKBtn() {
    if (chooseCallBack)
        chooseCallBack(true, noAlertToday && noAlertToday->isOn());
    Close();
}

void RuneBindHeroViewUI::CancelBtn() {
    if (chooseCallBack)
        chooseCallBack(false, noAlertToday && noAlertToday->isOn());
    Close();
}

} // namespace game::weapon
