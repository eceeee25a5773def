/*
 * Checks the city logic from the login on: the saved city, what the server's pushes change in the
 * public data, when a favour gain is announced, and the reminders handed to the device. Tables and
 * values are replaced before EnterGame, while pushes are sent afterwards and read once Settle has
 * run. The reminder tests call RegisterPushMessage themselves and read the outcome from a
 * recording channel or from the log.
 */
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/main/GameMain.h"
#include "shell/platform/PlatformMgrClient.h"
#include "shell/platform/PlatformTemplateMgr.h"
#include "shell/platform/sdk/Capabilities.h"
#include "shell/platform/sdk/PlatformSDK.h"
#include "social/city_walk/api/ValueRows.h"
#include "social/game_wrapper/GameWrapperClientLogic.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/social/city_walk/CityWalkTest.h"

namespace game::city_walk {
namespace {

using testing::ElementsAre;

using LogicTest = CityWalkTest;

TEST_F(LogicTest, TheSavedCityArrivesWithThePlayer) {
    EnterGame();
    const Ref<CityWalkPublicDatas> data = Logic()->GetPublicData();
    ASSERT_EQ(Logic()->heros().Count(), 4);
    EXPECT_EQ(data->FigerEnergy, 6);
    EXPECT_EQ(Logic()->heros()[2]->res_id(), Wren);
    EXPECT_EQ(Logic()->heros()[2]->eventData, data->cityHeros[2]);
    // The lookup by interface must give the very object that Logic() returns. The cast brings both
    // pointers to the same interface type, so that their addresses can be compared.
    EXPECT_EQ(FindPlayerLogic<ICityWalkPublicLogic>().get(), static_cast<ICityWalkPublicLogic*>(Logic().get()));
    EXPECT_EQ(Logic()->GetCollectCount.Raise(Wren), 0); // nobody has installed it yet

    // Made without the server, so these are the starting values that the class itself gives.
    const Ref<CityWalkPublicDatas> fresh = New<CityWalkPublicDatas>();
    EXPECT_EQ(fresh->NowSignItemID, -1);
    EXPECT_EQ(fresh->FigerEnergy, 6); // the finger game's energy times one tutorial game
    EXPECT_EQ(New<RunningFingerEvent>()->nowTool, FingerPlayTools::None);
}

// The finger energy that a new day gives is that of the value table's rows: a game's energy times the guide's games.
TEST_F(LogicTest, ANewDayGivesTheFingerEnergyOfTheValueTable) {
    // Four times two gives 8, which differs from the 6 of the sample table, so the check below
    // cannot pass on the old rows.
    SetTable("value", SampleWith("value", {{rows::CaiQuan_XingDongLi_Limit, {{"value", "4"}}},
                                           {rows::GuideFingPlayNumber, {{"value", "2"}}}}));
    EnterGame();
    server.Get<standin::CityWalkAnswers>()->OnNewDay(DateTime{});
    Settle();
    EXPECT_EQ(Logic()->GetPublicData()->FigerEnergy, 8);
}

TEST_F(LogicTest, PushesResetTheCountsAndTheFingerEnergy) {
    EnterGame();
    std::vector<int> resets;
    const Ref<Object> owner = New<Object>();
    Logic()->OnFingerEnergyReset.Add(owner, [&](int count) { resets.push_back(count); });
    // Set to something other than 0, so that the reset shows. The energy pushed below is 5 for the
    // same reason, as the login brings 6.
    Logic()->GetPublicData()->TongXunCount = 3;

    gate.Push(ICityWalkClient::ResetFingerPlayEnergyCount, 5);
    gate.Push(ICityWalkClient::ResetTongXunCount);
    gate.Push(ICityWalkClient::RemoveEvent, Wren, WrenGossip);
    Settle();
    EXPECT_EQ(Logic()->GetPublicData()->FigerEnergy, 5);
    EXPECT_THAT(resets, ElementsAre(5));
    EXPECT_EQ(Logic()->GetPublicData()->TongXunCount, 0);
    // RemoveEvent takes the event out of the hero's record, but the hero stays in the city.
    EXPECT_EQ(Logic()->FindHeroData(Wren)->events.Count(), 8);
    EXPECT_EQ(Logic()->heros().Count(), 4);
}

TEST_F(LogicTest, AFavourGainIsAnnouncedOnlyForAnOwnedHero) {
    EnterGame();
    std::vector<int> changed;
    const Ref<Object> owner = New<Object>();
    Logic()->OnHeroRelationChanged.Add(owner, [&](int hero) { changed.push_back(hero); });
    // The test rests on Brann being owned and 1200 not being owned, so it stops here if the sample
    // data says otherwise.
    ASSERT_TRUE(Logic()->heroLogic->FindHeroByResID(Brann));
    ASSERT_FALSE(Logic()->heroLogic->FindHeroByResID(1200));
    // A gain of 0 is not announced even for an owned hero. Of the three calls only the last
    // counts, so a second entry in the list would mean that one of the others was announced.
    Logic()->AddRelationValue(Brann, 0);
    Logic()->AddRelationValue(1200, 10);
    Logic()->AddRelationValue(Brann, 10);
    EXPECT_THAT(changed, ElementsAre(Brann));
}

/// A channel whose device reminders the test reads.
struct RecordingPush final : PlatformSDK, ISDKPush {
    std::string PreFixStr() const override { return {}; }
    void Init() override {}
    void PushMessage(const std::string& title, const std::string& text, DateTime time, int64_t interval) override {
        // The order of the parts is the one that the expected strings below are built in.
        scheduled.Add(Format("{0}|{1}|{2}|{3}", title, text, time, interval));
    }
    // Calls to this overload leave no trace: the list holds only reminders that come with a
    // DateTime.
    void PushMessage(const std::string&, const std::string&, int64_t, int64_t) override {}
    void Clear() override {}
    bool UseSystemPush() const override { return true; }
    bool UpdatePushTokenToServer() const override { return false; }
    void SetTopic(const std::string&) override {}
    void GetDeviceToken() override {}

    List<std::string> scheduled;
};

TEST_F(LogicTest, RemindersFallOnTheNextNoonAndEveningAndRepeat) {
    SetClock({2024, 3, 10, 11, 0});
    // The client is started apart from the login, so that the recording channel is registered and
    // created, both under 0, before the player enters.
    StartClient();
    PlatformTemplateMgr::singleton()->RegTemplate(
        0, {.platType = []() -> Ref<PlatformSDK> { return New<RecordingPush>(); }});
    PlatformMgrClient::singleton()->Create(0);
    EnterGame();
    const Ref<RecordingPush> device = FindSdk<RecordingPush>();
    ASSERT_TRUE(device);
    // Drops whatever the login may have scheduled, so that the list holds only what the next call
    // adds.
    device->scheduled.Clear();

    const std::string noon = "A walk in the city|There are new faces in the streets.|";
    const std::string evening = "An evening in the city|The lanterns are lit. Come for a walk.|";
    Logic()->RegisterPushMessage();
    // At 11:00 both noon and 18:00 are still ahead, so both reminders fall on the 10th. The
    // expected times go through Format like the recorded ones, so the check does not depend on how
    // a date is written.
    EXPECT_THAT(device->scheduled, ElementsAre(noon + Format("{0}", DateTime(2024, 3, 10, 12)) + "|14400",
                                               evening + Format("{0}", DateTime(2024, 3, 10, 18)) + "|14400"));
    EXPECT_TRUE(log.Saw("推送日志 : ：03/10/2024 12:00:00时候 推送城市漫步zhong午恢复"));
    EXPECT_TRUE(log.Saw("推送日志 : ：03/10/2024 18:00:00时候 推送城市漫步下午恢复"));

    // Past noon, the noon reminder waits for tomorrow.
    device->scheduled.Clear();
    // Only noon has passed by 13:00, so its reminder moves to the 11th while the evening's stays
    // on the 10th.
    SetClock({2024, 3, 10, 13, 0});
    Logic()->RegisterPushMessage();
    EXPECT_THAT(device->scheduled, ElementsAre(noon + Format("{0}", DateTime(2024, 3, 11, 12)) + "|14400",
                                               evening + Format("{0}", DateTime(2024, 3, 10, 18)) + "|14400"));
    EXPECT_TRUE(log.Saw("推送日志 : ：03/11/2024 12:00:00时候 推送城市漫步zhong午恢复"));
    // With the clock at 13:00, 14:00 is still to come, so the time comes back unchanged.
    EXPECT_EQ(CityWalkLogic::GetCalculateTime({2024, 3, 10, 14}), DateTime(2024, 3, 10, 14));
    GameMain::singleton()->OnClear.RemoveAll(game_wrapper::GameWrapperClientLogic::singleton().get());
}

TEST_F(LogicTest, AReminderWithoutItsTextIsLeftOut) {
    // Without the noon reminder's texts; the offline reminders' stay.
    SetTable("en/push_s", "id|name|title|des\n4|City walk|An evening in the city|The lanterns are lit.\n"
                          "5|a|b|c\n6|a|b|c\n7|a|b|c\n");
    SetClock({2024, 3, 10, 11, 0});
    EnterGame();
    Logic()->RegisterPushMessage();
    log.ExpectError("pushItem is null,.id:3");
    log.TakeErrors(); // the push feature's own line
    EXPECT_FALSE(log.Saw("zhong午恢复"));
    EXPECT_TRUE(log.Saw("推送城市漫步下午恢复"));
    // Taking the player down would schedule the reminders once more.
    GameMain::singleton()->OnClear.RemoveAll(game_wrapper::GameWrapperClientLogic::singleton().get());
}

TEST_F(LogicTest, AReminderWithoutItsRefreshPointIsLeftOut) {
    // Value 2045 holds the id of the refresh point that the evening reminder looks up, and 404 has
    // no row. The noon reminder has its own point and is still registered.
    SetValues({{2045, "404"}});
    EnterGame();
    Logic()->RegisterPushMessage();
    log.ExpectError("refresh Item is null,id:404");
    log.TakeErrors(); // the table's own line
    EXPECT_TRUE(log.Saw("推送城市漫步zhong午恢复"));
    GameMain::singleton()->OnClear.RemoveAll(game_wrapper::GameWrapperClientLogic::singleton().get());
}

} // namespace
} // namespace game::city_walk
