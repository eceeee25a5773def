/*
 * Checks privileges that run for a limited time: the bonuses they add, the uses that limit some of
 * them, the hub's panel that lists them and the shop that sells them. The logic tests push records
 * through the gate, settle and then question the client's logic; the window tests tap from the hub
 * through the shop to the purchase. A privilege ends at its OverSecond on the game's clock, so
 * lengths are given as seconds from now. The sample tables know two privileges, 1 and 2, and any
 * other id stands for an unknown one.
 */
#include "economy/privilege/PrivilegeClientLogic.h"
#include "economy/privilege/Tables.h"
#include "framework/time/TimeMgr.h"
#include "records/privilege/Remote.h"
#include "tests/economy/shop/ShopTest.h"
#include "tests/shell/support/Ledger.h"
#include "ui/windows/UIMgr.h"

namespace game::privilege {
namespace {

using shop::ElementsAre;

// The shop's number for the goods that grant privilege 1; the two numberings are separate.
constexpr int WritGoods = 502;

class PrivilegeTest : public shop::ShopTest {
protected:
    static Ref<PrivilegeClientLogic> privileges() { return PrivilegeClientLogic::singleton(); }
    // Follows the game's clock, so moving that clock with SetClock moves the end of every grant
    // measured from here.
    static int Now() { return TimeMgr::singleton()->totalSecond(); }

    // Pushes the privilege as the server would, ending the given seconds from now. A second grant
    // of the same id replaces the end and does not add to it, which the test of the time left
    // relies on.
    Ref<PrivilegeData> Grant(int id, int seconds) {
        const Ref<PrivilegeData> data = New<PrivilegeData>();
        data->id = id;
        data->OverSecond = Now() + seconds;
        gate.Push(IPrivilegeClient::UpdatePrivilege, id, data);
        Settle();
        return data;
    }
};

TEST_F(PrivilegeTest, AStartedPrivilegeAddsItsBonusesUntilItsEnd) {
    EnterGame();
    // Both events write into one list, currencies by their number and a privilege change as -1, so
    // the order between them can be checked as well.
    std::vector<int> notices;
    privileges()->OnMoneyPrivilegeChange.Add(login, [&](money::Currency t) { notices.push_back(ToNumber(t)); });
    privileges()->OnPrivilegeChange.Add(login, [&](const PrivilegeChangeData&) { notices.push_back(-1); });
    Grant(1, 90000);
    EXPECT_EQ(notices, (std::vector<int>{15, 0, -1}));
    // Privilege 1 adds 2 to the base of 3 handed in, giving 5. The logic does not hold the base;
    // the caller supplies it each time.
    const AdditionResultByCount teams = privileges()->GetAdditionCount(PrivilegeEnum::DiXiaChengMaxTeamCount, 3);
    EXPECT_EQ(teams.CountResult, 5);
    EXPECT_EQ(teams.AddtionCount, 2);
    EXPECT_TRUE(teams.IsHaveAddtion);
    EXPECT_FLOAT_EQ(privileges()->GetPrivilegeAddRate(PrivilegeEnum::ShiKongLieXiReward), 0.2f);
    EXPECT_TRUE(privileges()->IsHavePrivilege(1));
    EXPECT_FALSE(privileges()->IsCanSkipBattle());

    // The pushed end only sends notices. What decides is OverSecond, which still lies ahead, so
    // the privilege goes on counting.
    gate.Push(IPrivilegeClient::PrivilegeEnd, 1);
    Settle();
    EXPECT_EQ(notices, (std::vector<int>{15, 0, -1, 15, -1})) << "the end announces only currencies";
    EXPECT_TRUE(privileges()->IsHavePrivilege(1)) << "until its end second";

    // The clock moves by the whole 90000 granted, so the end second itself is already outside the
    // privilege. The count falls back to 3 and the rate to 0, yet the record is kept: the state is
    // Over, not NeverOwn.
    SetClock(clock.LocalNow().AddSeconds(90000));
    Step();
    EXPECT_FALSE(privileges()->IsHavePrivilege(1));
    EXPECT_EQ(privileges()->GetAdditionCount(PrivilegeEnum::DiXiaChengMaxTeamCount, 3).CountResult, 3);
    EXPECT_EQ(privileges()->GetPrivilegeState(1), PrivilegeState::Over);
    EXPECT_FLOAT_EQ(privileges()->GetPrivilegeAddRate(PrivilegeEnum::ShiKongLieXiReward), 0);
}

TEST_F(PrivilegeTest, LimitedBonusesCountTheirUses) {
    EnterGame();
    Grant(2, 3600);
    EXPECT_TRUE(privileges()->IsCanSkipBattle());
    const Ref<RewardSet> rewards = New<RewardSet>();
    rewards->Add({.mainType = eRewardType::Money, .id = 1, .count = 100});
    rewards->Add({.mainType = eRewardType::BackPack, .subType = 6, .id = 1001, .count = 3});
    // Ties a bonus of privilege 2 to an id, under which the additional rewards are then asked for.
    // Of the two rewards only the money gains, half of its 100.
    const Ref<PrivilegePackage> package = New<PrivilegePackage>();
    package->id = Guid::NewGuid();
    package->privilegeEnumID = PrivilegeEnum::AppointmentReward;
    package->UsedPrivileges.Add(privileges()->GetDetailPrivilegeValue(2, ToNumber(PrivilegeEnum::AppointmentReward)));
    gate.Push(IPrivilegeClient::UpdatePrivilegePackage, package);
    Settle();
    const auto added = privileges()->GetAdditionRewards(package->id, rewards);
    ASSERT_TRUE(added);
    EXPECT_TRUE(added->IsHaveAddtion);
    ASSERT_EQ(added->AdditionRewards->Count(), 1) << "fragments get nothing";
    EXPECT_EQ((*added->AdditionRewards)[0].count, 50);
    EXPECT_FALSE(privileges()->GetAdditionRewards(Guid(), rewards)->AdditionRewards);

    // Three uses spend the whole allowance: SumAddCount 3 leaves LeftCount 0, and the bonus stops
    // although the privilege itself still runs.
    gate.Push(IPrivilegeClient::UpdateCumulativeNumber, PrivilegeEnum::AppointmentReward, 3);
    Settle();
    const auto totals = privileges()->GetDetailPrivilegeData(PrivilegeEnum::AppointmentReward);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->SumAddCount, 3);
    EXPECT_EQ(totals->LeftCount, 0);
    EXPECT_FALSE(privileges()->GetAdditionCount(PrivilegeEnum::AppointmentReward, 10).IsHaveAddtion);
    // The argument's type decides: 10.0f gains 5, while the int 10 gains nothing, so dropping the
    // f changes the result.
    EXPECT_EQ(privileges()->GetAdditionCount(PrivilegeEnum::MainLineOnHookReward, 10.0f).AddtionCount, 5.0f)
        << "a total factor of 1.5 adds half";
    EXPECT_EQ(privileges()->GetAdditionCount(PrivilegeEnum::MainLineOnHookReward, 10).AddtionCount, 0)
        << "and nothing to a count";

    gate.Push(IPrivilegeClient::RemovePrivilegePackage, package->id);
    Settle();
    // Once removed, the id gives no result at all and logs an error, unlike the default Guid
    // above, whose result exists but holds no rewards.
    EXPECT_FALSE(privileges()->GetAdditionRewards(package->id, rewards));
    log.ExpectError("not have this running privilege");
}

TEST_F(PrivilegeTest, UnknownPrivilegesAreKeptButNotAnnounced) {
    EnterGame();
    int notices = 0;
    privileges()->OnPrivilegeChange.Add(login, [&](const PrivilegeChangeData&) { ++notices; });
    Grant(99, 60);
    log.ExpectError("not exist this privilege");
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(privileges()->GetPrivilegeState(99), PrivilegeState::Using);
    EXPECT_FALSE(privileges()->GetPrivilegeTableMsg(99));
    EXPECT_EQ(privileges()->GetPrivilegeTableMsg(1)->tip, "Dungeon teams +2/nRift rewards +0.2/n");
    // The list follows the table and not the grants: 99 is held and in use but missing here, while
    // the two known privileges are listed though neither was granted.
    const List<PrivilegeRes> all = privileges()->GetAllPrivilegeRes();
    ASSERT_EQ(all.Count(), 2);
    EXPECT_EQ(all[1].state, PrivilegeState::NeverOwn);
    EXPECT_EQ(all[1].overTime, 0);
}

TEST_F(PrivilegeTest, TheHubsPanelListsRunningPrivilegesFirstAndSellsTheOthers) {
    EnterGame();
    Grant(1, 90000);
    Tap("MainUI/Privileges");
    Settle();
    EXPECT_THAT(TextsOf("privilegeUI/privilgeName"), ElementsAre("Wanderer's Writ", "Traveller's Charter"));
    EXPECT_THAT(TextsOf("privilegeUI/TimeMsg"), ElementsAre("2 days left", "Not owned"));
    // Only the privilege not owned has a button, so the tap below has a single target and leads to
    // the charter.
    EXPECT_THAT(TextsOf("privilegeUI/BuyButtonObj"), ElementsAre("Buy"));
    Screenshot("PrivilegePanel");
    Tap("BuyButtonObj");
    Settle();
    ASSERT_TRUE(IsOpen(shop::ShopUIName));
    EXPECT_EQ(shop::ShopMgr::singleton()->CurrentShopID(), shop::PrivilegeShop);
    ASSERT_TRUE(IsOpen(shop::ItemGridBuyTipName));
    EXPECT_EQ(TextOf("ItemGridBuyTip/duration"), "3");
    EXPECT_FALSE(IsShown("ItemGridBuyTip/leftTimeRoot"));
    EXPECT_FALSE(IsShown("privilegeUI")) << "the panel closes once the shop is open";
    Screenshot("ItemGridBuyTip.Privilege");
    // A privilege reward has no name of its own to put in the question, which reads whole without one.
    Tap("ItemGridBuyTip/btnConfirm");
    Settle();
    ASSERT_TRUE(IsOpen("MoneyCostConfirm"));
    EXPECT_EQ(TextOf("MoneyCostConfirm/m_content"), "Spend 300 Diamonds?\n");
}

TEST_F(PrivilegeTest, APrivilegeBoughtCostsThePriceShownAndRunsForTheLengthShown) {
    EnterGame();
    Ledger ledger(*this);
    Tap("MainUI/Privileges");
    Settle();
    Tap("BuyButtonObj");
    Settle();
    // Price and length are read off the tip before the purchase, so the ledger is held to what the
    // player was shown.
    const Ledger::Changes price =
        Ledger::Price(NodeAt("ItemGridBuyTip/moneyCost/icon"), At<Label>("ItemGridBuyTip/moneyCost/txtCount"));
    const int days = std::stoi(TextOf("ItemGridBuyTip/duration"));
    Tap("ItemGridBuyTip/btnConfirm");
    Tap("MoneyCostConfirm/Confirm");
    Settle();
    StepUntil([] { return IsOpen("RewardUI"); });
    const Ledger::Changes granted = Ledger::Shown("RewardUI/GridTarget");
    // The tip counts days and the ledger seconds: a length of 3 days is booked as 259200.
    EXPECT_EQ(granted, (Ledger::Changes{{"privilege 1", days * 86400}})) << "the writ, first of those not owned";
    ledger.ExpectChanged(price + granted);
    Tap("RewardUI/Close");

    // The writ is sold once.
    const Ref<shop::ShopItem> writ = Kept(WritGoods);
    ASSERT_TRUE(writ);
    // Sent directly, past the windows, with the guid of the item the shop still keeps. The server
    // has to refuse the second sale and charge nothing.
    EXPECT_FALSE(Await(Player::Me()->SendR(shop::IShopServer::BuyShopItem, shop::GuidOf(*writ), 1).task())->result);
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(PrivilegeTest, TheTimeLeftCountsTheDayOrHourUnderWay) {
    EnterGame();
    struct Case {
        int seconds;
        std::string text;
    };
    // The text is the whole days or hours left plus one. 90000 and 86400 both hold one whole day
    // and read 2 days; 86399 holds none, but 23 whole hours, and reads 24 hours; 3599 holds no
    // whole hour and reads 1. At 86400 a single second more would change the text, so it has to be
    // read right after the grant.
    for (const auto& [seconds, text] : {Case{90000, "2 days left"}, Case{86400, "2 days left"},
                                        Case{86399, "24 hours left"}, Case{3599, "1 hours left"}}) {
        Grant(2, seconds);
        logic()->OpenShop(shop::Shop_Enum::privilege, shop::CharterGoods, {});
        Settle();
        EXPECT_EQ(TextOf("ItemGridBuyTip/leftTime"), text) << seconds;
        UIMgr::singleton()->Close(shop::ItemGridBuyTipName);
        UIMgr::singleton()->Close(shop::ShopUIName);
        StepSeconds(1);
    }
}

} // namespace
} // namespace game::privilege
