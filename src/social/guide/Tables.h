#pragma once

// The tutorial's tables, which the server reads too. In their lists of ids, entries below 1 stand for nothing.

#include "base/Dict.h"
#include "tables/SingletonTable.h"

namespace game::guide {

/// A step of a guide, or a bubble.
struct guideNode_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    std::string cIDs;
    std::string eventIDs;
    int triggerID = 0;
    int guideUIType = 0;
    int guideDirect = 0;
    int jumpGuideID = 0;
    std::string onlyName;
    int jumpGuideNodeID = 0; // the next step
    int endLockTipID = 0;
    int isBubble = 0;
    int bubbleClickEnd = 0;
    std::string bubbleEndCIDs;

    // Only the server acts on these.
    int isServerSave = 0;
    int rewardID = 0;
    int offlinegoonID = 0;

    List<int> conditionArr;
    List<int> eventArr;
    List<int> endConditionArr;
};

struct guideNode_Table : SingletonTable<guideNode_Table, guideNode_ITEM> {
    Dict<int, bool> GetBubbleIDs();
};

struct guide_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    List<int> nodes;

    List<int> nodeIDs;
    /// The steps, up to one that is missing or repeated.
    List<Ref<guideNode_ITEM>> guideNodes;
};

struct guide_Table : SingletonTable<guide_Table, guide_ITEM> {
    static constexpr int FirstGuide = 1;

    /// Without a row, `id` is -1 at the end of the line and 0 where the data leads nowhere.
    struct Step {
        int id = 0;
        int step = 0;
        Ref<guideNode_ITEM> row;
    };

    /// The guide's place in the line, or -1.
    int GetGuideIndex(int id) const { return guideIDs.IndexOf(id); }
    Ref<guideNode_ITEM> GetStepGuideNode(int id, int step);
    Step GetNextStepGuideNode(int id, int step);

    /// The line: the first guide, and each that the last step of the one before jumps to.
    List<int> guideIDs;

protected:
    void InitImp(TableInitType initType) override;
};

struct guideEvent_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int eventType = 0;
    std::string eventParams;

    List<int> paramArr;
};

struct guideTrigger_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0;
    int triggerType = 0;
    std::string triggerParams;

    List<int> paramArr;
};

/// In seconds.
struct guideNodeTip_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int guideLockTime = 0; // how long the overlay blocks the screen while the next step cannot show
    int showTime = 0;      // of the tip; 0 until it is closed
};

/// The text of the step or the tip with the same id.
struct GuideText_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    std::string guideMsg;
};

struct guideEvent_Table : SingletonTable<guideEvent_Table, guideEvent_ITEM> {};
struct guideTrigger_Table : SingletonTable<guideTrigger_Table, guideTrigger_ITEM> {};
struct guideNodeTip_Table : SingletonTable<guideNodeTip_Table, guideNodeTip_ITEM> {};
struct guideNode_s_Table : SingletonTable<guideNode_s_Table, GuideText_ITEM> {};
struct guideNodeTip_s_Table : SingletonTable<guideNodeTip_s_Table, GuideText_ITEM> {};

} // namespace game::guide
