#include "base/GuidSource.h"
#include "engine/device/Preferences.h"
#include "records/login/DevicesData.h"
#include "records/push/Remote.h"
#include "shell/platform/PlatformClientPlugin.h"
#include "shell/platform/ZoneMgr.h"
#include "shell/platform/analytics/EngineLogMgr.h"
#include "shell/platform/device/DeviceInfo.h"
#include "shell/platform/device/Performance.h"
#include "shell/platform/device/SystemUtil.h"
#include "shell/player/Player.h"
#include "shell/push/IPushClientLogic.h"
#include "shell/services/StatisticsMgr.h"
#include "tests/shell/platform/ChannelTest.h"
#include "ui/screen/UIAdaptiveMgr.h"

namespace game {
namespace {

using PlatformTest = ChannelTest;

TEST_F(PlatformTest, AnswersFromTheChannelsRows) {
    StartClient();
    EXPECT_EQ(ZoneMgr::singleton()->CurZone->systemOpenTime.year(), 2020);
    EXPECT_TRUE(PlatformClientPlugin::HasLogic(Sorvel, PlatformLogicEnum::VoiceChatEnable));
    EXPECT_FALSE(PlatformClientPlugin::HasLogic(Tolvane, PlatformLogicEnum::VoiceChatEnable));
    Ref<PlatformLogic> logic = New<PlatformLogic>();
    EXPECT_FALSE(PlatformClientPlugin::TryGetLogic(Tolvane, PlatformLogicEnum::VoiceChatEnable, logic));
    EXPECT_FALSE(logic) << "cleared when there is none";
    EXPECT_TRUE(PlatformClientPlugin::TryGetLogic(Sorvel, PlatformLogicEnum::VoiceChatEnable, logic));
    ASSERT_TRUE(logic);
    EXPECT_EQ(logic->logicType, PlatformLogicEnum::VoiceChatEnable);
    EXPECT_EQ(PlatformClientPlugin::GetPlatShopResID(Pc), 1);
    EXPECT_EQ(PlatformClientPlugin::GetPlatShopResID(77), 0);
    log.ExpectError("PlatformPublicPlugin Platform 77 is null");
}

TEST_F(PlatformTest, AChannelWithoutARowOrAModuleHasNoSdk) {
    StartClient();
    const Ref<PlatformMgrClient> platforms = PlatformMgrClient::singleton();
    int announced = 0;
    platforms->onInitCallback.Add(login, [&] { ++announced; });
    platforms->Create(77);
    log.ExpectError("TableMgr-platform item 77 is null");
    EXPECT_EQ(announced, 0);

    TableMgr::singleton()->platform->GetItemByID(Pc)->plat_type = static_cast<int>(PlatformType::Brisca);
    platforms->Create(Pc);
    log.ExpectError("GetLogin==null type=1");
    log.ExpectError("not find platform with type 1");
    EXPECT_EQ(announced, 1);
    EXPECT_FALSE(FindSdk());
    Receive("LoginCallBack", "{}"); // ignored
}

TEST_F(PlatformTest, TheDesktopGetsByWithoutANativeSide) {
    EnterGame();
    engine.SetPaused(true);
    engine.SetPaused(false);
    const Ref<DevicesData> device = DeviceInfo::GetDevice();
    EXPECT_EQ(device->resolution, "1280*720");
    EXPECT_EQ(device->cusdevice, DeviceInfo::GetEquipmentId());
    EXPECT_TRUE(device->gaID.IsNull());
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    EXPECT_EQ(AndroidPerformance::GetMemorySize(), 0u);
    log.ExpectError("GetAndroidClass name=");
}

TEST_F(PlatformTest, TheCustomDeviceIdIsDrawnFromTheDeviceOnce) {
    StartClient();
    Preferences::Current().Remove(DeviceInfo::EQUIPMENT_ID);
    Guid::NewGuid(); // the thread's generator, which asks the device nothing more
    const int64_t start = GuidSource::DeviceDrawsOnThisThread();
    const std::string id = DeviceInfo::GetEquipmentId();
    EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread() - start, 4);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(DeviceInfo::GetEquipmentId(), id);
    EXPECT_EQ(GuidSource::DeviceDrawsOnThisThread() - start, 4);
}

// Where the native side reports a cut-out at the top of the screen, panels give up room on its side as the screen
// turns; without a native side the question fails quietly (above) and panels keep their design.
TEST_F(PlatformTest, PanelsKeepClearOfATopCutOutThatTheNativeSideReports) {
    host->results.Set("GetHasTop", true);
    host->results.Set("GetMemeorySize", int64_t{0}); // the memory probe's, from the start too
    NativeBridge::Get().host = host;
    StartClient();
    EXPECT_THAT(host->TakeCalls(), testing::Contains("Tools.GetHasTop(currentActivity)"));
    const Ref<Node> panel =
        Build("<Node><Canvas/><Node name='Panel' anchors='fill'><AdaptiveGameObject/></Node></Node>")
            ->FindBelow("Panel");
    Step();
    EXPECT_EQ(panel->anchoredPosition().x, 50) << "an unknown turn counts as landscape left";
    EXPECT_EQ(panel->size().x, 1230);
    host->orientation = 4;
    Step();
    EXPECT_EQ(panel->anchoredPosition().x, 0);
    EXPECT_EQ(panel->size().x, 1230);
}

TEST_F(PlatformTest, DrivesTheDevicesServices) {
    StartOn(Pc);
    EnterGame();
    host->results = {{"GetMemeorySize", int64_t{3}}, {"currentTimeMillis", int64_t{5}}, {"myPid", 42}};
    EXPECT_EQ(AndroidPerformance::GetMemorySize(), 3072u);
    host->TakeCalls();

    host->failing = {"clearLocalNotifications"};
    engine.SetPaused(true);
    EXPECT_THAT(host->TakeCalls(), ElementsAre("Notifier.clearLocalNotifications(currentActivity)",
                                               "Notifier.cancelAllLocalNotifications(currentActivity)"));

    SystemUtil::reboot_app();
    log.ExpectError("alarm_manager set time 1005");
    EXPECT_THAT(host->TakeCalls(),
                ElementsAre("currentActivity.getPackageManager()",
                            "getPackageManager.getLaunchIntentForPackage(our.game)",
                            "getLaunchIntentForPackage.setFlags(335577088)",
                            "PendingIntent.getActivity(currentActivity,0,getLaunchIntentForPackage,134217728)",
                            "currentActivity.getSystemService(alarm)", "System.currentTimeMillis()",
                            "getSystemService.set(1,1005,getActivity)", "currentActivity.finish()", "Process.myPid()",
                            "Process.killProcess(42)"));
}

TEST_F(PlatformTest, AChannelWithoutSystemPushShowsTheServersMessagesItself) {
    struct OwnPush final : PlatformSDK, ISDKPush {
        std::string PreFixStr() const override { return {}; }
        void Init() override {}
        void PushMessage(const std::string& title, const std::string&, DateTime, int64_t) override { seen.Add(title); }
        void PushMessage(const std::string&, const std::string&, int64_t, int64_t) override {}
        void Clear() override { seen.Add("cleared"); }
        bool UseSystemPush() const override { return false; }
        bool UpdatePushTokenToServer() const override { return false; }
        void SetTopic(const std::string&) override {}
        void GetDeviceToken() override { GetPushTokenCallBack.Raise("token"); }

        List<std::string> seen;
    };
    StartClient();
    PlatformTemplateMgr::singleton()->RegTemplate(0, {.platType = []() -> Ref<PlatformSDK> { return New<OwnPush>(); }});
    PlatformMgrClient::singleton()->Create(Pc);
    EnterGame();

    gate.Push(push::IPushClient::PushMessage, "News", "text", clock.LocalNow());
    Settle();
    EXPECT_THAT(FindSdk<OwnPush>()->seen, ElementsAre("cleared", "News"));
    EXPECT_EQ(gate.CountOf(push::IPushServer::UpdatePushToken), 0);
    EXPECT_EQ(GetPlayerLogic<push::IPushClientLogic>()->GetPushMessage(5)->parameter, 24);
}

TEST_F(PlatformTest, EventsReachTheAnalyticsSinkAndItsFailuresStopThere) {
    struct Recorder final : AnalyticsSink {
        void SendRichEvent(const std::string& name, const AnalyticsValues& values) override {
            if (name == "refused")
                throw Error("offline");
            last = values;
        }
        void SendCustomEvent(const std::string& name, const AnalyticsValues& values) override {
            SendRichEvent(name, values);
        }
        AnalyticsValues last;
    };
    const auto sink = New<Recorder>();
    Analytics::Get().sink = sink;
    StartClient();

    const auto order = New<OrderParamBaseInfo>();
    order->payMoney = 6;
    order->currencyType = "EUR";
    StatisticsMgr::singleton()->AddStatistics("af_purchase", List<Value>{order});
    EXPECT_THAT(sink->last, ElementsAre(Pair("af_content_id", ""), Pair("af_content_type", ""), Pair("af_revenue", "6"),
                                        Pair("af_currency", "EUR")));
    StatisticsMgr::singleton()->AddStatistics("level_up", List<Value>{order});
    EXPECT_TRUE(sink->last.IsEmpty());
    EngineLogMgr::singleton()->WriteLog("login", {{"systype", "other"}});
    EXPECT_THAT(sink->last, ElementsAre(Pair("systype", "android")));

    StatisticsMgr::singleton()->AddStatistics("refused", AnalyticsValues{{"a", "1"}});
    log.ExpectError("refused a:1,");
    EngineLogMgr::singleton()->WriteLog("refused");
    log.ExpectError("EngineLogMgr WriteLog ex=");
}

} // namespace
} // namespace game
