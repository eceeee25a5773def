#pragma once

#include "records/guide/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "standin/guide/GuideAnswers.h"
#include "standin/trial_field/TrialFieldAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/View.h"

namespace game::guide {

using GuideEnum::Direct;
using GuideEnum::Status;
using GuideEnum::UIType;
using testing::ElementsAre;

// Of the sample statistics.
constexpr int ShareCounter = 3;
constexpr int SharedOnce = 3;

/// A row of the node table. Its text is "Text" and its id.
struct NodeRow {
    int id = 0;
    std::string target;
    int next = 0;
    int jump = 0;
    UIType type = UIType::Arrow;
    Direct direct = Direct::Up;
    std::string conditions = "0";
    std::string events = "0";
    int trigger = 0;
    int endLockTip = 0;
    bool bubble = false;
    int endCondition = 0;
};

class GuideTest : public GameTest {
protected:
    /// Without the trial field's announcement, which would stand among the bubbles of the tests.
    GuideTest() { server.Get<standin::TrialFieldAnswers>()->bubbleOver = true; }

    /// Replaces the sample guides. A node whose id is a multiple of ten is the first of guide `id / 10`.
    void DefineNodes(const std::vector<NodeRow>& rows);

    /// Opens a window of these elements, and lets it take its place.
    Ref<View> OpenStage(std::string_view elements);
    /// A button of 200 by 100 that is a target under its own name.
    static std::string Target(std::string_view name, std::string_view pos = "0 0", std::string_view settings = {});
    /// Counts the clicks on that button in `clicks`.
    void CountClicks(std::string_view path);

    static Ref<GuideManager> manager() { return GuideManager::singion(); }
    auto Reports() { return gate.CallsOf(IGuideServer::GuideData); }

    const Ref<standin::GuideAnswers> saved = server.Get<standin::GuideAnswers>();
    int clicks = 0;

private:
    int stageCount = 0;
};

} // namespace game::guide
