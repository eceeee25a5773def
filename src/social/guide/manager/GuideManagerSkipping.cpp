// The ways out of a step that cannot go on.

#include "engine/device/Preferences.h"
#include "engine/scene/Engine.h"
#include "social/guide/GuideClientLogic.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideJumpUI.h"
#include "social/guide/ui/GuideTipUI.h"
#include "ui/loading/ConnectingUIMgr.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

constexpr int StartsUntilOffer = 6;
constexpr int StuckFramesAfterLogin = 30;
constexpr int StuckFramesUntilOffer = 1000;

constexpr const char* CardMessageName = "GetCardMsgUI";

void ShowGuideJumpUI() {
    if (const Ref<UIMgr> ui = UIMgr::singleton(); !ui->FindView<GuideJumpUI>())
        ui->Open(GuideJumpUI::UIName);
}

std::string GetSaveKey(int id, int step) {
    const auto logic = GuideClientLogic::singleton();
    return logic ? Format("{0}id:{1}step:{2}", logic->guid(), id, step) : "";
}

} // namespace

/// A player who meets the same step again and again has been restarting the game to get past it.
void GuideManager::CountStart(int id, int step) {
    Preferences& preferences = Preferences::Current();
    const std::string key = GetSaveKey(id, step);
    const int starts = preferences.GetInt(key) + 1;
    preferences.SetInt(key, starts);
    if (starts >= StartsUntilOffer)
        ShowGuideJumpUI();
}

/// While one of these lasts, a target is expected to be missing.
bool GuideManager::IsGameBusy() {
    return IsOpened(ConnectingUI::UIName) || IsOpened(CardMessageName) || IsOpened(GuideTipUI::UIName) ||
           Engine::Current().sceneName() == SceneMgr::BattleSceneName;
}

bool GuideManager::IsStuck() const {
    const Ref<GuideNode> node = guideIng.guideNode;
    if (guideIng.m_ui || !CheckGuideCondition(node) || IsGameBusy() || !node->needsTarget())
        return false;
    const Ref<GuideGameObject> target = FindGuideGameObjectHave(node->m_onlyName);
    return !target || !target->IsTop();
}

void GuideManager::CheckGuideLock() {
    if (!guideIng.guideNode)
        return;
    if (IsStuck()) {
        if (++_guideLockNum < (inLogin ? StuckFramesAfterLogin : StuckFramesUntilOffer))
            return;
        if (inLogin)
            GuideUINotFindDoNextID();
        else
            ShowGuideJumpUI();
    }
    _guideLockNum = 0;
    inLogin = false;
}

void GuideManager::GuideUINotFindDoNextID() {
    Ref<GuideNode> node = guideIng.guideNode;
    if (!node)
        return;
    while (node->m_jumpID < 1 && node->step < node->maxStep)
        node = GetGuide(node->m_id, node->step + 1);

    if (node->m_jumpID > 0)
        StartGuide(node->m_jumpID, 0);
    else
        FinishLine();
}

} // namespace game::guide
