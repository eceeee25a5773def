/*
 * Passes the server's guide pushes and a few client events on to GuideManager, and answers other
 * features' questions about the tutorial. BindPushes ties four pushes to the handlers of the same
 * names, while OnStart hooks into the closing of a dialogue and into CanDeviceBackInGameFunc. The
 * manager is null until the plugin has started, so it is looked up at each call, and a push that
 * comes earlier is dropped.
 */
#include "social/guide/GuideClientLogic.h"

#include "records/guide/Remote.h"
#include "shell/main/GameMain.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideTipUI.h"
#include "social/talk/api/ITalkLogic.h"

namespace game::guide {
namespace {

constexpr const char* ForceGuideOverFlag = "DoForceGuideOverEvent";

} // namespace

void GuideClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&GuideClientLogic::GuideData>(IGuideClient::GuideData);
    pushes.On<&GuideClientLogic::StartGuide>(IGuideClient::StartGuide);
    pushes.On<&GuideClientLogic::GuideBubbles>(IGuideClient::GuideBubbles);
    pushes.On<&GuideClientLogic::BehaviorClicks>(IGuideClient::BehaviorClicks);
}

void GuideClientLogic::OnStart() {
    GetPlayerLogic<talk::ITalkLogic>()->TalkUICloseEvent.Add<&GuideClientLogic::OnTalkUIClose>(this);
    GameMain::singleton()->CanDeviceBackInGameFunc.Add<&GuideClientLogic::GuideNotRunning>(this);
}

void GuideClientLogic::OnLogin() {
    if (const auto manager = GuideManager::singion())
        manager->inLogin = true;
}

void GuideClientLogic::GuideData(int id, int step, bool isLogin) {
    if (const auto manager = GuideManager::singion())
        manager->ServerGuide(id, step, isLogin);
}

void GuideClientLogic::StartGuide(int id, int step) {
    if (const auto manager = GuideManager::singion())
        manager->StartGuide(id, step);
}

void GuideClientLogic::GuideBubbles(const Dict<int, bool>& data) {
    if (const auto manager = GuideManager::singion())
        manager->GuideBubbles(data);
}

void GuideClientLogic::BehaviorClicks(const Dict<std::string, bool>& data) {
    if (const auto manager = GuideManager::singion())
        manager->BehaviorClicks(data);
}

void GuideClientLogic::OnTalkUIClose() {
    if (const auto manager = GuideManager::singion()) {
        // The events go first, with `true` for a dialogue that has just ended, because a step's
        // events come before its overlay. The `false` below means that this is no start, so an
        // open overlay is not used again.
        manager->CheckDoEvent(true);
        manager->CheckAddGuideUI(false);
    }
}

// Goes by the conditions of the step in progress, so a step whose overlay is not open yet can
// already make this false.
bool GuideClientLogic::GuideNotRunning() const {
    const auto manager = GuideManager::singion();
    return !manager || manager->GetGuideNoUIStatus() != GuideEnum::Status::Doing;
}

GuideEnum::Status GuideClientLogic::GetPublicGuideStatus(int id) const {
    const auto manager = GuideManager::singion();
    return manager ? manager->GetGuideStatus(id) : GuideEnum::Status::Over;
}

void GuideClientLogic::OpenGuideTipUI(int id) {
    GuideTipUI::ShowTip(id);
}

void GuideClientLogic::DoForceGuideOverEvent() const {
    if (GuideManager::singion()->GetBehaviorClick(ForceGuideOverFlag))
        return;
    // The flag counts only once the server has sent the flags again. Until then a further call
    // passes the test above and raises the event again, so listeners have to bear repeats. The
    // value `false` does not matter, since the test looks only for the key.
    GuideManager::SetBehaviorClick(ForceGuideOverFlag, false);
    ForceGuideOverEvent.Raise();
}

} // namespace game::guide
