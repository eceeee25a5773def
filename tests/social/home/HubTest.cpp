/*
 * Follows the hub from the loading screen through currencies, mail, rewards and bubbles to a
 * reloaded scene and a new login. HubAfterLoginTest signs in step by step, for tests that look at
 * or change what comes before the hub, while HubTest mostly starts with EnterGame. Replaced
 * layouts and the server's starting data are put in place before entering, because the hub is
 * built from them; later changes come as gate pushes, raised events or server calls. Gold starts
 * at 86400 and diamonds at 1550, and the later figures are reckoned from these.
 */
#include "base/File.h"
#include "economy/money/api/IMoneyLogic.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/controls/Slider.h"
#include "records/backpack/Remote.h"
#include "records/money/Remote.h"
#include "records/profile/Remote.h"
#include "records/trial_field/Remote.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/plugins/FeaturePlugin.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/home/ui/MainUI.h"
#include "social/mail/api/IMailClientLogic.h"
#include "social/offline_report/api/IOffLineReportClientLogic.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/mail/MailAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/values/Value_Table.h"
#include "tests/paths/Paths.h"
#include "tests/shell/login/LoginTest.h"
#include "tests/ui/support/ShownTree.h"
#include "ui/loading/UILoadingMgr.h"
#include "ui/scenes/SceneBase.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::home {
namespace {

using money::Currency;
using money::IMoneyClient;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

// GoldAndDiamonds returns gold first, then diamonds, and steps two seconds of game time by itself,
// so anything else on a timer moves on as well.
class HubTest : public GameTest {
protected:
    /// Once the numbers have stopped rolling.
    std::vector<std::string> GoldAndDiamonds() {
        StepSeconds(2);
        return {TextOf("MainUI/goldItem/moneyCount"), TextOf("MainUI/zuanShiItem/moneyCount")};
    }
};

using HubAfterLoginTest = LoginTest;

TEST_F(HubAfterLoginTest, TheLoadingScreenLeadsToTheHub) {
    // The account needs its character before signing in, as the test goes straight on to enter the
    // game with it.
    accounts->GiveCharacter(Account);
    SignIn();
    Tap("LoginUI/obj_enter");
    // Catches the loading screen midway: the hero is drawn and the bar has begun to move, but the
    // hub is not open yet, as the checks below confirm.
    StepUntil([] { return IsShown("GameLoading/HeroLiHuiSprite") && At<Slider>("GameLoading")->value() > 0; });
    EXPECT_NE(TextOf("GameLoading/HeroName"), "");
    EXPECT_FALSE(IsOpen(UIMgr::MainSceneName));

    StepToHome();
    StepSeconds(2);
    Screenshot("Hub");
    EXPECT_FALSE(IsOpen("LoginUI"));
    EXPECT_THAT(TextsOf("MainUI/transInfoRoot"), testing::IsSupersetOf({"Traveller", "30"}));
    EXPECT_TRUE(IsShown("MainUI/photoRoot/PlayerIcon_Main"));
    EXPECT_TRUE(IsShown("MainUI/playerRoot/Wren"));
    EXPECT_TRUE(CanTap("MainUI/playerRiskRoot/root"));
    EXPECT_EQ(TextOf("goldItem/moneyCount"), "86400");
    EXPECT_EQ(TextOf("zuanShiItem/moneyCount"), "1550");
}

// The hero's name comes from its row and still shows, though the emptied painting name leaves no
// model to load. Both table values have to change before the loading screen opens and reads them.
TEST_F(HubAfterLoginTest, AHeroWhoseModelDoesNotComeLeavesTheLoadingScreenAsItIs) {
    constexpr int Sable = 1005;
    SignIn();
    const Ref<TableMgr> tables = TableMgr::singleton();
    // With a single id in the list, the screen has no other hero to pick.
    tables->values->loadingHeros = std::to_string(Sable);
    tables->_Model->GetItemByID(Sable)->paintingName = "";
    UILoadingMgr::singleton()->Open(LoadingEnum::Game);
    StepSeconds(0.5);
    log.ExpectError("modelName cannot be null");
    EXPECT_EQ(TextOf("GameLoading/HeroName"), "Sable");

    Tap("GameLoading/Another"); // which does nothing, as the screen waits for the first model still
    StepSeconds(0.5);
    // No new error: had the tap tried to load the hero again, the empty name would have been
    // logged once more.
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
}

// The player's data holds nothing but a guid and a name, so the hub and its features have to cope
// with all the rest being absent. Gold then reads 0, and the backpack still opens.
TEST_F(HubAfterLoginTest, APlayerOfWhomNothingIsSentStillGetsHome) {
    const auto bare = New<PlayerAsyncData>();
    bare->baseInfo = New<PlayerInfo>();
    bare->baseInfo->guid = server.player->baseInfo->guid;
    bare->baseInfo->name = "Nobody";
    // Takes over the answer to choosing a character: first the time, then the bare data, then the
    // end. Nothing is pushed between start and end that could fill the gaps.
    gate.On(IAccountServer::SelectPlayer, [&] {
        gate.Push(IClientNetObject::SysTime, clock.LocalNow());
        gate.Push(IAccountClient::SelectPlayerStart, bare);
        gate.Push(IAccountClient::SelectPlayerEnd);
    });
    accounts->GiveCharacter(Account);
    SignIn();
    Tap("LoginUI/obj_enter");
    StepToHome();
    // Gives the hub's features time to run on the bare data before anything is checked.
    StepSeconds(5);

    Tap("MainUI/More");
    Screenshot("BareHub");
    EXPECT_EQ(TextOf("MainUI/textName"), "Nobody");
    EXPECT_EQ(TextOf("goldItem/moneyCount"), "0");
    Tap("backPackBtn");
    EXPECT_TRUE(IsOpen("BackPackUI"));
}

TEST_F(HubTest, OpensWithoutAPictureThatIsDamaged) {
    Assets::Get().AddFile("UI/MainScene/Art/Plate.svg", "<svg damaged");
    EnterGame();
    StepToHome();
    EXPECT_TRUE(IsShown("MainUI/More"));
    EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("UI/MainScene/Art/Plate.svg: bad picture")));
    Screenshot("damaged-picture");
    // Puts the whole picture back for whatever reads this path next. The checks above are EXPECTs,
    // so a failed one does not skip this line.
    Assets::Get().AddFile("UI/MainScene/Art/Plate.svg", File::ReadText(ContentDir() + "/UI/MainScene/Art/Plate.svg"));
}

TEST_F(HubTest, FollowsDiamondsAndLevel) {
    EnterGame();
    // The push carries a new total, not a gain. Diamonds rise by 700, from 1550 to 2250, so the
    // 1000 takes the place of 300 in a sum whose other 1250 stay as they were. The honor coins
    // must move neither figure.
    gate.Push(IMoneyClient::ChangeMoneyCount, Currency::RechargeYB, 1000);
    gate.Push(IMoneyClient::ChangeMoneyCount, Currency::HonorCoin, 7);
    Settle();
    EXPECT_THAT(GoldAndDiamonds(), ElementsAre("86400", "2250"));

    gate.Push(profile::IPlayerUserClient::OnLevelChange, 31, 30);
    StepUntil([] { return IsOpen("PlayerLevelUp"); });
    EXPECT_EQ(TextOf("MainUI/photoRoot"), "31");
}

TEST_F(HubTest, ShowsExperienceThatWasGainedWhileItWasCovered) {
    using profile::IPlayerUserClient;
    EnterGame();
    Tap("MainUI/More");
    Tap("backPackBtn");
    // Both messages arrive while the backpack covers the hub, so the bar has to catch up after the
    // return. It reads 0.25 for 175 points, which makes a full bar 700 at level 7.
    gate.Push(IPlayerUserClient::SetLevelAndExp, 7, 175);
    gate.Push(IPlayerUserClient::OnExpChange, 6, 7, 600);
    StepSeconds(0.5);
    Tap("BackPackUI/Back");
    StepSeconds(2);
    EXPECT_FLOAT_EQ(At<Slider>("MainUI/Experience")->value(), 0.25f);
}

TEST_F(HubTest, ShowsTheGoldOfABoxThatWasOpenedMeanwhile) {
    constexpr int SupplyCrate = 10001;
    const auto bag = server.Get<standin::BackPackAnswers>();
    // An empty bag makes the crate its only item, so that it is the one found under item0 below.
    bag->bag->items.Clear();
    const Guid crate = bag->Stock(backpack::BackPackEnum::ItemType::Item_Use, SupplyCrate, 1)->UUID;
    EnterGame();

    Tap("MainUI/More");
    Screenshot("More");
    for (const char* button : {"backPackBtn", "item0/ItemGrid", "useBtn"})
        Tap(button);
    // Exactly one call, for this crate and an amount of one.
    EXPECT_THAT(gate.CallsOf(backpack::IBackPackServer::UseItem), ElementsAre(std::tuple(crate, 1)));
    StepSeconds(2);
    Tap("RewardUI/Close");
    Tap("BackPackUI/Back");
    // The crate brought 2000 gold: 86400 + 2000 = 88400. Diamonds stay as they were.
    EXPECT_THAT(GoldAndDiamonds(), ElementsAre("88400", "1550"));
    EXPECT_FALSE(IsShown("moreRoot"));
}

// Handlers are counted before and after the reload: if the old hub left its own behind, or the new
// one added itself twice, the count would differ. The list of handlers belongs to the player's
// money logic, which outlives the scene, so the reference stays good.
TEST_F(HubTest, AReloadedSceneLeavesOneOfEverything) {
    EnterGame();
    const auto& moneyChanged = GetPlayerLogic<money::IMoneyLogic>()->ChangeMoneyAction;
    const int handlers = moneyChanged.Count();
    const Weak<Node> oldHub = NodeAt("MainUI");

    const auto back = New<SceneAsyncData>(); // as after a battle
    back->desc = New<SceneDesc>();
    back->desc->sceneType = back->desc->scene = SceneMgr::MainSceneName;
    back->desc->switchScene = "";
    SceneMgr::singleton()->CreateScene(back);
    // The weak reference empties when the old hub is destroyed. Without this wait, StepToHome
    // could be content with the old hub, which is still there at first.
    StepUntil([&] { return !oldHub; });
    StepToHome();

    gate.Push(IMoneyClient::ChangeMoneyCount, Currency::Gold, 5);
    Settle();
    // Gold reads 5, not 86405, because the message sets the total.
    EXPECT_THAT(GoldAndDiamonds(), ElementsAre("5", "1550"));
    EXPECT_EQ(moneyChanged.Count(), handlers);
    EXPECT_EQ(autopilot::FindAll("MainUI").Count(), 1);
    EXPECT_EQ(autopilot::FindAll("DragRootUI").Count(), 1);
    EXPECT_TRUE(CanTap("MainUI/More"));
}

// The tower closes the hub after its fights and opens it again, awaited, from its way back; the scene opens it at
// once. Either way the hub is made as at the first arrival, with what its features put in.
TEST_F(HubTest, OpenedAgainEitherWayItIsTheWholeHub) {
    constexpr int TrialField = 12;
    server.Get<standin::SystemOpenAnswers>()->Unlock(TrialField);
    EnterGame();
    StepSeconds(3);
    const std::vector<std::string> first = ShownTree(NodeAt("MainUI"));
    // Makes sure that the measure is a full hub, with model, links, offers and bubble. Otherwise
    // two equally bare hubs would pass as equal.
    ASSERT_THAT(first, IsSupersetOf({"MainUI/playerRoot/PlayerModel/Wren", "MainUI/LeftColumn/fanUrlBtn",
                                     "MainUI/playerRiskRoot/UIRiskerButton/root/Ranger", "MainUI/FirstPayBtn",
                                     "MainUI/SevenDateDiscountObj"}));
    ASSERT_THAT(TextsOf("GuideUI1"), ElementsAre("The trial field is open!"));

    for (const bool awaited : {true, false}) {
        const Ref<UIMgr> windows = UIMgr::singleton();
        windows->Close(UIMgr::MainSceneName);
        StepSeconds(1);
        ASSERT_FALSE(IsOpen(UIMgr::MainSceneName));
        if (awaited)
            windows->OpenAsync(UIMgr::MainSceneName);
        else
            windows->Open(UIMgr::MainSceneName);
        // The same three seconds as before the first tree was taken, so that both are read at the
        // same age of the hub.
        StepSeconds(3);
        EXPECT_EQ(ShownTree(NodeAt("MainUI")), first) << (awaited ? "awaited" : "at once");
        EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("The trial field is open!"));
        EXPECT_TRUE(CanTap("MainUI/playerRiskRoot/root"));
    }
    Screenshot("HubOpenedAgain");
}

TEST_F(HubTest, AWindowOverTheHubSilencesTheModel) {
    EnterGame();
    At<ICardModel>("MainUI/playerRoot")->ShowTalk("Over here!", 30);
    StepSeconds(0.5);
    // The words have to be up first, or their absence below would prove nothing about the window.
    EXPECT_EQ(TextOf("playerRoot/BubbleTip"), "Over here!");

    Tap("MainUI/More");
    Tap("backPackBtn");
    StepSeconds(1);
    EXPECT_FALSE(IsShown("playerRoot/BubbleTip"));
}

TEST_F(HubTest, ThePlayersIconOpensTheOwnProfile) {
    EnterGame();
    Tap("MainUI/transInfoRoot");
    StepUntil([] { return IsOpen(game_wrapper::PlayerPersonalUIName); });
    const auto data = UIMgr::singleton()
                          ->FindView<View>(game_wrapper::PlayerPersonalUIName)
                          ->Data<game_wrapper::PlayerPersonalWindowData>();
    ASSERT_TRUE(data);
    EXPECT_FALSE(data->info); // the own player
}

// The panel of further entries is part of the hub, not a step of its own: the back key asks to quit at once.
TEST_F(HubTest, TheBackKeyAsksToQuitWithThePanelOpen) {
    EnterGame();
    Tap("MainUI/More");
    PressBack();
    EXPECT_TRUE(IsShown("MessageBox_2"));
    EXPECT_TRUE(IsShown("MainUI/moreRoot"));
}

// The small layout keeps what the test looks at; the node "other" stands for the further entries
// that singling out has to hide.
TEST_F(HubTest, CountsMailAndSinglesOutTheBackpackForFlyingRewards) {
    Assets::Get().AddFile("UI/MainScene/MainUI.xml", R"(
        <Use template="UI/Skin/Backdrop">
          <Canvas/><MainUI/>
          <Node id="playerRoot"/><Node id="transInfoRoot"/>
          <Use id="goldItem" template="UI/Money/MoneyTopItem"/><Use id="zuanShiItem" template="UI/Money/MoneyTopItem"/>
          <Node id="notReadMailRoot"><Label id="notReadMailCount" rect="0 0 40 20"/></Node>
          <Node id="moreRoot" active="false"><Node id="backPackBtn"/><Node id="other"/></Node>
        </Use>)");
    Dict<Guid, Ref<mail::SendClientMail>>& mailbox = server.Get<standin::MailAnswers>()->mails;
    for (int n = 0; n < 150; ++n) {
        const auto unread = New<mail::SendClientMail>();
        // The mailbox is keyed by guid, so each mail needs its own or it would replace another.
        // The last group runs from 000000000002 for n = 0 to 000000000151 for n = 149.
        unread->guid = Guid::Parse(Format("00000003-0000-4000-8000-{0:D12}", n + 2));
        // An end that never comes keeps all 150 mails valid whatever the clock says.
        unread->end_time = DateTime::MaxValue;
        unread->data = New<mail::MailInfo>();
        mailbox.Set(unread->guid, unread);
    }
    EnterGame();
    const Ref<offline_report::IOffLineReportClientLogic> report =
        GetPlayerLogic<offline_report::IOffLineReportClientLogic>();
    // The figure stops at 99, though 150 mails are unread.
    EXPECT_EQ(TextOf("notReadMailRoot"), "99");
    // A count below zero hides the whole marker instead of showing a negative number.
    GetPlayerLogic<mail::IMailClientLogic>()->NotReadMailCountChange.Raise(-1);
    EXPECT_FALSE(IsShown("notReadMailRoot"));

    report->OnShowBackPackIcon.Raise();
    EXPECT_TRUE(IsShown("backPackBtn") && !IsShown("other"));
    report->OnCloseBackPackIcon.Raise();
    EXPECT_FALSE(IsShown("moreRoot"));
    // Singling out must not last: opened in the usual way, the panel shows its other entries
    // again.
    At<MainUI>("MainUI")->OpenMore();
    EXPECT_TRUE(IsShown("other"));
}

// The bubble finds its place by the name Home.Trials, so the small layout has to keep a button
// with that name. Starting locked shows that the bubble comes from the opening and not from
// entering the hub.
TEST_F(HubTest, AnnouncesTheTrialFieldWhenItOpensUntilThePlayerGoesThere) {
    constexpr int TrialField = 12;
    Assets::Get().AddFile("UI/MainScene/MainUI.xml", R"(
        <Use template="UI/Skin/Backdrop">
          <Canvas/><MainUI/>
          <Node id="playerRoot"/><Node id="transInfoRoot"/>
          <Use id="goldItem" template="UI/Money/MoneyTopItem"/><Use id="zuanShiItem" template="UI/Money/MoneyTopItem"/>
          <Use template="UI/Skin/Button" rect="0 0 120 60"><GuideGameObject m_onlyName="Home.Trials"/></Use>
        </Use>)");
    const auto systems = server.Get<standin::SystemOpenAnswers>();
    systems->Lock(TrialField);
    EnterGame();
    StepSeconds(1);
    EXPECT_FALSE(IsOpen("GuideUI1"));

    systems->Unlock(TrialField);
    StepSeconds(1);
    EXPECT_THAT(TextsOf("GuideUI1"), ElementsAre("The trial field is open!"));

    // Goes there twice, but the server is told only once, since the first visit has already
    // removed the bubble.
    for (int i = 0; i < 2; ++i)
        At<MainUI>("MainUI")->EnterMainUI_ShiLian();
    StepUntil([] { return IsOpen("MainUI_LiLian"); });
    EXPECT_EQ(gate.CountOf(trial_field::ITrialFieldServer::RemoveBubble), 1);
}

TEST_F(HubTest, MarkedButtonsGoOnlyForTheValueOne) {
    const std::string values = File::ReadText(ContentDir() + "/Table/value.txt");
    for (const char digit : {'2', '1'}) {
        std::string changed = values;
        // The searched text is six characters long, a line break, four digits and a tab, so the
        // index is that of the row's value. The row has to exist, and its value has to be a single
        // character, as only one is replaced.
        changed[values.find("\n7000\t") + 6] = digit;
        Assets::Get().AddFile("Table/value.txt", changed);
        // The changed table takes effect only in a client that starts after it, so each digit gets
        // a new client and a new login.
        StartClient();
        Relogin();
        EXPECT_EQ(Build("<Node><NeedHideButton/></Node>")->active(), digit != '1');
    }
}

} // namespace
} // namespace game::home
