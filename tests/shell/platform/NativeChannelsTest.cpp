/*
 * Drives the client on its store channels with native messages and checks, call by call, what it
 * asks of each SDK in return. A test starts on a channel, sends the answers for login, push,
 * products or payment, and compares the recorded calls in their exact order. Taking the calls also
 * clears them, so a test first discards those of an earlier stage. Errors that the client should
 * log are declared right after the step that causes them, and the login and push tests also check
 * that tokens stay out of the log.
 */
#include "framework/log/LogQuote.h"
#include "records/login/DevicesData.h"
#include "records/login/LoginData.h"
#include "records/platform/Remote.h"
#include "records/push/Remote.h"
#include "shell/channels/sorvel/PlatformSorvelClientLogic.h"
#include "shell/payment/IPayClientLogic.h"
#include "shell/platform/device/DeviceInfo.h"
#include "shell/push/PushMgrClient.h"
#include "ui/loading/CommMaskUIMgr.h"

#include "standin/money/MoneyAnswers.h"
#include "tests/shell/platform/ChannelTest.h"

namespace game {
namespace {

using TolvaneTest = ChannelTest;

TEST_F(TolvaneTest, InitialisesOnceAndLogsInWithTheTokenAndTwoIds) {
    StartOn(Tolvane);
    PlatformMgrClient::singleton()->Inti(false);
    Receive("InitCallBack");
    // The list is exact, so a second initialisation or a login ahead of it would fail. The
    // argument of InitSdk is the object that the call before it returned.
    EXPECT_THAT(host->TakeCalls(),
                ElementsAre("TolvaneSDKMain.GetInstance()", "LoginSDKMainMgr.InitSdk(GetInstance)",
                            "LoginSDKMainMgr.onCreate(currentActivity,null)",
                            "LoginSDKMainMgr.onStart(currentActivity)", "LoginSDKMainMgr.onResume(currentActivity)",
                            "LoginSDKMainMgr.Init(currentActivity)", "LoginSDKMainMgr.GetSdk()",
                            "GetSdk.Login(currentActivity)"));

    // Empty text, the word null, an object without a token, JSON cut short, and a token under the
    // wrong key. Each must log the same error and log nobody in. The last two carry the token
    // text, so the log check further down covers the error path too.
    for (const char* bad : {"", "null", R"({"gameId":7})", R"({"billingToken":"s3cret",)", R"({"gameId":"s3cret"})"}) {
        Receive("LoginCallBack", bad);
        log.ExpectError("TolvaneLogin DeSerialize error LoginCallBack");
    }
    EXPECT_EQ(logins, 0);

    Receive("LoginCallBack", R"({"gameId":7,"channelId":12,"billingToken":"s3cret"})");
    EXPECT_EQ(logins, 1);
    // The numbers arrive as text, billingToken is passed on as "token", and the account stays
    // empty because the message has none.
    EXPECT_THAT(LoginModel()->loginParams, ElementsAre(Pair("gameId", "7"), Pair("channelId", "12"),
                                                       Pair("token", "s3cret"), Pair("account", "")));
    EXPECT_FALSE(log.Saw("s3cret"));
    // The channel's prefix is cut off up to the double @. A name with a single @, as in the next
    // line, is left whole.
    EXPECT_EQ(FindSdk()->GetOriginalAccount("Tolvane@@ann"), "ann");
    EXPECT_EQ(FindSdk()->GetOriginalAccount("de@ann"), "de@ann");

    LoginModel()->ChangeAccount();
    EXPECT_THAT(host->TakeCalls(), ElementsAre("GetSdk.Logout(currentActivity)", "GetSdk.Login(currentActivity)"));

    // Without a scripted result the host would answer with a named object, where this call needs a
    // number. StartOn avoids the question by installing the host late, but a relogin starts with
    // it already in place.
    host->results.Set("GetMemeorySize", int64_t{1}); // a start with a native side asks it
    Relogin();
    host->TakeCalls();
    PlatformMgrClient::singleton()->Inti(false);
    // The SDK is still initialised from the first start, so the second one goes straight to the
    // login, without the set-up calls and without waiting for InitCallBack.
    EXPECT_THAT(host->TakeCalls(), ElementsAre("LoginSDKMainMgr.GetSdk()", "GetSdk.Login(currentActivity)"));
}

TEST_F(TolvaneTest, HasNeitherStoreNorPush) {
    StartOn(Tolvane);
    EnterGame();
    // Fails the test if it is ever called, so the "true" received below must have no effect on
    // this channel.
    PayModel()->PayCallBack.Add(login, [] { FAIL(); });
    GetPlayerLogic<pay::IPayClientLogic>()->ClickShopItem(gems, OrderId);
    push::PushMgrClient::singleton()->AddPushMessage("title", "text", 60);
    Receive("PayCallBack", "true");
    EXPECT_THAT(host->TakeCalls(), IsEmpty());
    // The game server is still asked for the topics, although nothing reaches the native side.
    EXPECT_EQ(gate.CountOf(push::IPushServer::AskPushTopic), 1);
}

class SorvelTest : public ChannelTest {
protected:
    // The login answer goes in before EnterGame because it carries the server list. Its id 1 and
    // name Dawn come back later in the role, topic and payment calls.
    void EnterOn(int channel) {
        StartOn(channel);
        const auto answer = New<LoginData_V1>();
        answer->servers.Add(New<LoginServerInfo>())->app_id = 1;
        answer->servers[0]->sName = "Dawn";
        LoginModel()->OnGameLogin(answer);
        EnterGame();
        Settle();
    }
};

TEST_F(SorvelTest, LogsInAndQuitsWithOneRelogin) {
    StartOn(Sorvel);
    // Valid JSON, but a list and not an object, so it must be refused like broken text.
    Receive("LoginCallBack", R"(["s3cret"])");
    log.ExpectError("SorvelLogin DeSerialize error LoginCallBack");
    EXPECT_EQ(logins, 0);
    Receive("LoginCallBack", R"({"userId":"u1","token":"s3cret"})");
    EXPECT_EQ(logins, 1);
    // The userId of the message becomes the account.
    EXPECT_THAT(LoginModel()->loginParams, ElementsAre(Pair("token", "s3cret"), Pair("account", "u1")));
    EXPECT_FALSE(log.Saw("s3cret"));

    int relogins = 0;
    GameMain::singleton()->reloginEvent.Add(login, [&] { ++relogins; });
    Receive("QuitCallback");
    EXPECT_EQ(relogins, 1);
}

TEST_F(SorvelTest, DescribesTheDeviceWithItsOwnIds) {
    StartOn(Sorvel);
    host->results = {{"GetGaID", "ad-id"}, {"GetCurrChannel", "8"}};
    // One refused call must not spoil the rest: the sub-channel stays empty, while the other
    // fields are still filled in.
    host->failing = {"GetSubChannel"};
    const Ref<DevicesData> device = DeviceInfo::GetDevice();
    log.ExpectError("GameMain GetSubChannel e=");
    EXPECT_EQ(device->gaID, "ad-id");
    EXPECT_EQ(device->channelid, "8");
    EXPECT_EQ(device->subchannelid, "");
    // Follows from the host, which reports that it is on mobile data.
    EXPECT_EQ(device->network, "4G");
}

TEST_F(SorvelTest, RegistersTheRoleAndThePushToken) {
    EnterOn(Sorvel);
    // The pay shop asks the store for its products' prices as it loads.
    EXPECT_THAT(host->TakeCalls(), ElementsAre("LoginSDKMainMgr.GetSdk()", "GetSdk.GetRemotePushToken()",
                                               "GetSdk.FetchProducts(currentActivity,{\"productList\":"
                                               "[\"com.game.diamond60\",\"com.game.diamond300\"]})",
                                               "ServerRoleInfo.getServerRoleInfo(111,Traveller,1,Dawn,30)",
                                               "GetSdk.AddServerDistrictRole(currentActivity,getServerRoleInfo)",
                                               "GetSdk.SetTopic(everyone)", "GetSdk.SetTopic(server_1)"));

    gate.On(push::IPushServer::AskPushTopic, [] {}); // answered without a list
    Receive("GetPushToken", "s3cret");
    Receive("GetPushToken", "s3cret");
    // The same token came twice but goes to the server once. The topics are asked for all the
    // same, three times in all counting the entry.
    EXPECT_THAT(gate.CallsOf(push::IPushServer::UpdatePushToken), ElementsAre(std::tuple("s3cret")));
    EXPECT_EQ(gate.CountOf(push::IPushServer::AskPushTopic), 3);
    EXPECT_FALSE(log.Saw("s3cret"));

    // A topic is the server's text: the lines that name it cut it.
    gate.Answer(push::IPushServer::AskPushTopic, {std::string(100'000, 't')});
    Receive("GetPushToken", "an0ther");
    Settle();
    EXPECT_TRUE(log.Saw("settopic:ttt") && log.Saw("SetTopic:ttt") && log.Saw("ttt...ttt"));
    // The middle is cut out of the quoted topic, so no line holds LogQuoteBytes letters in a row,
    // although the topic has 100,000.
    EXPECT_FALSE(log.Saw(std::string(LogQuoteBytes, 't')));
    host->TakeCalls();

    // The system shows the server's messages; the game's own reminders still go through.
    gate.Push(push::IPushClient::PushMessage, "News", "text", clock.LocalNow());
    Settle();
    push::PushMgrClient::singleton()->AddPushMessage("Back", "text", 90);
    EXPECT_TRUE(push::PushMgrClient::singleton()->ClearAllPushMessage());
    // The pushed "News" leaves no call of its own. Only the local reminder, with its delay of 90,
    // and the clearing reach the SDK.
    EXPECT_THAT(host->TakeCalls(),
                ElementsAre("GetSdk.AddLocalPushMessage(Back,text,90,0)", "GetSdk.ClearLocalPush()"));
}

TEST_F(SorvelTest, FetchesProductsInBatchesAndGetsPastABadAnswer) {
    StartOn(Sorvel);
    List<std::string> ids;
    // More ids than one request carries, so the fetch has to go on after an answer. The last batch
    // holds just the two left over, 20 and 21.
    for (int i = 0; i < 22; ++i)
        ids.Add(ToText(i));
    const Task<List<ThirdProduct>> fetch = PayModel()->FetchProducts(ids);
    Receive("FetchProductsCallBack", R"({"z":{"productId":"1"},"a":{"productId":"0","priceAmount":"0.99"}})");
    host->TakeCalls();
    // An unreadable answer is logged and adds no products, but the fetch does not stop: the
    // request for the last two ids follows it.
    Receive("FetchProductsCallBack", "nonsense");
    log.ExpectError("DeserializeObject==null,param=nonsense");
    EXPECT_THAT(host->TakeCalls(), ElementsAre(R"(GetSdk.FetchProducts(currentActivity,{"productList":["20","21"]}))"));
    Receive("FetchProductsCallBack", R"({"x":{"productId":"21"}})");
    // The fetch is complete by now, so this late answer must change nothing in the result.
    Receive("FetchProductsCallBack", "nobody asked");

    const auto id = [](const char* text) { return testing::Field(&ThirdProduct::productId, text); };
    // Products keep the order in which the answers list them: 1 before 0, sorted neither by the
    // keys "z" and "a" nor by id.
    EXPECT_THAT(fetch.Result(), ElementsAre(id("1"), id("0"), id("21")));
}

TEST_F(SorvelTest, BuysThroughTheStore) {
    EnterOn(Sorvel);
    using enum standin::MoneyAnswers::Currency;
    const auto purse = server.Get<standin::MoneyAnswers>();
    // Add takes a difference, so this brings the purse to exactly 200 whatever it held: with 50
    // there, 150 are added. With the 100 of the other currency it makes the 300 in the payment
    // call below.
    purse->Add(SystemYB, 200 - purse->Record(SystemYB)->count);
    purse->Add(RechargeYB, 100 - purse->Record(RechargeYB)->count);
    // Sent before the purchase, because the payment call carries this address.
    gate.Push(platform::IPlatformSorvelClient::SetPayCallBackUrl, "https://pay/");
    Settle();
    host->TakeCalls();
    GetPlayerLogic<pay::IPayClientLogic>()->ClickShopItem(gems, OrderId);
    EXPECT_THAT(host->TakeCalls(),
                ElementsAre("SorvelPayInfo.getPayInfo(1,300,,5.99,gems_60,Gems,Sixty gems,111,30,Traveller,1,Dawn,,"
                            "https://pay/,11111111-2222-4333-8444-555555555555,EUR)",
                            "GetSdk.Pay(currentActivity,getPayInfo)"));

    std::vector<bool> outcomes;
    PayModel()->PayCallBack.Add(login, [&](bool paid) { outcomes.push_back(paid); });
    for (const char* answer : {"True", "1"}) {
        // The mask is opened twice and answered once. It must still close, so the openings are not
        // counted against each other.
        Receive("OpenPayMask");
        Receive("OpenPayMask");
        EXPECT_TRUE(CommMaskUIMgr::singleton()->IsOpen());
        Receive("PayCallBack", answer);
        EXPECT_FALSE(CommMaskUIMgr::singleton()->IsOpen());
    }
    log.ExpectError("SdkCallBack param=1");
    // The order is the test's own, of no shop item, so the shop cannot end a trade for it.
    log.ExpectError("EndTrade item guid is Empty");
    // "True" means paid. "1" is not understood and is logged, yet it still reports a failed
    // payment, so a listener is not left waiting.
    EXPECT_THAT(outcomes, ElementsAre(true, false));

    Receive("OpenPayMask"); // and the store never answers
    // Without an answer the mask has to go away by itself within this time, or the player would be
    // stuck behind it.
    Skip(61);
    EXPECT_FALSE(CommMaskUIMgr::singleton()->IsOpen());
}

TEST_F(SorvelTest, TheOfficialStoreGetsTheShortFormAndAFailureIsOnlyLogged) {
    EnterOn(SorvelOfficial);
    host->TakeCalls();
    host->failing = {"getOfficePayInfo"};
    PayModel()->BuyProduct(OrderId, gems);
    log.ExpectError("call SorvelPayInfo.getOfficePayInfo(TWD,Traveller,Dawn,111,1) error:");
    log.ExpectError("SorvelPay BuyProduct payInfo==null");
    // The one call is the refused getOfficePayInfo, which the host writes down before it throws.
    // With no payment info to hand over, Pay is not called.
    EXPECT_EQ(host->TakeCalls().size(), 1u);
}

} // namespace
} // namespace game
