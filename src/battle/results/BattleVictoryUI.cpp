/*
 * Drives the screen after a won battle: it fills in the grants, plays the entrance step by step
 * and holds back leaving until the buttons have come in. Each SetData overload keeps the battle
 * data, creates its grids under m_itemParent and ends in AddWidget, which places the mode's widget
 * and shows or hides the band. Separately, OnCreate starts the Entrance routine, which follows the
 * tweens frame by frame and sets closable as its last step. GoOn tests that flag before it closes.
 */
#include "battle/results/BattleVictoryUI.h"

#include "base/Class.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "economy/drop/api/IDropLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Button.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "ui/tweens/groups/GameObjectConnectTweens.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/groups/UINodeListTween.h"

namespace game::results {

void BattleVictoryUI::Describe(Class<BattleVictoryUI>& c) {
    c.Base<View>();
    c.Implements<replay::IBattleVictoryUI>();
    c.Field<&BattleVictoryUI::m_itemParent>();
    c.Field<&BattleVictoryUI::goOnObj>();
    c.Field<&BattleVictoryUI::victoryNode>();
    c.Field<&BattleVictoryUI::victoryLightBg>();
    c.Field<&BattleVictoryUI::m_goOnTxt>();
    c.Field<&BattleVictoryUI::childsTween>();
    c.Field<&BattleVictoryUI::btnBackTween>();
    c.Field<&BattleVictoryUI::stopTweenBtn>();
    c.Field<&BattleVictoryUI::resultObj>();
    c.Field<&BattleVictoryUI::widgetRoot>();
    c.Method<&BattleVictoryUI::GoOn>();
    c.Method<&BattleVictoryUI::StopTweenOnClick>();
}

void BattleVictoryUI::OnCreate() {
    if (goOnObj)
        goOnObj->GetOrAdd<Button>()->onClick.Add<&BattleVictoryUI::GoOn>(this);
    // Until the content has come in, the text stays hidden and the stop button stays active;
    // Entrance reverses both.
    if (m_goOnTxt)
        m_goOnTxt->SetActive(false);
    if (stopTweenBtn)
        stopTweenBtn->SetActive(true);
    if (!childsTween || !btnBackTween)
        return;
    // The event sets a flag that stays set, so a start that comes before Entrance first looks is
    // not missed.
    childsTween->startEvent.Add(this, [this](const Ref<UINodeBaseTween>&) { contentStarted = true; });
    StartRoutine(Entrance());
}

namespace {

/// Whether any of the nodes still runs a tween of its group entry.
bool AnyEntering(const List<Ref<Node>>& nodes) {
    // Null members and nodes without a tween group count as done. So does a tween that is not
    // playing yet, which is why the callers let frames pass before they ask.
    for (const Ref<Node>& member : nodes)
        if (const auto tweens = member ? member->Get<GameObjectConnectTweens>() : nullptr)
            for (const Ref<Tween>& tween : tweens->GetTweenList())
                if (tween && tween->isPlaying())
                    return true;
    return false;
}

} // namespace

// The content first, then the buttons; only the end of the buttons' tween lets the player go on.
Routine BattleVictoryUI::Entrance() {
    while (!contentStarted)
        co_await NextFrame();
    // A grid places the members a frame late.
    co_await NextFrame();
    co_await NextFrame();
    while (childsTween && AnyEntering(childsTween->node()->children()))
        co_await NextFrame();
    if (resultObj)
        resultObj->SetActive(true);
    if (m_goOnTxt)
        m_goOnTxt->SetActive(true);
    if (stopTweenBtn)
        stopTweenBtn->SetActive(false);
    if (!btnBackTween)
        co_return;
    btnBackTween->RunTween();
    // Gives the tweens that RunTween starts a frame to begin playing; asked at once, AnyEntering
    // could answer false and closable would be set too early.
    co_await NextFrame();
    while (btnBackTween && AnyEntering(btnBackTween->m_nodes))
        co_await NextFrame();
    closable = true;
}

void BattleVictoryUI::SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropData>& drop) {
    record = data;
    if (drop)
        GetPlayerLogic<drop::IDropLogic>()->AddGropGrids(List<Ref<drop::DropData>>{drop}, m_itemParent, true, {});
    AddWidget();
}

void BattleVictoryUI::SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardSet>& reward) {
    record = data;
    if (reward)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(reward, m_itemParent, true);
    AddWidget();
}

void BattleVictoryUI::SetData(const Ref<battle::PlaceFightData>& data, const Ref<RewardGroupSet>& reward) {
    record = data;
    if (reward)
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(reward, m_itemParent, true);
    AddWidget();
}

// Drop and reward grids share one parent, the drop's first; a null drop or an empty ID list adds
// nothing.
void BattleVictoryUI::SetData(const Ref<battle::PlaceFightData>& data, const Ref<drop::DropNetData>& drop,
                              const List<int>& rewardIDs) {
    record = data;
    if (drop)
        GetPlayerLogic<drop::IDropLogic>()->AddGropGrids(List<Ref<drop::DropNetData>>{drop}, m_itemParent, true, {});
    if (!rewardIDs.IsEmpty())
        GetPlayerLogic<reward::IRewardLogic>()->CreateRewardGrids(rewardIDs, m_itemParent, true);
    AddWidget();
}

// Has to run after the grids are created, since FitBand counts the children of m_itemParent.
void BattleVictoryUI::AddWidget() {
    const auto battle = GetPlayerLogic<replay::IBattleClientLogic>();
    // Taking it clears the replay's reference, so a widget is shown once.
    const Ref<Node> widget = battle->TakeBattleVictoryWidget();
    const bool placed = widget && widgetRoot;
    if (placed) {
        // Position and scale are relative to the parent, so they are reset after the widget has
        // been moved under it.
        widget->SetParent(widgetRoot);
        widget->SetLocalPosition({});
        widget->SetLocalScale({1, 1, 1});
    }
    FitBand(placed);
}

// The band around the grids holds the mode's widget too. A win that brings neither, as the board's, shows no band
// rather than an empty one.
void BattleVictoryUI::FitBand(bool widgetPlaced) {
    const Ref<Node> band = m_itemParent ? m_itemParent->parent() : nullptr;
    if (band)
        band->SetActive(m_itemParent->childCount() > 0 || widgetPlaced);
}

void BattleVictoryUI::GoOn() {
    if (closable)
        Close();
}

// Ends both tweens early but leaves closable alone: Entrance keeps running through its own steps
// and sets it.
void BattleVictoryUI::StopTweenOnClick() {
    if (stopTweenBtn)
        stopTweenBtn->SetActive(false);
    if (childsTween)
        childsTween->QuickEnd();
    if (btnBackTween)
        btnBackTween->QuickEnd();
}

void BattleVictoryUI::Close() {
    View::Close();
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
        field->Clear();
}

void BattleVictoryUI::Show() {
    View::Show();
    InvokeAutoPlay(node());
}

} // namespace game::results
