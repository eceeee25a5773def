/*
 * Drives the automatic climb from a queue of actions: each Update tries the front one, which stays
 * there until its Execute returns true. StartAutoBable and EndAutoBable switch the climb through
 * OpenAuto(bool), which also opens or closes the mask, and then raise the change event. Whether
 * the climb is on is held in _openAuto, which the mask and the update both read.
 */
#include "modes/tower/autoplay/BableAIManager.h"

#include "engine/scene/Node.h"
#include "modes/tower/api/IBabelPublicLogic.h"
#include "modes/tower/api/Windows.h"
#include "modes/tower/scene/TowerSceneManager.h"
#include "shell/helpers/autoplay/SystemUIMask.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/Window.h"

namespace game::tower {
namespace {

constexpr int EmptyTeamMsg = 1003;
constexpr int DeadHeroMsg = 1028;
constexpr int RoundOverMsg = 1030;

} // namespace

bool FindMonsterAction::Execute() {
    const Ref<TowerSceneManager> scene = TowerSceneManager::singleton();
    // False means not yet: the action keeps its place in the queue and is tried again at the next
    // update.
    if (!scene || !scene->CanClickModel())
        return false;
    scene->PrepareBattle();
    return true;
}

void BableAIManager::Init() {
    SystemAIMgr::singleton()->AddAIManager(SystemAIEnum::Babel, Ref<IAIMgr>(this));
}

void BableAIManager::OpenMaskUI() {
    if (_openAuto)
        OpenMask();
}

Task<> BableAIManager::OpenMask() {
    // Holds the manager alive until the window has opened, as the code after the wait still writes
    // maskUI.
    const Ref<BableAIManager> self(this);
    const Ref<View> view =
        co_await UIMgr::singleton()->OpenAsync(BabelAIMaskName, New<SystemUIMaskData>(SystemAIEnum::Babel));
    // Until this point maskUI may be null, and it stays null if the view is of another type;
    // ShowAutoBattleBtn and ShowMask therefore test it.
    maskUI = As<SystemUIMask>(view);
    if (!maskUI)
        co_return;
    const Ref<Window> top = UIMgr::singleton()->normalTopWindow();
    // The button is shown only while the tower's main window is on top.
    maskUI->ShowAutoBattleBtn(top && top->name() == BabelName);
    maskUI->ShowMask(true);
}

void BableAIManager::CloseMaskUI() {
    UIMgr::singleton()->Close(BabelAIMaskName);
    maskUI = nullptr;
}

void BableAIManager::ShowAutoBattleBtn(bool sh) {
    if (maskUI)
        maskUI->ShowAutoBattleBtn(sh);
}

void BableAIManager::ShowMask(bool sh) {
    if (maskUI)
        maskUI->ShowMask(sh);
}

// Stops at the first obstacle, so one tip is shown at a time: with an empty team and a used-up
// round, only the tip about the team appears.
bool BableAIManager::CanAIExecute() {
    const Ref<IBabelLogic> logic = GetPlayerLogic<IBabelLogic>();
    if (logic->isTeamEmpty()) {
        ShowTip(EmptyTeamMsg);
        return false;
    }
    if (logic->isTeamHaveDeadHero()) {
        ShowTip(DeadHeroMsg);
        return false;
    }
    if (logic->isRoundLevelComplete()) {
        ShowTip(RoundOverMsg);
        return false;
    }
    return true;
}

void BableAIManager::OpenAuto(bool open) {
    // A repeated call changes nothing, so the mask is not opened twice.
    if (_openAuto == open)
        return;
    // Set before the mask is opened, because OpenMaskUI does nothing while the flag is false.
    _openAuto = open;
    if (open) {
        OpenMaskUI();
    } else {
        CloseMaskUI();
        // Steps left over from this climb must not run at the start of the next.
        aiActions.Clear();
    }
}

void BableAIManager::StartAutoBable() {
    if (!GetPlayerLogic<IBabelLogic>()->CheckAutoCondition())
        return;
    OpenAuto(true);
    oAutoBableChangeEvent.Raise(OpenAuto());
}

void BableAIManager::EndAutoBable() {
    // Unlike the start, which raises the event even when the climb is already on, ending a stopped
    // climb raises nothing.
    if (!OpenAuto())
        return;
    OpenAuto(false);
    oAutoBableChangeEvent.Raise(OpenAuto());
}

void BableAIManager::Update() {
    if (OpenAuto())
        ProcessNextAction();
}

void BableAIManager::ProcessNextAction() {
    // Runs every frame while the climb is on, which may outlast the player at a relogin.
    const Ref<IBabelLogic> logic = FindPlayerLogic<IBabelLogic>();
    if (!logic || !logic->CheckAutoCondition()) {
        EndAutoBable();
        return;
    }
    if (aiActions.IsEmpty())
        return;
    const Ref<IAutoBabelAction> first = aiActions[0];
    // Execute may itself end the climb and empty the queue, or put another action in front. Only
    // an action that is still first is removed; otherwise a step that never ran would be lost, or
    // an empty list indexed.
    if (first->Execute() && !aiActions.IsEmpty() && aiActions[0] == first)
        aiActions.RemoveAt(0);
}

} // namespace game::tower
