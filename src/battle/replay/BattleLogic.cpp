/*
 * Starts battles from a record, opens their result windows, and relays events and questions
 * between the battle and the rest of the game. A start stores the record as received, deep-copies
 * it for play and requests the scene; BackPlay takes the same path again from the stored record.
 * The result overloads differ only in what they hand to the windows and share ShowResult.
 */
#include "battle/replay/BattleLogic.h"

#include "battle/replay/BattleScene.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "economy/drop/api/DropData.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/Serializer.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::replay {
BattleLogic::BattleLogic() = default;

void BattleLogic::OverBattleScene() {
    if (const Ref<PlaceFightManager> field = PlaceFightManager::singleton())
        field->Clear();
}

void BattleLogic::InBattleScene(const Ref<PlaceFightData>& data) {
    _backPlay = false;
    baseFightData = data;
    _forceJumpFlage = JumpByStage;
    // The copy is separate from baseFightData, so what a battle changes in its own record does not
    // carry over into a replay.
    _placeFightData = Serializer::DeepCopy(data);
    EnterScene();
}

void BattleLogic::InBattleScene(const Ref<PlaceFightData>& data, bool isJump) {
    InBattleScene(data);
    // Set after the plain start, which resets the flag to JumpByStage and would overwrite an
    // earlier value.
    _forceJumpFlage = isJump ? JumpFree : JumpOff;
}

void BattleLogic::EnterScene() {
    RequestBattleScene();
}

void BattleLogic::FightInBattleScene(const Ref<PlaceFightData>& data) {
    const Ref<PlaceFightManager> field = PlaceFightManager::singleton();
    // Both managers have to exist; otherwise the call does nothing and the records of the last
    // battle stay as they are.
    if (!field || !PlaceAIManager::singleton())
        return;
    field->ClearData();
    InBattleScene(data);
}

void BattleLogic::BackPlay() {
    const Ref<PlaceFightManager> field = PlaceFightManager::singleton();
    if (!field || !PlaceAIManager::singleton())
        return;
    field->ClearData();
    InBattleScene(baseFightData);
    // Has to follow InBattleScene, which clears the flag for every start.
    _backPlay = true;
}

template <class Fill>
void BattleLogic::ShowResult(const Ref<PlaceFightData>& data, bool defeatWithRecord, Fill fill) {
    // Without a record no window opens at all, neither victory nor defeat.
    if (!data)
        return;
    const Ref<UIMgr> ui = UIMgr::singleton();
    // Any other winCamp counts as a defeat. On victory, fill runs only if the window opened and
    // implements IBattleVictoryUI.
    if (data->winCamp == battle::FightResult::Victory) {
        if (const Ref<IBattleVictoryUI> victory = As<IBattleVictoryUI>(ui->Open(BattleVictoryUIName)))
            fill(*victory);
        return;
    }
    if (defeatWithRecord)
        ui->Open(BattleDefeatUIName, Value(Ref<Object>(data)));
    else
        ui->OpenAsync(BattleDefeatUIName);
}

void BattleLogic::ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData) {
    // The false makes a defeat open its window without the record; the other overloads pass it
    // along. The victory window gets an empty list of reward ids.
    ShowResult(data, false, [&](IBattleVictoryUI& window) { window.SetData(data, dropData, {}); });
}

void BattleLogic::ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData,
                                   const List<int>& rewardIDs) {
    ShowResult(data, true, [&](IBattleVictoryUI& window) { window.SetData(data, dropData, rewardIDs); });
}

void BattleLogic::ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardSet>& reward) {
    ShowResult(data, true, [&](IBattleVictoryUI& window) { window.SetData(data, reward); });
}

void BattleLogic::ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardGroupSet>& reward) {
    ShowResult(data, true, [&](IBattleVictoryUI& window) { window.SetData(data, reward); });
}

void BattleLogic::ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropData>& dropData) {
    ShowResult(data, true, [&](IBattleVictoryUI& window) { window.SetData(data, dropData); });
}

void BattleLogic::ShowBattleStaticsUI(const Ref<PlaceFightData>& data) {
    // The window arrives in a callback that may run after this method has returned, so the lambda
    // holds its own reference to the record.
    UIMgr::singleton()->OpenAsync(BattleStaticsUIName, {}, [data](const Ref<View>& view) {
        if (const Ref<IBattleStaticsUI> statics = As<IBattleStaticsUI>(view))
            statics->SetData(data);
    });
}

void BattleLogic::HideGMUI() {
    OnHideGMUIEvent.Raise(false);
}

void BattleLogic::HideGMUI_GreenBg() {
    // The argument tells listeners which variant was asked for: true with the green background,
    // false from HideGMUI.
    OnHideGMUIEvent.Raise(true);
    if (const Ref<PlaceFightManager> field = PlaceFightManager::singleton())
        field->SetGreenVisible(true);
}

void BattleLogic::ShowGMUIEvent() {
    OnShowGMUIEvent.Raise();
    if (const Ref<PlaceFightManager> field = PlaceFightManager::singleton())
        field->SetGreenVisible(false);
}

void BattleLogic::AddBattleVictoryWidget(const Ref<Node>& widget) {
    battleVictoryWidget = widget;
}

Ref<Node> BattleLogic::TakeBattleVictoryWidget() {
    // The widget is handed out once: the member is null afterwards, until AddBattleVictoryWidget
    // sets another.
    return std::exchange(battleVictoryWidget, nullptr);
}

bool BattleLogic::GetMainLineOver(int id) {
    // With no subscriber nothing is raised and the answer is false; the two queries below fall
    // back to 0 and false in the same way.
    return !GetMainLineOverEvent.IsEmpty() && GetMainLineOverEvent.Raise(id);
}

int BattleLogic::GetMainLineStageID(int id) {
    return GetMainLineStageIDEvent.IsEmpty() ? 0 : GetMainLineStageIDEvent.Raise(id);
}

bool BattleLogic::GetPrivilegeIsJump() {
    return !GetIsJumpEvent.IsEmpty() && GetIsJumpEvent.Raise();
}

void BattleLogic::StartOnBattleOver(const Ref<SceneBase>& scene) {
    OnBattleOverSceneHandle.Raise(scene);
}

void BattleLogic::DoOver() {
    // Without a record the battle is reported as one of the main scene type.
    BattleOverEvent.Raise(_placeFightData ? _placeFightData->sceneType : battle::PlaceSceneType::Main);
}

} // namespace game::replay
