/*
 * Turns short row lists and markup snippets into the tables and windows that the guide tests run
 * on. The tables are set first, then a stage is opened whose marked buttons carry the target names
 * that the rows refer to.
 */
#include "tests/social/guide/GuideTest.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Button.h"
#include "ui/windows/UIMgr.h"

namespace game::guide {

void GuideTest::DefineNodes(const std::vector<NodeRow>& rows) {
    std::string guides = "id|nodeID0\n";
    std::string texts = "id|guideMsg\n";
    std::string nodes = "id|onlyName|nextGuideNodeID|jumpGuideID|guideUIType|guideDirect|cIDs|eventIDs|triggerID|"
                        "endLockTipID|isBubble|bubbleClickEnd|bubbleEndCIDs|isServerSave|rewardID|offlinegoonID\n";
    for (const NodeRow& row : rows) {
        // Id 10 opens guide 1, while 11 is reached only through another row's next or jump, and 55
        // belongs to no guide.
        if (row.id % 10 == 0)
            guides += Format("{0}|{1}\n", row.id / 10, row.id);
        texts += Format("{0}|Text {0}\n", row.id);
        // Values go by position, so their order must match the header above; the literal zeros
        // fill bubbleClickEnd and the last three columns.
        nodes += Format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}|{10}|0|{11}|0|0|0\n", row.id, row.target, row.next,
                        row.jump, ToNumber(row.type), ToNumber(row.direct), row.conditions, row.events, row.trigger,
                        row.endLockTip, int{row.bubble}, row.endCondition);
    }
    SetTable("guide", guides);
    SetTable("guideNode", nodes);
    SetTable("en/guideNode_s", texts);
}

Ref<View> GuideTest::OpenStage(std::string_view elements) {
    // Counts from one within a test, so paths such as Stage1/A stay predictable.
    const std::string name = Format("Stage{0}", ++stageCount);
    Assets::Get().AddFile("UI/Test/" + name + ".xml",
                          Format(R"(<Node><Canvas/><View/><Use template="UI/Skin/Backdrop"/>{0}</Node>)", elements));
    UIMgr::singleton()->RegUI(UIConfig(name, "UI/Test/" + name));
    const Ref<View> view = UIMgr::singleton()->Open(name);
    Step(2);
    return view;
}

std::string GuideTest::Target(std::string_view name, std::string_view pos, std::string_view settings) {
    return Format(R"(<Use template="UI/Skin/Button" name="{0}" text="{0}" rect="{1} 200 100">
                       <GuideGameObject m_onlyName="{0}" {2}/>
                     </Use>)",
                  name, pos, settings);
}

void GuideTest::CountClicks(std::string_view path) {
    // The button must already exist, and all counted buttons share one total.
    At<Button>(path)->onClick.Add(login, [this] { ++clicks; });
}

} // namespace game::guide
