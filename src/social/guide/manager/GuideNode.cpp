#include "social/guide/api/GuideNode.h"

#include "modes/oracle/api/IOracleLogic.h"
#include "shell/player/Player.h"
#include "social/guide/Tables.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideUI.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "social/talk/api/Windows.h"
#include "tables/SystemSwitchMgr.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {

using GuideEnum::EventType;

namespace {

List<int> RealIds(const List<int>& ids) {
    return ids.FindAll([](int id) { return id > 0; });
}

/// False without the statistics, even for no conditions.
bool AreFinished(const List<int>& conditionIds) {
    const auto counters = FindPlayerLogic<statistics::IStatisticsPublicLogic>();
    return counters && std::ranges::all_of(conditionIds, [&](int id) { return counters->CheckFinish(id); });
}

} // namespace

GuideNode::GuideNode(const guideNode_ITEM& row)
    : m_nodeId(row.id), m_jumpID(row.jumpGuideID), conditionArr(RealIds(row.conditionArr)),
      eventArr(RealIds(row.eventArr)), triggerId(row.triggerID), m_onlyName(row.onlyName),
      guideUIType(static_cast<GuideEnum::UIType>(row.guideUIType)),
      m_direct(static_cast<GuideEnum::Direct>(row.guideDirect)), endLockTipID(row.endLockTipID),
      isBubble(row.isBubble > 0), bubbleClickEnd(row.bubbleClickEnd > 0),
      endConditionArr(RealIds(row.endConditionArr)) {
    if (const auto text = guideNode_s_Table::singleton()->GetItemByID(row.id))
        m_guideMsg = text->guideMsg;
}

GuideNode::GuideNode(GuideEnum::BubbleType type, std::string onlyName, std::string guideMsg, GuideEnum::Direct direct)
    : m_nodeId(ToNumber(type)), m_onlyName(std::move(onlyName)), m_guideMsg(std::move(guideMsg)), m_direct(direct) {}

bool GuideNode::CheckConditions() const {
    return conditionArr.IsEmpty() || (!SceneMgr::IsIn(SceneMgr::SceneType::BattleScene) && AreFinished(conditionArr));
}

bool GuideNode::CheckEndConditions() const {
    return AreFinished(endConditionArr);
}

Ref<GuideGameObject> GuideNode::FindGuideGameObject() const {
    return GuideManager::singion()->FindGuideGameObject(m_onlyName);
}

void GuideNode::DoEvent() {
    for (const int eventId : eventArr) {
        if (const Ref<guideEvent_ITEM> row = guideEvent_Table::singleton()->GetItemByID(eventId)) {
            const auto type = static_cast<EventType>(row->eventType);
            GuideManager::singion()->DoGuideEvent.Raise(type, row->paramArr);
            CarryOut(type, row->paramArr);
        }
    }
}

void GuideNode::CarryOut(EventType type, const List<int>& params) {
    // The guide manager lives from the plugin's start and across logins, so a node may run with no player.
    switch (type) {
    case EventType::Talk:
        if (const auto talks = FindPlayerLogic<talk::IGameTalk>(); talks && !params.IsEmpty())
            talks->ShowGameTalk(params.First(), Bind<&GuideNode::Complete>(this));
        break;
    case EventType::HideOtherUI:
        UIMgr::singleton()->HideOtherUI({GuideUI::UIName, GuideUI::BubbleUIName, talk::TalkUIName});
        break;
    case EventType::SwitchToSystem:
        if (!params.IsEmpty())
            SystemSwitchMgr::singleton()->SwitchToSystem(params.First());
        break;
    case EventType::TopHero:
        if (!params.IsEmpty())
            GuideManager::singion()->m_topHeroID = params.First();
        break;
    case EventType::OracleCure:
        GuideManager::singion()->m_oracleCureStatus = true;
        break;
    case EventType::EnterOracle:
        if (const auto board = FindPlayerLogic<oracle::IOraclePublicLogic>())
            board->EnterOraclePublic(true);
        break;
    default:
        break;
    }
}

void GuideNode::Complete() {
    SendGuideData();
    DoNext();
}

void GuideNode::SendGuideData() const {
    if (!isBubble)
        GuideManager::singion()->ReportStep(*this);
}

void GuideNode::DoNext() const {
    Invoke(endAction);
    if (isBubble)
        return;

    const Ref<GuideManager> manager = GuideManager::singion();
    if (m_jumpID > 0)
        manager->StartGuide(m_jumpID, 0);
    else if (step < maxStep)
        manager->StartGuide(m_id, step + 1);
    else
        manager->FinishLine();
}

} // namespace game::guide
