/*
 * Checks when the notice window opens by itself, what its tabs, banners and links do, and how the
 * login's own notice window differs. The server's list of notices is changed in place before the
 * login or pushed again later, and the tests then go through the window by tab index. Popping up
 * depends on the saved skip setting, on whether the notices were already shown in this login and
 * on a running guide, so those have to be arranged before the return to the hub that triggers it.
 */
#include "economy/backpack/api/Windows.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/device/Device.h"
#include "records/notice/Remote.h"
#include "records/profile/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "social/notice/NoticeLogic.h"
#include "social/notice/api/Windows.h"
#include "standin/notice/NoticeAnswers.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/shell/login/LoginTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::notice {
namespace {

using testing::ElementsAre;

class NoticeTest : public GameTest {
protected:
    // Puts the notices on the server in another order than the tabs show, gifts first, so that the
    // sorting is tested. As pushed is a reference, this changes the server's own list.
    NoticeTest() { pushed = {gifts, last, welcome}; }

    void EnterAndWait() {
        EnterGame();
        StepSeconds(1);
    }
    void Select(int tab) {
        WaitOutClickBlock();
        TapAt(autopilot::TapPoint(autopilot::FindAll("NoticeGrid")[tab]).value());
    }
    // Coming back from another window is the occasion on which waiting notices pop up, and a
    // second is given for it.
    bool PopsOnReturnToTheHub() {
        Open(backpack::BackPackUIName)->Close();
        StepSeconds(1);
        return IsOpen(GameNoticeUIName);
    }
    static std::string Title() { return TextOf("GameNoticeUI/heading"); }

    const List<Ref<NoticeInfo>> samples = standin::NoticeAnswers::Samples();
    const Ref<NoticeInfo> welcome = samples[0], gifts = samples[1], last = samples[2];
    List<Ref<NoticeInfo>>& pushed = server.Get<standin::NoticeAnswers>()->notices;
};

TEST_F(NoticeTest, PopUpOnceForEachLoginInTheirOrder) {
    pushed.Add(nullptr);
    EnterAndWait();
    Screenshot("GameNoticeUI");
    EXPECT_THAT(TextsOf("GameNoticeUI/tabs"), ElementsAre("Welcome", "Gifts for the road", "This server"));
    EXPECT_EQ(Title(), welcome->title.str());
    Select(1); // the gifts' tab opens the notice it names
    EXPECT_EQ(Title(), "Gifts for the road");
    Screenshot("GameNoticeUI.gifts");
    Select(0);
    // Two taps send true and then false. That leaves the notices wanted, so the second login below
    // pops them up again.
    Tap("toggleSkipPop");
    Tap("toggleSkipPop");
    EXPECT_THAT(gate.CallsOf(profile::IPlayerUserServer::SetSkipGameNotice), ElementsAre(true, false));

    Tap("GameNoticeUI/Close");
    EXPECT_FALSE(PopsOnReturnToTheHub());
    Tap("MainUI/Notice");
    EXPECT_EQ(Title(), welcome->title.str());

    EnterAndWait();
    EXPECT_TRUE(IsOpen(GameNoticeUIName));
}

TEST_F(NoticeTest, SkippedOnesOpenOnlyOnDemandAndReopeningSendsNothing) {
    server.Get<standin::ProfileAnswers>()->saved->skipGameNotice = true;
    EnterAndWait();
    EXPECT_FALSE(PopsOnReturnToTheHub());

    Tap("MainUI/Notice");
    EXPECT_TRUE(At<Toggle>("toggleSkipPop")->isOn());
    // The first tap turns the toggle off and sends one false. Setting the toggle when the window
    // opens again must not send anything, and the second of waiting lets a late call show.
    for (const char* button : {"toggleSkipPop", "GameNoticeUI/Close", "MainUI/Notice"})
        Tap(button);
    StepSeconds(1);
    EXPECT_THAT(gate.CallsOf(profile::IPlayerUserServer::SetSkipGameNotice), ElementsAre(false));
}

TEST_F(NoticeTest, GiveWayToTheTutorial) {
    EnterAndWait();
    // The guide starts while the notices are open and shows once they are closed. From then on a
    // request for the window has no effect.
    guide::GuideManager::singion()->StartGuide(1, 0);
    Tap("GameNoticeUI/Close");
    StepUntil(NoticeLogic::IsGuideShowing);
    UIMgr::singleton()->OpenAsync(GameNoticeUIName);
    Step(3);
    EXPECT_FALSE(IsOpen(GameNoticeUIName));
}

TEST_F(NoticeTest, WaitForTheTutorialToEndBeforePoppingUp) {
    // With no notices at the login nothing pops up, so the list pushed during the guide is the one
    // that has to wait.
    pushed.Clear();
    EnterAndWait();
    const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
    guides->StartGuide(1, 0);
    StepUntil(NoticeLogic::IsGuideShowing);
    gate.Push(INoticeClient::GetNoticeList, samples);
    EXPECT_FALSE(PopsOnReturnToTheHub());

    guides->EndGuide();
    Step(2);
    ASSERT_FALSE(NoticeLogic::IsGuideShowing());
    EXPECT_TRUE(PopsOnReturnToTheHub());
}

TEST_F(NoticeTest, OnlyANoticeForTheGameHasABanner) {
    gifts->image = WebResource::MakePackageResouce("UI/Skin/Heading");
    gifts->image->isPrefab = true;
    gifts->mtype = static_cast<int>(NoticeMType::Game);
    // The same image as that of welcome, so the notice's type alone keeps its banner hidden.
    last->image = welcome->image;
    EnterAndWait();
    EXPECT_TRUE(IsShown("banner") && !IsShown("btn_link"));
    Select(1);
    EXPECT_TRUE(IsShown("banner/Heading"));
    Select(2);
    EXPECT_FALSE(IsShown("banner"));
    // The prefab put under the banner for the second tab has to be gone again for the first.
    Select(0);
    EXPECT_TRUE(IsShown("banner") && !IsShown("banner/Heading"));
}

TEST_F(NoticeTest, ABannerThatHasNotArrivedIsNotThatOfAnotherNotice) {
    welcome->image = WebResource::MakePackageResouce("en/heroquality_1");
    gifts->mtype = static_cast<int>(NoticeMType::Game);
    gifts->image = New<WebResource>();
    // No image comes from this address. Until one does, the banner falls back to a fixed picture
    // instead of keeping that of the tab before.
    gifts->image->url = "http://127.0.0.1:1/gifts.png";
    gifts->image->version = "1";
    const auto shown = [] { return At<Image>("banner")->sprite()->texture->name; };
    EnterAndWait();
    EXPECT_THAT(shown(), testing::EndsWith("heroquality_1"));
    Select(1);
    EXPECT_THAT(shown(), testing::EndsWith("twitter"));
}

TEST_F(NoticeTest, LinksLeadOnlyToSystemsAndWebPages) {
    std::vector<std::string> opened;
    Device::Current().onOpenAddress.Add(welcome, [&](const std::string& address) { opened.push_back(address); });
    EnterAndWait();
    const auto follow = [&](NoticeLinkType kind, const char* target) {
        gifts->linktype = static_cast<int>(kind);
        gifts->linkTo = target;
        gate.Push(INoticeClient::GetNoticeList, pushed); // an open window looks each selection up anew
        Select(0);
        Select(1);
        Tap("btn_link");
    };
    // The first two are dropped without opening anything, and the third is passed on with its
    // space unchanged.
    for (const char* address : {"file:///etc/passwd", "--help", "https://example.org/a b"})
        follow(NoticeLinkType::UrlLink, address);
    EXPECT_THAT(opened, ElementsAre("https://example.org/a b"));

    // A target that is no number is logged and the window stays open, which the next link needs;
    // 16 opens the bag and closes the notices.
    follow(NoticeLinkType::Plugin, "bag");
    log.ExpectError("bag is not a system switch id");
    EXPECT_TRUE(IsOpen(GameNoticeUIName));
    follow(NoticeLinkType::Plugin, "16");
    EXPECT_TRUE(IsOpen(backpack::BackPackUIName) && !IsOpen(GameNoticeUIName));
}

TEST_F(NoticeTest, TheDataChoosesTheFirstTab) {
    pushed.Clear();
    server.Get<standin::ProfileAnswers>()->saved->skipGameNotice = true; // so that only these open it
    EnterAndWait();
    EXPECT_FALSE(IsOpen(GameNoticeUIName));
    const auto titleFor = [&](std::string guid) {
        const auto data = New<NoticeWindowData>();
        data->guid = std::move(guid);
        const Ref<View> view = Open(GameNoticeUIName, data);
        // Tells three outcomes apart: the text for an empty list, the heading of the notice found,
        // or an empty heading when no notice has the guid.
        const std::string shown = TextOf(IsShown("obj_empty") ? "obj_empty" : "heading");
        view->Close();
        Step(2);
        return shown;
    };
    EXPECT_EQ(titleFor(""), "There are no notices today.");
    gate.Push(INoticeClient::GetNoticeList, samples);
    Settle();
    EXPECT_EQ(titleFor(Guid::NewGuid().ToString()), "");
    EXPECT_EQ(titleFor(gifts->guid.ToString()), gifts->title.str());
}

using LoginNoticeTest = LoginTest;

TEST_F(LoginNoticeTest, UnreadOnesOpenInTheAnswersOrder) {
    // The answer has to be changed before signing in. Its notices are the third and then the first
    // sample, and the tabs keep that order, where the window in the game sorts them.
    service->ChangeLoginAnswers([](LoginData_V1& answer) {
        const auto samples = standin::NoticeAnswers::Samples();
        answer.noticeData = New<NoticeData_V1>();
        answer.noticeData->notices = {samples[2], samples[0]};
    });
    SignIn();
    EXPECT_THAT(TextsOf("LoginNoticeUI/tabs"), ElementsAre("This server", "Welcome"));
    EXPECT_EQ(TextOf("LoginNoticeUI/heading"), "A stand-in server");
    Screenshot("LoginNoticeUI");
    Tap("LoginNoticeUI/Close");
    EXPECT_FALSE(IsOpen(LoginNoticeUIName));
}

} // namespace
} // namespace game::notice
