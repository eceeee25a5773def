// What the dialogue logic answers, and the windows it opens, without playing a talk through.

#include "social/talk/Tables.h"
#include "tests/social/talk/TalkTest.h"

namespace game::talk {
namespace {

using TalkLogicTest = TalkTest;

// A refusal is told by the return value alone; the end callback is not a substitute for it. A
// caller that waits for the callback must check the result first.
TEST_F(TalkLogicTest, AnUnknownTalkOpensNothingAndNeverCallsBack) {
    EnterGame();
    int ends = 0;
    EXPECT_FALSE(talks()->ShowTalk(99, [&] { ++ends; }));
    EXPECT_FALSE(talks()->ShowTalk_NotFullScreen(99, [&] { ++ends; }));
    EXPECT_FALSE(talks()->ShowTalk_NotFullScreen(99, {{"{place}", "the Ford"}}, [&] { ++ends; }));
    EXPECT_FALSE(talks()->ShowGameTalk(99, [&] { ++ends; }));
    // Gives a callback that was merely put off the time to arrive before the count is checked.
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(TalkUIName));
    EXPECT_EQ(ends, 0);
    // The same call with a known talk succeeds, so the refusals above are due to the id.
    EXPECT_TRUE(talks()->ShowGameTalk(SampleTalk, {}));
}

TEST_F(TalkLogicTest, AMessageIsSummedUpWithTheBackgroundInForce) {
    EnterGame();
    struct Case {
        int talk;
        int message;
        const char* name;
        const char* left;
        const char* right;
        const char* background;
        const char* text;
    };
    // Message 0 stands for the talk's first message. A null text means that the text is not
    // compared for that row.
    const std::vector<Case> cases{
        // Both speak on the first, and the right one's name wins.
        {SampleTalk, 0, "Isolt", "Brann", "Isolt", "Texture/Bg/Ford", "Hold the rope at the ford!"},
        {SampleTalk, SecondMessage, "Brann", "Brann", "Isolt", "Texture/Bg/Ford", nullptr},
        {SampleTalk, 103, "Odo", "Odo", "", "Texture/Bg/Hall", nullptr},
        // The player's name stays a key here.
        {SampleTalk, LastMessage, "{myname}", "", "Wren", "Texture/Bg/Hall",
         "Then {myname} leads, and the rest of us follow."},
        // Odo speaks from the middle, which the summary leaves out.
        {5, 501, "", "", "Wren", "Texture/Bg/Hall", nullptr},
    };
    for (const Case& c : cases) {
        const Ref<TalkMsgData> data = talks()->GetTalkMsgShowData(c.talk, c.message);
        ASSERT_TRUE(data) << c.message;
        EXPECT_EQ(data->talkName, c.name) << c.message;
        EXPECT_EQ(data->leftRole, c.left) << c.message;
        EXPECT_EQ(data->rightRole, c.right) << c.message;
        EXPECT_EQ(data->BGFullName, c.background) << c.message;
        // The short name is what follows the last slash: "Texture/Bg/Ford" gives "Ford". Without a
        // slash, rfind gives npos, which wraps to 0 when one is added, so the whole name would be
        // expected.
        EXPECT_EQ(data->BGName, std::string(c.background).substr(std::string(c.background).rfind('/') + 1));
        if (c.text)
            EXPECT_EQ(data->talkMsg, c.text);
    }

    // An unknown talk and an unknown message in a known talk both give null, each with its own
    // error.
    EXPECT_FALSE(talks()->GetTalkMsgShowData(99, 0));
    log.ExpectError(": talkItem is null,id:99");
    EXPECT_FALSE(talks()->GetTalkMsgShowData(SampleTalk, 999));
    log.ExpectError(": talkMsg item is null,id；999");
}

TEST_F(TalkLogicTest, ABackgroundWithoutAFolderIsItsOwnName) {
    // 502 has no background of its own and takes "Meadow" from 501 before it. It also leads back
    // to 501, which makes the loop used at the end.
    SetTalk(5, {{.id = 501, .next = 502, .bg = "Meadow"}, {.id = 502, .next = 501}});
    EnterGame();
    const Ref<TalkMsgData> data = talks()->GetTalkMsgShowData(5, 502);
    EXPECT_EQ(data->BGFullName, "Meadow");
    EXPECT_EQ(data->BGName, "Meadow");
    // A chain that loops ends at a message already met.
    EXPECT_FALSE(talks()->CreateTalkBGCommonUI(5, nullptr, nullptr));
}

TEST_F(TalkLogicTest, TheBackdropTakesTheFirstPersonsMetOnEachSide) {
    // The left side is settled by 701, so the left person of 703 is passed over. The right side
    // stays open until 703 fills it, which shows that the search goes on through the chain, past
    // 702 with nobody in it.
    SetTalk(7, {{.id = 701, .next = 702, .left = 1, .bg = "Texture/Bg/Ford"},
                {.id = 702, .next = 703},
                {.id = 703, .left = 3, .right = 2, .bg = "Texture/Bg/Hall"}});
    EnterGame();
    // The main scene lends the backdrop both its resources and the node it is placed under.
    const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
    const Ref<ITalkBGCommonUI> backdrop = talks()->CreateTalkBGCommonUI(7, hub->resources(), hub->node());
    ASSERT_TRUE(backdrop);
    StepSeconds(1);
    const Ref<Node> widget = As<Component>(backdrop)->node();
    EXPECT_TRUE(widget->Find("left")->FindBelow("Brann"));
    EXPECT_TRUE(widget->Find("right")->FindBelow("Isolt"));
    EXPECT_FALSE(widget->FindBelow("Odo"));
    Screenshot("TalkBGCommonUI");

    // Each of these three calls has one unusable input: no resource set, no data, then a talk
    // without a row. All give null and log an error, so a caller has to check the result before
    // using the backdrop.
    EXPECT_FALSE(talks()->CreateTalkBGCommonUI(New<TalkBGCommonUIData>("Ford", 1001), nullptr, hub->node()));
    log.ExpectError(",ResourceSet is null");
    EXPECT_FALSE(talks()->CreateTalkBGCommonUI(Ref<TalkBGCommonUIData>(), hub->resources(), hub->node()));
    log.ExpectError("TalkBGCommonUIData is null,");
    EXPECT_FALSE(talks()->CreateTalkBGCommonUI(99, hub->resources(), hub->node()));
    log.ExpectError("Talk Item is null ,talkID：99");
}

TEST_F(TalkLogicTest, TheBackdropOfAModelShowsItsPaintingAndTheLeftPortraitAlways) {
    EnterGame();
    const Ref<View> hub = UIMgr::singleton()->FindView<View>(UIMgr::MainSceneName);
    // Here the backdrop is made from a background name and a model id, with no talk to search for
    // people.
    const auto data = New<TalkBGCommonUIData>("Ford", 1002);
    const Ref<ITalkBGCommonUI> backdrop = talks()->CreateTalkBGCommonUI(data, hub->resources(), hub->node());
    ASSERT_TRUE(backdrop);
    StepSeconds(1);
    const Ref<Node> widget = As<Component>(backdrop)->node();
    EXPECT_TRUE(widget->Find("right")->FindBelow("Isolt"));
    // The data names one model, which goes to the right, yet the left side has a child as well.
    EXPECT_EQ(widget->Find("left")->childCount(), 1);

    // A model id without a row is reported; whether a backdrop still comes back is left unchecked
    // here.
    talks()->CreateTalkBGCommonUI(New<TalkBGCommonUIData>("Ford", 4242), hub->resources(), hub->node());
    log.ExpectError("Model Item is null,modelDI:4242");
}

} // namespace
} // namespace game::talk
