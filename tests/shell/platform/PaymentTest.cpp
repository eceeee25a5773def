#include "base/File.h"
#include "engine/device/Device.h"
#include "engine/device/Preferences.h"
#include "records/pay/Remote.h"
#include "shell/payment/EncryptHelper.h"
#include "shell/payment/OrderSaveMgr.h"
#include "shell/payment/PayClientLogic.h"
#include "standin/payment/PayAnswers.h"
#include "tests/shell/platform/ChannelTest.h"
#include "tests/shell/support/SampleTables.h"

namespace game::pay {
namespace {

using platform::EOrderStatus;

class PaymentTest : public ChannelTest {
protected:
    Ref<OrderParamBaseInfo> Order(Guid id, EOrderStatus status = EOrderStatus::None) {
        const auto order = New<OrderParamBaseInfo>();
        order->orderId = id;
        order->plyid = server.player->baseInfo->guid;
        order->status = status;
        return order;
    }

    static Ref<IPayClientLogic> Logic() { return GetPlayerLogic<IPayClientLogic>(); }
    static List<Guid> Stored() { return OrderSaveMgr::singleton()->AllOrder().Keys(); }
    static std::string StoredText() { return Preferences::Current().GetString(OrderSaveMgr::PreferenceKey); }
    /// The desktop store's delay before it sends an order on, as the game's own default has it, whatever the sample
    /// table says.
    void DelayOrdersByFiveMinutes() { SetTable("value", SampleWith("value", {{3403, {{"value", "300"}}}})); }
};

TEST_F(PaymentTest, APcPurchaseReachesThePayServiceAfterItsDelay) {
    DelayOrdersByFiveMinutes();
    EnterGame();
    std::vector<std::string> events;
    Logic()->EClickShopItem.Add(login, [&] { events.push_back("click"); });
    PayModel()->PayCallBack.Add(login, [&](bool paid) { events.push_back(paid ? "paid" : "failed"); });
    Logic()->EPaySuc.Add(login, [&] { events.push_back("delivered"); });

    Logic()->ClickShopItem(gems, OrderId);
    Skip(299);
    EXPECT_THAT(events, ElementsAre("click", "paid"));
    Skip(2);
    EXPECT_THAT(events, ElementsAre("click", "paid", "delivered"));

    const auto [order] = gate.CallsOf(IPayService::PayVerify).First();
    EXPECT_TRUE(Is<platform::OrderParamPCInfo>(order));
    EXPECT_EQ(order->GetJsonSerializeStr(),
              R"({"orderId":"11111111-2222-4333-8444-555555555555","productId":7,"platId":0,)"
              R"("plyid":"00000001-0000-4000-8000-000000000001","account":"traveller","appid":1,"status":0,)"
              R"("shopId":"99999999-2222-4333-8444-555555555555","payMoney":5.99,"thirdOrderId":null,)"
              R"("currencyType":null,"otherInfo":null,"thirdProductId":null,"shopTempId":0})");
    const auto isVerify = [](const auto& received) { return received.call->Is(IPayService::PayVerify); };
    EXPECT_EQ(gate.calls.Find(isVerify).appId, standin::PayAnswers::ServiceAppId);
    // The order is the test's own, of no pay-shop row, so the pay shop has nothing to deliver.
    log.ExpectError("PaySuccessCabllback shopTemp==null");
}

TEST_F(PaymentTest, AnOrderSentAgainAfterItWasSettledPaysOnceAndLeavesTheStore) {
    EnterGame();
    int paid = 0;
    server.Get<standin::PayAnswers>()->onPaid.Add(login, [&] { ++paid; });
    int delivered = 0;
    Logic()->EPaySuc.Add(login, [&] { ++delivered; });
    const auto pay = As<PayClientLogic>(Logic());
    GameMain::singleton()->sdkCallBack.PayCallBack(Order(OrderId));
    Await(pay->HandleOrder(Order(OrderId)));
    Settle();
    EXPECT_TRUE(Stored().IsEmpty());
    // Its answer was lost: the order is stored again and sent again.
    GameMain::singleton()->sdkCallBack.PayCallBack(Order(OrderId));
    Await(pay->HandleOrder(Order(OrderId)));
    Settle();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(delivered, 1);
    EXPECT_THAT(Stored(), ElementsAre(OrderId));
    Skip(60);
    EXPECT_TRUE(Stored().IsEmpty());
    log.ExpectError("PaySuccessCabllback shopTemp==null");
}

TEST_F(PaymentTest, AClosedStoreSaysWhy) {
    server.Get<standin::PayAnswers>()->isOpen = false;
    EnterGame();
    Logic()->EClickShopItem.Add(login, [] { FAIL(); });
    EXPECT_FALSE(Logic()->IsOpenPay());
    Logic()->ClickShopItem(gems, OrderId);
    Step();
    EXPECT_THAT(Tips(), ElementsAre("The store is closed for now."));
}

TEST_F(PaymentTest, AStoredOrderSurvivesARestartAndIsSentUntilItIsSettled) {
    const Ref<OrderParamBaseInfo> foreign = Order(Guid::NewGuid());
    foreign->plyid = Guid::NewGuid();
    DelayOrdersByFiveMinutes();
    EnterGame();
    GameMain::singleton()->sdkCallBack.PayCallBack(Order(OrderId));
    GameMain::singleton()->sdkCallBack.PayCallBack(foreign);
    const auto holdsTheText = [](const std::string& file) {
        return Contains(File::ReadText(Device::Current().dataFolder() + "/" + file), StoredText());
    };
    EXPECT_TRUE(Directory::Files(Device::Current().dataFolder()).Exists(holdsTheText));

    Relogin();
    EnterGame();
    EXPECT_THAT(Stored(), ElementsAre(OrderId, foreign->orderId));

    gate.Answer(IPayService::PayVerify, true);
    Logic()->ClickShopItem(gems, Guid::NewGuid()); // only a purchase installs the way to the pay service
    gate.Push(IPayClient::HandleOrderCallBack, Order(OrderId, EOrderStatus::WaitVerify));
    Settle();
    Skip(60);
    ASSERT_EQ(gate.CountOf(IPayService::PayVerify), 1);
    EXPECT_EQ(std::get<0>(gate.CallsOf(IPayService::PayVerify)[0])->orderId, OrderId);

    gate.Push(IPayClient::HandleOrderCallBack, Order(OrderId, EOrderStatus::Finish));
    Settle();
    EXPECT_EQ(Stored().Count(), 2);
    Skip(60);
    EXPECT_THAT(Stored(), ElementsAre(foreign->orderId));

    Logic()->EPaySuc.Add(login, [] { EXPECT_EQ(Stored().Count(), 1); });
    gate.Push(IPayClient::BuySuc, foreign);
    Settle();
    EXPECT_TRUE(Stored().IsEmpty());
    EXPECT_FALSE(log.Saw(config().orderStoreKey));
    log.ExpectError("PaySuccessCabllback shopTemp==null");
}

TEST_F(PaymentTest, TheStoredTextKeepsItsLayers) {
    StartClient();
    const auto order = New<OrderParamBaseInfo>();
    order->orderId = OrderId;
    order->productId = 7;
    order->account = "";
    New<OrderSaveMgr>()->Save(order);

    const std::string id = "12 09 1111111122223343 11 8444555555555555";
    const std::string inner = ToBase64(FromHex("0a2e 0a" + id + "1218 0a" + id + "1007 2a00"));
    EXPECT_EQ(StoredText(), EncryptHelper::AESEncrypt(inner));
    EXPECT_EQ(EncryptHelper::AESEncrypt("order", "0123456789abcdef"),
              "W3z0CBoAgOciZ6EH/0HdTQ=="); // from the openssl command

    OrderSaveMgr::singleton()->Delete(OrderId);
    EXPECT_EQ(StoredText().size(), 24u);
}

TEST_F(PaymentTest, WhatCannotBeReadCountsAsNoOrdersAndWithoutAKeyNothingIsWritten) {
    StartClient();
    const std::pair<std::string, bool /*logged*/> cases[] = {
        {"not base64!", false},
        {EncryptHelper::AESEncrypt("AAAA", "another-16-b-key"), false},
        {EncryptHelper::AESEncrypt("not base64!"), true},
        {EncryptHelper::AESEncrypt(ToBase64(FromHex("0a7f"))), true},
    };
    for (const auto& [text, logged] : cases) {
        Preferences::Current().SetString(OrderSaveMgr::PreferenceKey, text);
        const Ref<OrderSaveMgr> store = New<OrderSaveMgr>();
        EXPECT_TRUE(Stored().IsEmpty());
        EXPECT_EQ(log.TakeErrors().size(), logged) << text;
        EXPECT_EQ(StoredText(), text);
        store->ClearSingleton();
    }

    Preferences::Current().SetString(OrderSaveMgr::PreferenceKey, "as it was");
    config().orderStoreKey = "s3cret";
    New<OrderSaveMgr>()->Save(Order(OrderId));
    log.ExpectError("SerializerHelp GetSerializerStr");
    EXPECT_EQ(StoredText(), "as it was");
    EXPECT_FALSE(log.Saw("s3cret"));
}

} // namespace
} // namespace game::pay
