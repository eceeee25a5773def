// Bubbles come from the node table, as the server names them, and end with a click or by their conditions; or a feature
// puts one up and takes it down again.

#include "records/guide/Remote.h"
#include "shell/player/Player.h"
#include "social/guide/Tables.h"
#include "social/guide/api/GuideManager.h"
#include "social/guide/ui/GuideUI.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {

using GuideEnum::BubbleType;

void GuideManager::GuideBubbles(const Dict<int, bool>& data) {
    for (const int nodeId : data.Keys())
        if (const Ref<guideNode_ITEM> row = guideNode_Table::singleton()->GetItemByID(nodeId))
            bubbleDatas.Set(nodeId, New<GuideNode>(*row));
}

void GuideManager::AddGuideBubble(BubbleType type, std::string onlyName, std::string guideMsg,
                                  GuideEnum::Direct direct) {
    if (!showBubbles.ContainsKey(type))
        showBubbles.GetOrAdd(type).guideNode = New<GuideNode>(type, std::move(onlyName), std::move(guideMsg), direct);
}

void GuideManager::RemoveGuideBubble(BubbleType type) {
    if (showBubbles.ContainsKey(type))
        EndGuideBubbles(ToNumber(type), true);
}

void GuideManager::EndGuideBubbles(int id, bool over) {
    Ref<GuideUI> window;
    if (const GuideNodeIng* shown = bubbleDataDoings.Find(id)) {
        window = shown->m_ui;
        bubbleDataDoings.Remove(id);
        if (over && bubbleDatas.Remove(id))
            Player::Me()->SendR(IGuideServer::GuideBubblesOver, id);
    } else if (GuideNodeIng* bubble = showBubbles.Find(static_cast<BubbleType>(id))) {
        window = std::exchange(bubble->m_ui, nullptr);
        if (over)
            showBubbles.Remove(static_cast<BubbleType>(id));
    }
    if (window)
        window->Close();
}

void GuideManager::DestoryGuideUI(const Ref<GuideUI>& ui) {
    for (const int nodeId : bubbleDataDoings.Keys())
        if (bubbleDataDoings[nodeId].m_ui == ui)
            bubbleDataDoings.Remove(nodeId);
}

Ref<GuideUI> GuideManager::OpenBubble(const Ref<GuideNode>& node) {
    const Ref<GuideUI> window = As<GuideUI>(UIMgr::singleton()->Open(GuideUI::BubbleUIName));
    window->SetGuideData(node);
    return window;
}

void GuideManager::CheckDoStartGuideBubbles() {
    for (const auto& [nodeId, node] : bubbleDatas)
        if (!bubbleDataDoings.ContainsKey(nodeId) && GetAddCondition(node))
            bubbleDataDoings.Add(nodeId, {node, OpenBubble(node)});
}

void GuideManager::CheckDoShowGuideBubbles() {
    for (auto& [type, bubble] : showBubbles)
        if (!bubble.m_ui && GetAddCondition(bubble.guideNode))
            bubble.m_ui = OpenBubble(bubble.guideNode);
}

void GuideManager::CheckDoEndGuideBubbles() {
    List<int> ended;
    for (const auto& [nodeId, shown] : bubbleDataDoings)
        if (!shown.guideNode->bubbleClickEnd && shown.guideNode->CheckEndConditions())
            ended.Add(nodeId);
    for (const int nodeId : ended)
        EndGuideBubbles(nodeId, true);
}

} // namespace game::guide
