#pragma once

#include "base/Callback.h"
#include "base/List.h"
#include "social/guide/api/GuideEnum.h"

#include <string>

namespace game::guide {

class GuideGameObject;
struct guideNode_ITEM;

/// One step of a guide, or a bubble.
class GuideNode final : public Object {
public:
    explicit GuideNode(const guideNode_ITEM& row);
    GuideNode(GuideEnum::BubbleType type, std::string onlyName, std::string guideMsg, GuideEnum::Direct direct);

    /// Whether the statistics conditions hold. In a battle none does.
    bool CheckConditions() const;
    /// Whether those that end a bubble hold.
    bool CheckEndConditions() const;
    /// The active marker that it points at, or null.
    Ref<GuideGameObject> FindGuideGameObject() const;
    bool needsTarget() const { return guideUIType > GuideEnum::UIType::None; }

    /// Announces the step's start events, and carries out those that are the tutorial's own.
    void DoEvent();
    /// Reports the step as done, and goes on.
    void Complete();
    void SendGuideData() const;
    /// Starts what follows the step, or ends the tutorial.
    void DoNext() const;

    // A feature's hooks; see GuideManager::RegisterGuideNodeData.
    std::function<bool()> startAction;
    Action<> clickAction;
    Action<> endAction;

    int m_id = 0; // of the guide
    int step = 0;
    int maxStep = 0;
    int m_nodeId = 0;
    int m_jumpID = 0; // the guide that follows this step, if any

    List<int> conditionArr;
    List<int> eventArr;
    int triggerId = 0;
    bool triggerOk = false; // stays set when the step is started again

    std::string m_onlyName;
    std::string m_guideMsg;
    GuideEnum::UIType guideUIType = GuideEnum::UIType::Arrow;
    GuideEnum::Direct m_direct = GuideEnum::Direct::Up;
    int endLockTipID = 0;

    bool isBubble = true;
    bool bubbleClickEnd = false;
    List<int> endConditionArr;

private:
    void CarryOut(GuideEnum::EventType type, const List<int>& params);
};

} // namespace game::guide
