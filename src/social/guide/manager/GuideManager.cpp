#include "social/guide/api/GuideManager.h"

#include "engine/scene/Engine.h"
#include "framework/log/MyLog.h"
#include "records/guide/Remote.h"
#include "social/guide/GuideClientLogic.h"
#include "social/guide/Tables.h"
#include "social/guide/ui/GuideGameObject.h"
#include "social/guide/ui/GuideUI.h"
#include "social/talk/api/Windows.h"
#include "ui/effects/screen/BlackScreenEffect.h"
#include "ui/loading/LoadingUI.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {
namespace {

constexpr const char* OfflineReportName = "OffLineReward";

bool IsOnLoginScene() {
    return Engine::Current().sceneName() == SceneMgr::LoginName;
}

Ref<LoadingUI> LoadingScreen() {
    return UIMgr::singleton()->FindView<LoadingUI>();
}

} // namespace

GuideManager::GuideManager() {
    for (const Ref<guide_ITEM>& guide : guide_Table::singleton()->items()) {
        List<Ref<GuideNode>> steps;
        for (const Ref<guideNode_ITEM>& row : guide->guideNodes) {
            const Ref<GuideNode> node = New<GuideNode>(*row);
            node->m_id = guide->id;
            node->step = steps.Count();
            node->maxStep = guide->guideNodes.Count() - 1;
            steps.Add(node);
            m_guideNodes.Set(node->m_nodeId, node);
        }
        m_guides.TryAdd(guide->id, std::move(steps));
    }
}

void GuideManager::ClearSingleton() {
    // The hooks of features may hold anything, this manager too.
    for (const auto& [nodeId, node] : m_guideNodes) {
        node->startAction = nullptr;
        node->clickAction = node->endAction = nullptr;
    }
    Singleton::ClearSingleton();
}

Ref<GuideNode> GuideManager::GetGuide(int id, int step) const {
    if (step < 0)
        return nullptr;
    const List<Ref<GuideNode>>* steps = m_guides.Find(id);
    if (!steps)
        MyLog::LogError("Guide {0} not find!", id);
    else if (!steps->HasIndex(step))
        MyLog::LogError("Guide {0} step {1} > maxStep {2}!", id, step, steps->Count());
    else
        return (*steps)[step];
    return nullptr;
}

bool GuideManager::RegisterGuideNodeData(int nodeId, std::function<bool()> start, Action<> click, Action<> end) {
    const Ref<GuideNode> node = m_guideNodes.Get(nodeId);
    if (!node) {
        MyLog::LogError("RegisterGuideNodeData faile:nodeId:{0} not find!", nodeId);
        return false;
    }
    node->startAction = std::move(start);
    node->clickAction = std::move(click);
    node->endAction = std::move(end);
    return true;
}

void GuideManager::Update() {
    if (guideIng.m_ui && LoadingScreen())
        std::exchange(guideIng.m_ui, nullptr)->NowClose();
    if (GetGuideStatus() == GuideEnum::Status::Doing)
        UIMgr::singleton()->Close(OfflineReportName);

    CheckDoEvent(false);
    CheckAddGuideUI(false);
    CheckDoStartGuideBubbles();
    CheckDoShowGuideBubbles();
    CheckDoEndGuideBubbles();
    CheckGuideLock();

    if (noDoID > 0 && CanStartNow()) {
        const int id = noDoID;
        const int step = noDoStep;
        StartGuide(id, step);
        if (noDoID == id && noDoStep == step) // or else the step has begun a scene load, and left the next one pending
            noDoID = noDoStep = 0;
    }
}

bool GuideManager::CanStartNow() {
    return !LoadingScreen() && !IsOnLoginScene();
}

bool GuideManager::StartGuide(int id, int step) {
    if (!CanStartNow()) {
        noDoID = id;
        noDoStep = step;
        RemoveGuideUI();
        return false;
    }

    MoveTo(id, step);
    const Ref<GuideNode> node = GetGuide(id, step);
    if (!node) {
        RemoveGuideUI();
        return false;
    }
    guideIng.guideNode = node;
    guideIng.eventOver = false;

    CheckDoEvent(false);
    if (CheckAddGuideUI(true)) {
        CountStart(id, step);
        return true;
    }
    if (const auto logic = GuideClientLogic::singleton(); logic && !CheckGuideCondition1(*node))
        logic->DoForceGuideOverEvent();
    RemoveGuideUI();
    return false;
}

void GuideManager::MoveTo(int id, int step) {
    m_clientId = id;
    m_clientStep = step;
    m_topHeroID = 0;
    m_oracleCureStatus = false;
}

void GuideManager::ServerGuide(int id, int step, bool isLogin) {
    if (id == LineEnded)
        return EndGuide();
    if (!isLogin)
        return;

    if (id == 0 && step == 0) {
        StartGuide(guide_Table::FirstGuide, 0);
    } else if (step <= 0) {
        StartGuide(id, 0); // even though it is done
    } else {
        m_clientId = id;
        m_clientStep = step;
        if (const Ref<GuideNode> done = GetGuide(id, step))
            done->DoNext();
    }
}

bool GuideManager::IsOpened(const char* windowName) {
    const Ref<Window> window = UIMgr::singleton()->FindLive(windowName);
    return window && window->hasOpen();
}

bool GuideManager::IsScreenTaken() {
    if (IsOnLoginScene())
        return true;
    const auto windowsTake = [](const Ref<LoadingUI>& loading) {
        return (loading && loading->window() && loading->window()->hasOpen()) || IsOpened(talk::TalkUIName) ||
               IsOpened(talk::TalkSceneUIName);
    };
    // Asked every frame of every bubble: the windows' answer holds until they change.
    const Ref<GuideManager> self = singion();
    if (!self)
        return windowsTake(LoadingScreen());
    const uint64_t changes = UIMgr::singleton()->changes();
    if (self->screenAskedAt != changes || (self->screenLoadingFound && !self->screenLoading)) {
        const Ref<LoadingUI> loading = LoadingScreen();
        self->screenTaken = windowsTake(loading);
        self->screenLoading = loading;
        self->screenLoadingFound = !loading.IsNull();
        self->screenAskedAt = changes;
    }
    return self->screenTaken;
}

bool GuideManager::CheckGuideCondition1(const GuideNode& node) {
    return node.CheckConditions() && (!node.startAction || node.startAction());
}

bool GuideManager::CheckGuideCondition(const Ref<GuideNode>& node) {
    return node && !IsScreenTaken() && CheckGuideCondition1(*node) && (node->triggerId < 1 || node->triggerOk);
}

bool GuideManager::GetAddCondition(const Ref<GuideNode>& node) {
    if (!CheckGuideCondition(node))
        return false;
    if (!node->needsTarget())
        return true;
    const Ref<GuideGameObject> target = node->FindGuideGameObject();
    return target && target->IsTop();
}

void GuideManager::CheckDoEvent(bool talkEnd) {
    const Ref<GuideNode> node = guideIng.guideNode;
    if (guideIng.eventOver || !CheckGuideCondition(node))
        return;
    if (const auto blackScreen = BlackScreenEffect::singleton(); blackScreen && talkEnd)
        blackScreen->ShowEffect({});
    guideIng.eventOver = true;
    node->DoEvent();
}

bool GuideManager::CheckAddGuideUI(bool start) {
    const Ref<GuideNode> node = guideIng.guideNode;
    if ((guideIng.m_ui && !start) || !GetAddCondition(node))
        return false;
    if (!guideIng.m_ui)
        guideIng.m_ui = As<GuideUI>(UIMgr::singleton()->Open(GuideUI::UIName));
    const Ref<GuideUI> overlay = guideIng.m_ui;
    overlay->SetGuideData(node);
    return true;
}

void GuideManager::RemoveGuideUI() {
    if (const Ref<GuideUI> overlay = std::exchange(guideIng.m_ui, nullptr))
        overlay->Close();
}

void GuideManager::ReportStep(const GuideNode& node) {
    m_clientId = node.m_id;
    m_clientStep = node.step;
    Player::Me()->SendR(IGuideServer::GuideData, node.m_id, node.step);
    DoGuideNodeEndStepEvent.Raise(node.m_id, node.m_nodeId, node.step);
}

void GuideManager::FinishLine() {
    Player::Me()->SendR(IGuideServer::GuideData, LineEnded, 0);
    EndGuide();
}

void GuideManager::EndGuide() {
    RemoveGuideUI();
    guideIng = {};
    MoveTo(LineEnded, 0);

    const Ref<UIMgr> ui = UIMgr::singleton();
    ui->Close(ui->FindLive(GuideUI::UIName)); // one that is in its end lock
    if (const auto logic = GuideClientLogic::singleton())
        logic->DoGuideOverEvent();
}

void GuideManager::SetBehaviorClick(const std::string& id, bool b) {
    Player::Me()->SendR(IGuideServer::BehaviorClick, id, b);
}

} // namespace game::guide
