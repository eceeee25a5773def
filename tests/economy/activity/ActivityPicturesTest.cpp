#include "economy/activity/api/Windows.h"
#include "economy/activity/ui/board/ActivityBigImage.h"
#include "economy/activity/ui/board/ActivityImage.h"
#include "economy/backpack/api/Windows.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/templates/Template.h"
#include "social/guide/api/GuideManager.h"
#include "social/notice/api/Windows.h"
#include "standin/notice/NoticeAnswers.h"
#include "tests/economy/activity/ActivityTest.h"
#include "tests/shell/support/SampleTables.h"
#include "ui/windows/UIMgr.h"

namespace game::activity {
namespace {

using enum ActivityState;

class ActivityPicturesTest : public ActivityTest {
protected:
    ActivityPicturesTest() {
        for (int i = 0; i < 3; ++i) {
            const auto picture = answers->activities.Add(Make(i, ActivityEnum::JumpMenuPage));
            picture->isShowBigImage = true;
            picture->bigImageUrl =
                WebResource::MakePackageResouce(i == 1 ? "Activity/TideCard" : "Activity/HarvestBig");
        }
    }
    void Enter() {
        EnterGame();
        StepSeconds(1);
    }
    static Guid Shown() {
        const Ref<ActivityBigImage> picture = NodeAt("UIActivityWindow")->GetBelow<ActivityBigImage>();
        return picture && picture->act ? picture->act->guid : Guid();
    }
    /// Whether the pictures pop up when the hub is on top again.
    bool PopUpOnReturnToTheHub() {
        Open(backpack::BackPackUIName)->Close();
        StepSeconds(1);
        return IsOpen(ActivityBigImageUIName);
    }
    const List<Ref<BaseActivity>>& pictures = answers->activities;
};

TEST_F(ActivityPicturesTest, ShowOneAfterAnotherBeforeTheNotices) {
    server.Get<standin::NoticeAnswers>()->notices = standin::NoticeAnswers::Samples();
    Enter();
    EXPECT_FALSE(IsOpen(notice::GameNoticeUIName));
    EXPECT_EQ(Shown(), pictures[0]->guid);
    Screenshot("ActivityBigImageUI");
    Tap("UIActivityWindow/Close");
    EXPECT_EQ(Shown(), pictures[1]->guid);
    Tap("UIActivityWindow/Close");
    EXPECT_EQ(Shown(), pictures[2]->guid);
    Tap("UIActivityWindow/Close");
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    StepSeconds(1);
    EXPECT_TRUE(IsOpen(notice::GameNoticeUIName));
}

TEST_F(ActivityPicturesTest, APressOnThePictureLeavesTheRestForLater) {
    Enter();
    Tap("UIActivityWindow/bigImage");
    Step(2);
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    EXPECT_EQ(logic()->BigWindowCount(), 2);
    EXPECT_TRUE(PopUpOnReturnToTheHub());
    EXPECT_EQ(Shown(), pictures[1]->guid);

    // Each full list queues its pictures again.
    PushList(pictures);
    PushList(pictures);
    EXPECT_EQ(logic()->BigWindowCount(), 1 + 6);
}

TEST_F(ActivityPicturesTest, NoneOpensDuringAGuide) {
    Enter();
    Tap("UIActivityWindow/bigImage");
    guide::GuideManager::singion()->StartGuide(1, 0);
    StepUntil(ActivityClientLogic::IsGuideRunning);
    EXPECT_FALSE(PopUpOnReturnToTheHub());
    EXPECT_EQ(logic()->BigWindowCount(), 2);
    // A window on its way when the guide begins closes before it takes a picture: the queue waits for the hub.
    UIMgr::singleton()->OpenAsync(ActivityBigImageUIName);
    StepSeconds(2);
    ASSERT_TRUE(ActivityClientLogic::IsGuideRunning());
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    EXPECT_EQ(logic()->BigWindowCount(), 2);
}

// A guide that begins while a picture is up takes the screen; the picture goes back to the head of the queue, and is
// the first to show once the guide has ended, so that a new player's first picture is not lost.
TEST_F(ActivityPicturesTest, APictureThatGivesWayToAGuideComesFirstAfterIt) {
    // A guide whose first step has no target, as a new player's first dialogue: its overlay opens over the picture.
    SetTable("guide", SampleWith("guide", {}, "99|9901|\n"));
    SetTable("guideNode", SampleWith("guideNode", {}, "9901|0|0|0|0|0|0|0|0|0||0|0|0|0|0\n"));
    Enter();
    ASSERT_EQ(Shown(), pictures[0]->guid);
    ASSERT_EQ(logic()->BigWindowCount(), 2);
    guide::GuideManager::singion()->StartGuide(99, 0);
    StepUntil(ActivityClientLogic::IsGuideRunning);
    Step(2);
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    EXPECT_EQ(logic()->BigWindowCount(), 3);
    ASSERT_TRUE(logic()->CurBigImageUIData());
    EXPECT_EQ(logic()->CurBigImageUIData()->act->guid, pictures[0]->guid);

    guide::GuideManager::singion()->EndGuide();
    ASSERT_TRUE(PopUpOnReturnToTheHub());
    EXPECT_EQ(Shown(), pictures[0]->guid);
}

// Once open, a picture stays up over anything else until a press on it or its close button, however many frames pass.
TEST_F(ActivityPicturesTest, APictureStaysUntilItIsPressed) {
    Enter();
    StepSeconds(5);
    EXPECT_TRUE(IsOpen(ActivityBigImageUIName));
    EXPECT_EQ(Shown(), pictures[0]->guid);
    Tap("UIActivityWindow/bigImage");
    StepSeconds(0.5);
    EXPECT_FALSE(IsOpen(ActivityBigImageUIName));
    EXPECT_EQ(logic()->BigWindowCount(), 2) << "the rest wait for the hub";
}

TEST_F(ActivityPicturesTest, AnImageWidgetShowsWhatItsKeyFiled) {
    Enter();
    const Ref<Node> node =
        Template::Parse("<Node size='100 100'><Image/><ActivityImage m_imgGuid='E62CCC1E-E348-4C2F-A4E2-9764490E8646'/>"
                        "</Node>")
            ->Instantiate(NodeAt("MainUI"));
    node->Get<ActivityImage>()->SetActivityGuid(pictures[1]->guid);
    Step(3);
    EXPECT_THAT(node->Get<Image>()->sprite()->texture->name, testing::EndsWith("TideCard"));
}

} // namespace
} // namespace game::activity
