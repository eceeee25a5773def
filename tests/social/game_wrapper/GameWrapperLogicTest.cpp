#include "base/File.h"
#include "economy/summon/api/IGetCardClientLogic.h"
#include "engine/device/Device.h"
#include "records/shop/TimeLimitShopActivity.h"
#include "records/summon/GetCardData.h"
#include "shell/main/GameMain.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/services/StatisticBehavior.h"
#include "shell/services/StatisticsMgr.h"
#include "social/game_wrapper/DaDianMgr.h"
#include "social/game_wrapper/api/Windows.h"
#include "standin/activity/ActivityAnswers.h"
#include "tests/social/game_wrapper/GameWrapperTest.h"

namespace game::game_wrapper {
namespace {

// TEST_F takes the suite's name from the fixture class, so this empty class gives these tests a
// suite of their own over the shared fixture.
class GameWrapperLogicTest : public GameWrapperTest {};

TEST_F(GameWrapperLogicTest, ConditionsOfMissingFeaturesFailAndUnknownKindsHold) {
    EnterGame();
    const Ref<IGameWrapperPublicLogic> conditions = GetPlayerLogic<IGameWrapperPublicLogic>();
    EXPECT_TRUE(conditions->ConditionMatch(eGameCondition::None, 3));
    EXPECT_TRUE(conditions->ConditionMatch(static_cast<eGameCondition>(9), 3, 4));
    // A known kind with an empty argument list holds too. The same Hero_Collect fails in the loop
    // below, where it is given 11 and 2.
    EXPECT_TRUE(conditions->ConditionMatch(eGameCondition::Hero_Collect, List<Value>{}));
    for (const eGameCondition kind :
         {eGameCondition::Activity_Start, eGameCondition::Hero_Collect, eGameCondition::Hero_FullStar})
        EXPECT_FALSE(conditions->ConditionMatch(kind, 11, 2)) << static_cast<int>(kind);
    EXPECT_FALSE(conditions->ConditionMatch(eGameCondition::Activity_Start, 1001));
    // The stand-in's player owns hero 1001, with two of its five stars.
    EXPECT_TRUE(conditions->ConditionMatch(eGameCondition::Hero_Collect, 1001));
    EXPECT_FALSE(conditions->ConditionMatch(eGameCondition::Hero_FullStar, 1001));
}

TEST_F(GameWrapperLogicTest, ATimedShopIsOpenWhileItsActivityOfThatGroupRuns) {
    const DateTime now = Clock::Current().LocalNow();
    // The activity started a day ago, ends in one hour and closes in a day, so there is a stretch
    // in which it has ended but is not yet closed.
    const auto market = New<shop::TimeLimitShopActivity>();
    market->guid = Guid("00000003-0000-4000-8000-000000000077");
    market->type = activity::ActivityEnum::TimeLimitShop;
    market->startTime = now.AddDays(-1);
    market->endTime = now.AddHours(1);
    market->closeTime = now.AddDays(1);
    market->shopGroupID = 4;
    server.Get<standin::ActivityAnswers>()->activities.Add(market);
    EnterGame();
    const auto conditions = GetPlayerLogic<IGameWrapperPublicLogic>();
    // The last argument is held against shopGroupID: 4 matches the market's group, while 5 fails
    // although the same activity is running.
    EXPECT_TRUE(conditions->ConditionMatch(eGameCondition::Activity_Start, 11, 4));
    EXPECT_FALSE(conditions->ConditionMatch(eGameCondition::Activity_Start, 11, 5));

    // Two hours on lies past endTime (one hour) and well before closeTime (24 hours), so this
    // shows that the condition goes by the end and not by the closing.
    SetClock(now.AddHours(2));
    Settle();
    EXPECT_FALSE(conditions->ConditionMatch(eGameCondition::Activity_Start, 11, 4)) << "ended";
}

TEST_F(GameWrapperLogicTest, AListedHeroMayAlwaysBeTheDisplayModel) {
    EnterGame();
    EXPECT_TRUE(wrapper()->CanbeSetAsDisplay(1003).ret);
    const SetDisplayResult unowned = wrapper()->CanbeSetAsDisplay(1020);
    EXPECT_FALSE(unowned.ret);
    // A hero that is not owned is refused without a level to reach, so condition stays 0. Only ret
    // tells this from an allowed hero.
    EXPECT_EQ(unowned.condition, 0);
}

TEST_F(GameWrapperLogicTest, TheModelChangeGoesToTheServerWhichAnnouncesTheNewModel) {
    EnterGame();
    wrapper()->ChangePlayerModel(1002);
    // Both the request and the news of the new model have to pass before the checks: the first
    // looks at what the server was sent, the second at the client's own record.
    Settle();
    EXPECT_THAT(gate.CallsOf(profile::IGameWrapperServer::ChangePlayerModel), ElementsAre(std::tuple(1002)));
    EXPECT_EQ(Player::Me()->baseInfo()->display_id, 1002);
}

TEST_F(GameWrapperLogicTest, ARefusedGMCommandShowsATip) {
    EnterGame();
    // One handler serves both halves of the test: it accepts every command but "no".
    gate.On(profile::IGameWrapperServer::CheatGM,
            [](const std::string& cmd, const std::string&) { return cmd != "no"; });
    wrapper()->CheckGM("addGold", "100");
    Settle();
    EXPECT_THAT(Tips(), IsEmpty());
    wrapper()->CheckGM("no", "");
    Settle();
    // The refused command is in the list as well, with its empty second argument: the client sends
    // it and learns of the refusal from the answer.
    EXPECT_THAT(gate.CallsOf(profile::IGameWrapperServer::CheatGM),
                ElementsAre(std::tuple("addGold", "100"), std::tuple("no", "")));
    EXPECT_THAT(Tips(), ElementsAre("That command was refused."));
}

TEST_F(GameWrapperLogicTest, TheServerGetsEveryLogFileWhole) {
    EnterGame();
    const std::string folder = Device::Current().dataFolder() + "/log/";
    const std::string old = "20261227_101500.txt";
    // An older log with two lines beside the files of this run: it shows that the upload is not
    // limited to the current log and keeps the line breaks.
    File::WriteText(folder + old, "yesterday\nsecond line\n");
    gate.Push(profile::IGameWrapperClient::GetClientLog);
    Settle();

    ASSERT_EQ(answers->uploads.Count(), 1);
    const List<Ref<ClientLogData>>& files = answers->uploads[0];
    List<std::string> names;
    for (const Ref<ClientLogData>& file : files)
        names.Add(file->fileName.str());
    // The names are held against the folder's own listing, since the run may have written logs of
    // its own. The order has to agree too.
    ASSERT_EQ(names, Directory::Files(folder));
    // names was filled in the order of files, so an index found in one is valid in the other.
    const int index = names.IndexOf(old);
    ASSERT_GE(index, 0);
    EXPECT_EQ(files[index]->content.str(), "yesterday\nsecond line\n");
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::SendClientLog), 1);
}

// An empty folder is an empty list; a missing one stops the pass with its error line, and nothing is sent.
TEST_F(GameWrapperLogicTest, AnEmptyLogFolderSendsAnEmptyListAndAMissingOneNothing) {
    EnterGame();
    const std::string folder = Device::Current().dataFolder() + "/log/";
    // Only the files go here and the folder stays, which is the empty case. The missing case
    // follows once the folder itself is removed.
    for (const std::string& name : Directory::Files(folder))
        File::Remove(folder + name);
    gate.Push(profile::IGameWrapperClient::GetClientLog);
    Settle();
    ASSERT_EQ(answers->uploads.Count(), 1);
    EXPECT_TRUE(answers->uploads[0].IsEmpty());

    Directory::Remove(folder);
    gate.Push(profile::IGameWrapperClient::GetClientLog);
    Settle();
    log.ExpectError(Format("GetClientLog().error:Io: cannot list \"{0}\": there is no such folder", folder));
    // Both counts still stand at 1 from the first push, so the second one neither uploaded a list
    // nor sent the message.
    EXPECT_EQ(answers->uploads.Count(), 1);
    EXPECT_EQ(gate.CountOf(profile::IGameWrapperServer::SendClientLog), 1);
}

// Counts the handlers on the shell's two events before and after a second login. If the first
// player's logic stayed subscribed, the counts would be higher after it and the old player would
// still be called on a pause or a clear.
TEST_F(GameWrapperLogicTest, AfterARelogInOnlyTheNewPlayerHearsTheShell) {
    EnterGame();
    const int pauses = GameMain::singleton()->onApplicationPause.Count();
    const int clears = GameMain::singleton()->OnClear.Count();
    Relogin();
    EnterGame();
    EXPECT_EQ(GameMain::singleton()->onApplicationPause.Count(), pauses);
    EXPECT_EQ(GameMain::singleton()->OnClear.Count(), clears);
}

// Stands in for the statistics SDK and keeps the events it is told of. An override hides the base
// class's other overloads of the same name, so the using declaration brings them back into view.
struct Tracker : StatisticBehavior {
    using StatisticBehavior::TrackEvent;
    void TrackEvent(const std::string& name, const ExtraData&) override { names.Add(name); }
    // Adds the number of arguments to the name, so an event with one argument reads "pay_over(1)"
    // and can be told from a bare "pay_start".
    void TrackEvent(const std::string& name, const List<Value>& args) override {
        names.Add(Format("{0}({1})", name, args.Count()));
    }
    // In the order of the calls, so that a test can check the sequence too.
    List<std::string> names;
};

TEST_F(GameWrapperLogicTest, MilestonesOfTheLoginAndOfPurchasesAreTracked) {
    EnterGame();
    config().channelID = 2;
    const Ref<Tracker> tracker = New<Tracker>();
    // Set after EnterGame(), so nothing reported while entering is in the list. The login event is
    // raised by hand below.
    StatisticsMgr::singleton()->StatisticsSDK = tracker;

    login->GameLoginSuccessEvent.Raise();
    const Ref<pay::IPayClientLogic> pay = GetPlayerLogic<pay::IPayClientLogic>();
    pay->EClickShopItem.Raise(ShopItemData{.payTableId = 7});
    pay->EPaySuc.Raise(New<platform::OrderParamBaseInfo>());
    log.ExpectError("PaySuccessCabllback shopTemp==null"); // the pay shop finds no goods of an empty order
    // A second click after the finished purchase: it has to give a second "pay_start" and not be
    // taken for part of the first.
    pay->EClickShopItem.Raise(ShopItemData{.payTableId = 8});
    EXPECT_EQ(tracker->names, (List<std::string>{"login", "pay_start", "pay_over(1)", "pay_start"}));
}

TEST_F(GameWrapperLogicTest, DrawsAreToldApartByKindBannerAndPosition) {
    using enum StatisticsTrackEvent;
    // For Ten the flag chooses between the Normal and the TimeLimit events, and position 0 gives
    // the one ending in _Ten. Positions 2 and 3 give the plain one.
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::Ten, true, 0), NormalGetCard_Ten);
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::Ten, false, 3), TimeLimitGetCard);
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::Ten, false, 0), TimeLimitGetCard_Ten);
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::Ten, true, 2), NormalGetCard);
    // Other kinds have events of their own: with the same flag and position, Ten would give
    // TimeLimitGetCard_Ten here and NormalGetCard_Ten on the next line.
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::ChooseTen, false, 0), RewardGetCard);
    EXPECT_EQ(DaDianMgr::DrawEvent(GetCardType::Normal, true, 0), GodGetCard);
}

TEST_F(GameWrapperLogicTest, ADrawWithoutItsDataOrItsBannerReportsNothing) {
    EnterGame();
    config().channelID = 2;
    const Ref<Tracker> tracker = New<Tracker>();
    StatisticsMgr::singleton()->StatisticsSDK = tracker;
    DaDianMgr::singleton()->OnGetCard(nullptr, 0, GetCardType::Ten);
    log.ExpectError("抽卡事件通知，数据为空");
    const auto draw = New<summon::GetCardDataItem>();
    draw->activityGuid = Guid("00000009-0000-4000-8000-000000000009");
    DaDianMgr::singleton()->OnGetCard(draw, 0, GetCardType::Ten);
    log.ExpectError("抽卡的活动Guid：00000009-0000-4000-8000-000000000009,在活动里不存在");
    // A draw outside any activity is told of as well, and reports nothing either.
    GetPlayerLogic<summon::IGetCardClientLogic>()->GetCardDataEvent.Raise(New<summon::GetCardDataItem>(), 0);
    log.ExpectError("抽卡的活动Guid：00000000-0000-0000-0000-000000000000,在活动里不存在");
    // Read once at the end, so it covers all three draws above.
    EXPECT_TRUE(tracker->names.IsEmpty());
}

} // namespace
} // namespace game::game_wrapper
