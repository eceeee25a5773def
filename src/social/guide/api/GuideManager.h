#pragma once

// The tutorial. A *guide* is a chain of steps, and guides are chained into one line; all of that is table data. The
// server stores the last step that was finished, and the manager goes on from there:
//
//   pending    a start during a scene load or on the login scene is put off until that is over
//   waiting    the step's events fire once its conditions and trigger hold; its overlay opens once its target is
//              there too, in the top window
//   showing    the overlay points at the target, and a tap completes the step
//
// A step whose target stays missing is skipped with the rest of its guide right after a login; later the player is
// offered that. *Bubbles* point at a target too, but block nothing and lie outside the line.
//
// A window takes part only by naming its targets, `<GuideGameObject m_onlyName="Home.More"/>`. Any step may complete
// inside the call that starts it, so the step in progress can change under each member that starts or shows one.

#include "base/Dict.h"
#include "framework/Singleton.h"
#include "social/guide/api/GuideNode.h"

namespace game {
class LoadingUI;
class Node;
} // namespace game

namespace game::guide {

class GuideUI;
struct guideTrigger_ITEM;

class GuideManager final : public Singleton<GuideManager> {
public:
    /// The guide id that stands for the end of the line.
    static constexpr int LineEnded = -1;

    /// Needs the tables loaded.
    GuideManager();
    /// Null until the plugin has started.
    static Ref<GuideManager> singion() { return singleton(); }
    void ClearSingleton() override;

    /// Once a frame.
    void Update();

    // The line

    /// Null, after an error line, when there is no such step.
    Ref<GuideNode> GetGuide(int id, int step) const;
    /// True when the step's overlay shows at once.
    bool StartGuide(int id, int step);
    /// The position that the server has saved. Only that of a login is resumed.
    void ServerGuide(int id, int step, bool isLogin);
    /// Skips the rest of the current guide.
    void GuideUINotFindDoNextID();
    void EndGuide();
    /// Fires the events of the step in progress, if it is time to.
    void CheckDoEvent(bool talkEnd);
    /// Opens the overlay of the step in progress, if it may show. With `start` an open overlay is used again.
    bool CheckAddGuideUI(bool start);

    /// Gives a step a further test before it starts, and actions for the tap on its target and for its end. They are
    /// stored: see base/Callback.h.
    bool RegisterGuideNodeData(int nodeId, std::function<bool()> start, Action<> click, Action<> end);
    /// Whether some guide has that step, for a feature whose step the content may leave out.
    bool HasGuideNode(int nodeId) const { return m_guideNodes.ContainsKey(nodeId); }

    // Statuses

    /// Already Over during the guide's last step, and while no position is known.
    GuideEnum::Status GetGuideStatus(int id) const;
    /// A step that has started is Doing while its overlay is open, and otherwise Over.
    GuideEnum::Status GetGuideStatus(int id, int step) const;
    /// Doing while an overlay is open.
    GuideEnum::Status GetGuideStatus() const;
    /// Doing while the conditions of the step in progress hold.
    GuideEnum::Status GetGuideNoUIStatus() const;

    // Set by the events of the step in progress.
    int topHeroID() const { return m_topHeroID; }
    bool oracleCureStatus() const { return m_oracleCureStatus; }

    // Triggers

    /// Whether the step in progress waits for one.
    bool GetTrigger() const;
    GuideEnum::TriggerType GetTriggerType() const;
    /// Also after it has fired.
    List<int> GetTriggerParam() const;
    /// Reports a moment of the game. True when it is exactly the one that the step waits for.
    bool DoTrigger(GuideEnum::TriggerType type, const List<int>& params);

    // Targets

    /// Refused while an active marker has the same name, unless that one may be covered.
    void AddGuideGameObject(const Ref<GuideGameObject>& marker);
    void RemoveGuideGameObject(const Ref<GuideGameObject>& marker);
    /// Makes a target of a node that was created at run time.
    static void AddGuideGameObjectScript(const Ref<Node>& node, std::string onlyName);
    /// The first active one. The empty name matches nothing.
    Ref<GuideGameObject> FindGuideGameObject(const std::string& onlyName) const;
    /// Active or not.
    Ref<GuideGameObject> FindGuideGameObjectHave(const std::string& onlyName) const;

    // Bubbles

    /// Adds the table's bubbles that the keys name.
    void GuideBubbles(const Dict<int, bool>& data);
    /// A second one of a type is ignored.
    void AddGuideBubble(GuideEnum::BubbleType type, std::string onlyName, std::string guideMsg,
                        GuideEnum::Direct direct);
    void RemoveGuideBubble(GuideEnum::BubbleType type);
    /// Takes down a bubble, by node id or else by type. Unless it is `over`, it comes back with its target.
    void EndGuideBubbles(int id, bool over);
    void DestoryGuideUI(const Ref<GuideUI>& ui);

    // Things that the player is shown only once

    void BehaviorClicks(Dict<std::string, bool> data) { _behaviorClicks = std::move(data); }
    /// A flag counts by being there, whatever its value.
    bool GetBehaviorClick(const std::string& id) const { return _behaviorClicks.ContainsKey(id); }
    /// Takes effect when the server sends the flags again.
    static void SetBehaviorClick(const std::string& id, bool b);

    Event<GuideEnum::EventType, const List<int>& /*params*/> DoGuideEvent{this};
    /// A step has been reported as done.
    Event<int /*id*/, int /*nodeId*/, int /*step*/> DoGuideNodeEndStepEvent{this};

    /// From a login until the first step turns out to be stuck or not.
    bool inLogin = false;

private:
    friend GuideNode;

    /// A step or a bubble that is being run.
    struct GuideNodeIng {
        Ref<GuideNode> guideNode;
        Ref<GuideUI> m_ui;
        bool eventOver = false;
    };

    static bool IsOpened(const char* windowName);
    static bool IsScreenTaken();
    static bool CanStartNow();
    static bool CheckGuideCondition1(const GuideNode& node);
    static bool CheckGuideCondition(const Ref<GuideNode>& node);
    static bool GetAddCondition(const Ref<GuideNode>& node);

    void MoveTo(int id, int step);
    void ReportStep(const GuideNode& node);
    void FinishLine();
    void RemoveGuideUI();
    bool IsBehind(int id) const;
    Ref<guideTrigger_ITEM> TriggerRow() const;

    static void CountStart(int id, int step);
    static bool IsGameBusy();
    bool IsStuck() const;
    void CheckGuideLock();

    void CheckDoStartGuideBubbles();
    void CheckDoShowGuideBubbles();
    void CheckDoEndGuideBubbles();
    static Ref<GuideUI> OpenBubble(const Ref<GuideNode>& node);

    Dict<int, List<Ref<GuideNode>>> m_guides;
    Dict<int, Ref<GuideNode>> m_guideNodes;
    List<Ref<GuideGameObject>> m_guideGameObjects;

    // The place in the line; guide 0 until it is known.
    int m_clientId = 0;
    int m_clientStep = 0;
    // The start that is pending, or 0.
    int noDoID = 0;
    int noDoStep = 0;

    GuideNodeIng guideIng;
    /// Whether a window takes the screen, as of the windows' changes then, and the loading screen then found, which may
    /// end before its window is told.
    uint64_t screenAskedAt = 0;
    bool screenTaken = false;
    Weak<LoadingUI> screenLoading;
    bool screenLoadingFound = false;
    int _guideLockNum = 0;
    int m_topHeroID = 0;
    bool m_oracleCureStatus = false;

    Dict<int, Ref<GuideNode>> bubbleDatas;
    Dict<int, GuideNodeIng> bubbleDataDoings;
    Dict<GuideEnum::BubbleType, GuideNodeIng> showBubbles;

    Dict<std::string, bool> _behaviorClicks;
};

} // namespace game::guide
