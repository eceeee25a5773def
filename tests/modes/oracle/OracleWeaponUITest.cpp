/*
 * Plays the goddess's weapon offer through its windows: choosing a weapon, giving it to a hero
 * and, when his hands are full, picking the one he gives up. The run exists twice, in the client's
 * logic and in the server's db, and the helpers change both so that the two ends agree on what is
 * held. Tests act by tapping and then check three things: the calls recorded by the gate, the
 * client's run and the windows left open. Opening takes several frames, so each step waits for its
 * window before it touches it.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/input/Autopilot.h"
#include "heroes/hero/api/IHero.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/main/GoddessUI.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/weapons/OracleHeroWeaponDetail.h"
#include "modes/oracle/ui/weapons/OracleWeaponChoose.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "social/talk/api/Windows.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using standin::OracleAnswers;
using testing::ElementsAre;
using testing::IsEmpty;

/// Answers once the test lets it.
Task<> Later(Task<> release) {
    co_await release;
}

class OracleWeaponUITest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<OracleAnswers> Board() { return server.Get<OracleAnswers>(); }
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }
    Ref<MagicalWeaponData> Weapons() { return Run()->magicalWeapon; }
    // Heroes by their entries in allHeroPros. The tests take the first as the one who acts and the
    // second as another without weapons.
    List<Guid> Heroes() { return Run()->heroProsPercent->allHeroPros.Keys(); }

    /// Enters a run whose goddess offers those weapons, on both ends, and lets her open the offer.
    Ref<GoddessUI> Offer(List<int> weapons, bool free) {
        // The server's run has to be there before the player enters, as entering is what brings it
        // to the client. The offer is then started on the client as well, before the goddess reads
        // it.
        Board()->db->serverFightData = Board()->NewRun(1);
        Board()->db->serverFightData->magicalWeapon->GoddessStart(weapons, free);
        EnterGame();
        Weapons()->GoddessStart(weapons, free);
        const auto goddess = New<GoddessUI>();
        goddess->Start(-1, -1, free);
        StepUntil([] { return IsOpen(OracleWeaponChooseName); });
        Step(10);
        // Returned so that the caller can keep her alive while her windows are up.
        return goddess;
    }
    /// Gives the hero those weapons on both ends.
    void Hold(Guid hero, List<int> weapons) {
        // Needs both runs in place, so call it after Offer. The weapons are added in the order
        // given, which is also the order in which the replacement cards show them.
        for (const int id : weapons) {
            Weapons()->AddWeapon(hero, id);
            Board()->db->serverFightData->magicalWeapon->AddWeapon(hero, id);
        }
    }
    void SetMoney(int coins) {
        Run()->getItemDic.Set(Board()->Money(), coins);
        Board()->db->serverFightData->getItemDic.Set(Board()->Money(), coins);
    }
    template <class T>
    static Ref<T> View(const char* name) {
        return UIMgr::singleton()->FindView<T>(name);
    }
    /// Taps the head of that hero in the window.
    void TapHero(const char* window, Guid hero) {
        const Ref<Node> root = UIMgr::singleton()->Find(window)->view()->node();
        Ref<OracleHeroHeadItem> found;
        // hasHero comes first because a head may stand for no hero, and only then is its hero
        // read.
        for (const Ref<OracleHeroHeadItem>& head : root->GetAllBelow<OracleHeroHeadItem>())
            if (head->hasHero() && head->hero->guid() == hero)
                found = head;
        // An assertion in a helper leaves only the helper. The test that called it goes on,
        // already marked as failed, and usually shows further failures that stem from this one.
        ASSERT_TRUE(found);
        const auto point = autopilot::TapPoint(found->headRoot);
        ASSERT_TRUE(point);
        TapAt(*point);
        Step(10);
    }
    // The index counts the cards in the order of the window's tree, from 0, and control names the
    // button within the card.
    void TapCard(const char* window, int index, const char* control) {
        const Ref<Node> root = UIMgr::singleton()->Find(window)->view()->node();
        const List<Ref<OracleWeaponChooseItem>> cards = root->GetAllBelow<OracleWeaponChooseItem>();
        ASSERT_GT(cards.Count(), index);
        const Ref<Node> button = cards[index]->node()->FindBelow(control);
        ASSERT_TRUE(button);
        // Taps wait while a call is under way.
        StepUntil([&] { return autopilot::TapPoint(button).has_value(); });
        // Taken again after the wait, since the point is optional and the one found inside the
        // wait was not kept.
        const auto point = autopilot::TapPoint(button);
        ASSERT_TRUE(point);
        TapAt(*point);
        Step(10);
    }
};

TEST_F(OracleWeaponUITest, AFreeWeaponGoesToAHeroWithoutWeaponsAndEndsTheGoddess) {
    const Ref<GoddessUI> goddess = Offer({4, 5, 6}, true);
    Screenshot("OracleWeaponChooseFree");
    EXPECT_EQ(TextsOf("OracleWeaponChooseItem/name"),
              (std::vector<std::string>{"Stone Axe", "Oak Shield", "Moon Orb"}));
    // A free offer shows its own heading and hides the costs; the paid one is told apart by the
    // same two nodes.
    EXPECT_TRUE(IsShown("OracleWeaponChoose/free"));
    EXPECT_FALSE(IsShown("OracleWeaponChoose/paid"));
    EXPECT_FALSE(IsShown("OracleWeaponChooseItem/cost"));

    const Guid hero = Heroes()[0];
    // The first card is weapon 4. Choosing it sends nothing yet: the call goes out once a hero is
    // tapped.
    TapCard(OracleWeaponChooseName, 0, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    Screenshot("OracleWeaponUse");
    TapHero(OracleWeaponUseName, hero);
    Settle();
    // The third number is the weapon given up, and -1 stands for none, as this hero held nothing.
    EXPECT_EQ(gate.CallsOf(IOracleServer::ChallengeBossChooseWeapon),
              (List<std::tuple<Guid, int, int>>{{hero, 4, -1}}));
    EXPECT_THAT(Tips(), ElementsAre("The weapon was given."));
    EXPECT_FALSE(IsOpen(OracleWeaponUseName));
    EXPECT_FALSE(IsOpen(OracleWeaponChooseName)); // the goddess closes a free offer
    EXPECT_THAT(Weapons()->magicalWeaponDic[hero], ElementsAre(4));
    EXPECT_FALSE(Weapons()->isFree); // the paid offer follows
}

TEST_F(OracleWeaponUITest, TheBoardOpensAFreeOfferWithItsTalkAndThePaidOfferFollowsWithTheAnswersWeapons) {
    Board()->db->serverFightData = Board()->NewRun(1);
    Board()->db->serverFightData->magicalWeapon->GoddessStart({4, 5, 6}, true);
    // This answer carries the weapons of the next offer, so 2 and 3 must turn up in the paid one.
    gate.On(IOracleServer::ChallengeBossChooseWeapon, [](Guid, int, int) { return List<int>{2, 3}; });
    // Unlike in Offer, only the server's run gets the offer here, and the board itself has to
    // notice it and open the windows.
    EnterGame();
    Logic()->EnterOracle(true);
    // Waits for a talk with exactly this text, skips it and waits for the offer. IsShown is asked
    // first so that the text is read only when the talk is there, and the wait at the end also
    // asks that the talk be gone, as it would cover the cards.
    const auto talkSays = [this](const char* text) {
        StepUntil([&] { return IsShown("TalkUI/msg") && TextOf("TalkUI/msg") == text; });
        EXPECT_FALSE(IsOpen(OracleWeaponChooseName)); // only once the talk has ended
        Tap("TalkUI/Skip");
        StepUntil([] { return IsOpen(OracleWeaponChooseName) && !IsOpen(talk::TalkUIName); });
        Step(10);
    };
    talkSays("The boss has fallen. Take one of my weapons, freely given.");
    EXPECT_TRUE(IsShown("OracleWeaponChoose/free"));
    EXPECT_EQ(TextsOf("OracleWeaponChooseItem/name"),
              (std::vector<std::string>{"Stone Axe", "Oak Shield", "Moon Orb"}));
    const Guid hero = Heroes()[0];
    TapCard(OracleWeaponChooseName, 0, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    TapHero(OracleWeaponUseName, hero);
    // Giving away the free weapon leads straight to the second talk, without the board being
    // entered again.
    talkSays("My weapons, for the coins of the steps.");
    EXPECT_TRUE(IsShown("OracleWeaponChoose/paid"));
    EXPECT_EQ(TextsOf("OracleWeaponChooseItem/name"), (std::vector<std::string>{"Reed Bow", "Star Staff"}));
    EXPECT_THAT(Weapons()->goddessRandomWeaponList, ElementsAre(2, 3));
}

TEST_F(OracleWeaponUITest, BackFromABeatenBossThatLeftADoorTheBoardOpensTheFreeOffer) {
    const Ref<FightDataTemp> run = Board()->NewRun(1);
    // The avatar stands on layer 1, tile 9, which is the tile turned into a resolved door to layer
    // 2, tile 1 below. The offer must come first although the way on is already open under his
    // feet.
    run->curPos = GridPosData::Make(1, 9);
    run->magicalWeapon->GoddessStart({4, 5, 6}, true);
    const Ref<OracleMapGrid> door = run->allScene[1]->allGridDic[9];
    door->type = OracleEnum::eOracleGridType::TreasureDoor;
    door->state = OracleEnum::eOracleGridState::Pass;
    const auto to = New<TransferDoorData>();
    to->gridPos = GridPosData::Make(2, 1);
    door->gridData = to;
    Board()->db->serverFightData = run;
    EnterGame();
    // Opens the main window as a return from a won battle does, by its type, instead of going
    // through EnterOracle.
    const auto data = New<OracleMainWindowData>();
    data->type = EnterOracleMainType::BattleVectory;
    UIMgr::singleton()->OpenAsync(OracleMainName, data);
    StepUntil([] {
        return IsShown("TalkUI/msg") &&
               TextOf("TalkUI/msg") == "The boss has fallen. Take one of my weapons, freely given.";
    });
    Tap("TalkUI/Skip");
    StepUntil([] { return IsOpen(OracleWeaponChooseName); });
    Step(10);
    EXPECT_TRUE(IsShown("OracleWeaponChoose/free"));
}

TEST_F(OracleWeaponUITest, AFullHeroGivesUpTheChosenWeaponAndAHeldOneIsRefused) {
    const Ref<GoddessUI> goddess = Offer({1, 2, 3}, false);
    const Guid hero = Heroes()[0];
    // Two weapons make a hero full, so tapping him has to open the replacement window instead of
    // buying at once.
    Hold(hero, {5, 6});
    TapCard(OracleWeaponChooseName, 0, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    TapHero(OracleWeaponUseName, hero);
    StepUntil([] { return IsOpen(OracleWeaponReplaceName); });
    Step(10);
    Screenshot("OracleWeaponReplace");
    EXPECT_EQ(TextsOf("OracleWeaponReplace/name"), (std::vector<std::string>{"Oak Shield", "Moon Orb"}));
    TapCard(OracleWeaponReplaceName, 0, "Replace");
    Settle();
    // The call names the hero, the new weapon 1 and the weapon 5 given up for it.
    EXPECT_EQ(gate.CallsOf(IOracleServer::BuyWeapon), (List<std::tuple<Guid, int, int>>{{hero, 1, 5}}));
    // The old weapon leaves its place and the new one joins at the end: 5, 6 becomes 6, 1.
    EXPECT_THAT(Weapons()->magicalWeaponDic[hero], ElementsAre(6, 1));
    EXPECT_FALSE(IsOpen(OracleWeaponReplaceName));
    EXPECT_FALSE(IsOpen(OracleWeaponUseName));
    EXPECT_TRUE(IsOpen(OracleWeaponChooseName)); // a paid offer stays for more
    EXPECT_TRUE(IsShown("OracleWeaponChooseItem/bought"));
    // The run starts with 10 coins, so weapon 1 has cost 2.
    EXPECT_EQ(TextOf("OracleWeaponChoose/coins"), "8");

    const Guid other = Heroes()[1];
    // This hero has room for a second weapon, so what refuses him is that he holds the chosen one,
    // weapon 2 on card 1.
    Hold(other, {2});
    TapCard(OracleWeaponChooseName, 1, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    TapHero(OracleWeaponUseName, other);
    EXPECT_THAT(Tips(), testing::Contains("That hero holds this weapon already."));
    // Still the one call from before: the refusal comes from the client and never reaches the
    // server. The window stays open so that another hero can be picked.
    EXPECT_EQ(gate.CountOf(IOracleServer::BuyWeapon), 1);
    EXPECT_TRUE(IsOpen(OracleWeaponUseName));
}

TEST_F(OracleWeaponUITest, WhileAWeaponIsOnItsWayNeitherTheHeroesNorTheReplacementCardsSendAnother) {
    // The screen is covered while a call is under way, so these are the clicks that automatic play makes.
    const Ref<GoddessUI> goddess = Offer({1, 2, 3}, false);
    const Guid hero = Heroes()[0], other = Heroes()[1];
    Hold(hero, {5, 6});
    // The handler below holds this source by reference, so it has to outlive the call. Until its
    // result is set, the purchase stays unanswered.
    const TaskSource<> answered;
    gate.On(IOracleServer::BuyWeapon, [&](Guid, int, int) { return Later(answered.task()); });
    TapCard(OracleWeaponChooseName, 0, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    const Ref<OracleWeaponUse> use = View<OracleWeaponUse>(OracleWeaponUseName);
    const List<Ref<OracleHeroHeadItem>> heads = use->node()->GetAllBelow<OracleHeroHeadItem>();
    const auto headOf = [&](Guid guid) {
        for (const Ref<OracleHeroHeadItem>& head : heads)
            if (head->hasHero() && head->hero->guid() == guid)
                return head->heroHeadCard;
        return Ref<hero_widgets::IHeroHeadCard>();
    };
    // Calls the window directly, since a tap would be held up by the cover. The second click
    // arrives while the first purchase is unanswered and must be dropped; otherwise two calls
    // would be recorded.
    use->ClickHero(headOf(other));
    use->ClickHero(headOf(other));
    answered.SetResult();
    Settle();
    EXPECT_EQ(gate.CallsOf(IOracleServer::BuyWeapon), (List<std::tuple<Guid, int, int>>{{other, 1, -1}}));

    const int bought = gate.CountOf(IOracleServer::BuyWeapon);
    // A new source, because the first is already completed and would let the next purchase be
    // answered at once, with no time in between to test.
    const TaskSource<> replaced;
    gate.On(IOracleServer::BuyWeapon, [&](Guid, int, int) { return Later(replaced.task()); });
    TapCard(OracleWeaponChooseName, 1, "Choose");
    StepUntil([] { return IsOpen(OracleWeaponUseName); });
    Step(10);
    TapHero(OracleWeaponUseName, hero);
    StepUntil([] { return IsOpen(OracleWeaponReplaceName); });
    Step(10);
    const List<Ref<OracleWeaponChooseItem>> cards =
        View<OracleWeaponReplace>(OracleWeaponReplaceName)->node()->GetAllBelow<OracleWeaponChooseItem>();
    // The two cards are weapons 5 and 6. The count is asserted because both are used by index
    // next.
    ASSERT_EQ(cards.Count(), 2);
    // The first card sends the replacement of 5, the second is ignored while that is under way. So
    // 6 stays and 2 joins it; had the second counted, 6 would be gone as well.
    cards[0]->ReplaceWeapon();
    cards[1]->ReplaceWeapon();
    replaced.SetResult();
    Settle();
    EXPECT_EQ(gate.CountOf(IOracleServer::BuyWeapon), bought + 1);
    EXPECT_THAT(Weapons()->magicalWeaponDic[hero], ElementsAre(6, 2));
}

TEST_F(OracleWeaponUITest, ADearWeaponIsRefusedAndGivingUpTheOfferTakesTheAnswer) {
    const Ref<GoddessUI> first = Offer({1, 2, 3}, false);
    Screenshot("OracleWeaponChoosePaid");
    EXPECT_TRUE(IsShown("OracleWeaponChoose/paid"));
    EXPECT_EQ(TextOf("OracleWeaponChoose/coins"), "10");
    // The run holds 10 coins, too few for this card, so the choice ends in a tip and the heroes
    // are never shown.
    TapCard(OracleWeaponChooseName, 2, "Choose"); // 20 coins
    EXPECT_THAT(Tips(), ElementsAre("You do not have enough oracle coins."));
    EXPECT_FALSE(IsOpen(OracleWeaponUseName));

    // Giving up an offer is answered with the weapons of the next one. A list that holds some
    // keeps the goddess usable with a paid offer, and an empty one, as further down, ends her.
    gate.On(IOracleServer::GiveUpChooseWeapon, [] { return List<int>{4, 5}; });
    Tap("OracleWeaponChoose/Close");
    Settle();
    EXPECT_FALSE(IsOpen(OracleWeaponChooseName));
    EXPECT_EQ(Weapons()->goddessRandomWeaponList, (List<int>{4, 5}));
    EXPECT_FALSE(Weapons()->isFree);
    EXPECT_TRUE(Weapons()->canUse);

    gate.On(IOracleServer::GiveUpChooseWeapon, [] { return List<int>{}; });
    // The first goddess's window is closed by now, so a second one opens the offer again.
    const auto second = New<GoddessUI>();
    second->Start(-1, -1, false);
    StepUntil([] { return IsOpen(OracleWeaponChooseName); });
    Step(10);
    Tap("OracleWeaponChoose/Close");
    Settle();
    EXPECT_FALSE(Weapons()->canUse);
}

TEST_F(OracleWeaponUITest, TheDetailShowsTheWeaponsHeldAndEnergyBeyondOneBar) {
    // Each case is a share of energy, the full bars counted beside the bar, and what the bar
    // shows. An exact 2.0 gives one and a full bar, not two and an empty one, while 2.5 gives two
    // and a half. A trace above one bar, 1.0005, is not split off.
    const std::tuple<double, int, double> cases[] = {{2.0, 1, 1.0}, {2.5, 2, 0.5}, {0.4, 0, 0.4}, {1.0005, 0, 1.0005}};
    for (const auto& [share, count, shown] : cases) {
        const auto [n, bar] = OracleHeroWeaponDetail::EnergyBars(share);
        EXPECT_EQ(n, count) << share;
        EXPECT_NEAR(bar, shown, 1e-6) << share;
    }

    const Ref<GoddessUI> goddess = Offer({1, 2, 3}, false);
    const Guid hero = Heroes()[0];
    Hold(hero, {1, 4});
    // Shown as one counted bar and a full slider, like the first case above.
    Run()->heroProsPercent->allHeroPros[hero].Set(hero::EPercentType::MP, 2.0); // two full bars
    Run()->heroProsPercent->allHeroPros[hero].Set(hero::EPercentType::HP, 0.6);
    TapHero(OracleWeaponChooseName, hero);
    StepUntil([] { return IsOpen(OracleHeroWeaponDetailName); });
    Step(10);
    Screenshot("OracleHeroWeaponDetail");
    EXPECT_EQ(TextOf("OracleHeroWeaponDetail/mpCount"), "*1");
    EXPECT_FLOAT_EQ(At<Slider>("OracleHeroWeaponDetail/mp")->value(), 1);
    EXPECT_FLOAT_EQ(At<Slider>("OracleHeroWeaponDetail/hp")->value(), 0.6f);
    EXPECT_EQ(TextsOf("OracleHeroWeaponDetail/name"), (std::vector<std::string>{"Dawn Spear", "Stone Axe"}));
    EXPECT_FALSE(IsShown("OracleHeroWeaponDetail/none"));

    // The same open window is set to another hero. This one holds nothing, so the names of the
    // first must be gone, not merely joined by the notice.
    View<OracleHeroWeaponDetail>(OracleHeroWeaponDetailName)->Init(Heroes()[1]);
    Step(5);
    EXPECT_TRUE(IsShown("OracleHeroWeaponDetail/none"));
    EXPECT_THAT(TextsOf("OracleHeroWeaponDetail/name"), IsEmpty());
}

} // namespace
} // namespace game::oracle
