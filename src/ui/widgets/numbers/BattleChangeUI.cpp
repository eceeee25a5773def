/*
 * Runs a pop-up in which the total counts to its new value while the difference beside it runs
 * down to zero. The manager opens one window, or takes the one still open, and hands it both
 * numbers; a routine then does the timing and closes the window.
 */
#include "ui/widgets/numbers/BattleChangeUI.h"

#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/windows/UIMgr.h"

namespace game {

void BattleChangeUI::Describe(Class<BattleChangeUI>& c) {
    c.Base<View>();
    c.Field<&BattleChangeUI::BattleNumberRunTween>();
    c.Field<&BattleChangeUI::BattleUpNumberRunTween>();
    c.Field<&BattleChangeUI::BattleDownNumberRunTween>();
    c.Field<&BattleChangeUI::BattleUp>();
    c.Field<&BattleChangeUI::BattleDown>();
    c.Field<&BattleChangeUI::WaitNumberRunTweenTime>();
    c.Field<&BattleChangeUI::NumberRunTweenTime>();
    c.Field<&BattleChangeUI::WaitDisappearTime>();
}

void BattleChangeUI::SetData(int64_t preBattle, int64_t curBattle) {
    // Without this the earlier Count would run on and close the window in the middle of the new
    // one.
    StopRoutine(counting);
    const bool down = curBattle < preBattle;
    SetActive(BattleUp, !down);
    SetActive(BattleDown, down);
    const Ref<UINodeNumberRunTween> difference = down ? BattleDownNumberRunTween : BattleUpNumberRunTween;
    BattleNumberRunTween->SetNumber(preBattle);
    // The difference is positive either way: from 500 to 420 it shows 80 under BattleDown.
    difference->SetNumber(down ? preBattle - curBattle : curBattle - preBattle);
    counting = StartRoutine(Count(curBattle, difference));
}

Routine BattleChangeUI::Count(int64_t curBattle, Ref<UINodeNumberRunTween> difference) {
    co_await Seconds(WaitNumberRunTweenTime);
    BattleNumberRunTween->RunTween(curBattle);
    difference->RunTween(int64_t{0});
    co_await Seconds(NumberRunTweenTime);
    SetActive(BattleUp, false);
    SetActive(BattleDown, false);
    co_await Seconds(WaitDisappearTime);
    // Let go before Close, so that the next change opens a new window instead of starting a count
    // in this one.
    if (const auto manager = BattleChangeMgr::singleton())
        manager->curBattleChangeUI = nullptr;
    Close();
}

BattleChangeMgr::BattleChangeMgr() {
    UIMgr::singleton()->RegUI(UIConfig(BattleChangeUI::UIName, "UI/Common/BattleChangeUI").MakeTop());
}

void BattleChangeMgr::CreateBattleChangeUI(int64_t preBattle, int64_t curBattle) {
    if (preBattle == curBattle)
        return;
    if (!curBattleChangeUI || curBattleChangeUI->hasClose())
        curBattleChangeUI = As<BattleChangeUI>(UIMgr::singleton()->Open(BattleChangeUI::UIName));
    // Stays empty when no window could be opened; the change is then not shown.
    if (curBattleChangeUI)
        curBattleChangeUI->SetData(preBattle, curBattle);
}

} // namespace game
