#include "heroes/personality/GodGridLogic.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/QuickUnlockPrice.h"
#include "records/personality/Remote.h"
#include "standin/personality/PersonalityAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::personality {
namespace {

using standin::PersonalityAnswers;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

constexpr int Valiant = PersonalityAnswers::Worn;      // on Isolt's slot 1 at level 4; gives skill 5
constexpr int Steadfast = PersonalityAnswers::Free;    // after Valiant, no conditions
constexpr int Radiant = PersonalityAnswers::Unlocking; // after Steadfast, 10 minutes, high
constexpr int Wise = PersonalityAnswers::Conditional;  // after Valiant, with conditions
constexpr int Keen = 7005;                             // after Radiant
constexpr int Isolt = PersonalityAnswers::Wearer;      // quality 5: slots 1 to 3
constexpr int Tamsin = 1008;                           // quality 5
constexpr int Sable = 1005;                            // quality 4: slots 1 and 2
constexpr int Brann = 1001;                            // quality 3: slot 1

class GodGridLogicTest : public GameTest {
protected:
    static Ref<GodGridLogic> logic() { return GodGridLogic::singleton(); }
    Ref<GodGridPublicDatas> db() { return server.Get<PersonalityAnswers>()->db; }
    static Ref<hero::IHeroPublic> Hero(int id) { return logic()->heroLogic()->GetHeroPublic(id); }
};

// Tamsin starts with Steadfast in slot 1 and Isolt with Valiant, so one request has to empty the
// target slot and also take the personality from its former wearer.
TEST_F(GodGridLogicTest, AnEquipMovesThePersonalityAndAnnouncesEachStepInOrder) {
    // Wearing is recorded twice, by the hero's slot and by the personality's equipedHeroId. Both
    // are set, and before EnterGame, so that the session starts from a consistent state.
    db()->heroEquipedPersonaltyDic.GetOrAdd(Tamsin).Set(1, Steadfast);
    db()->unlockedPersonaltyDic[Steadfast]->equipedHeroId = Tamsin;
    EnterGame();
    List<std::string> seen;
    // All handlers write to one list, which makes the order between different events testable, not
    // just the order within one.
    logic()->OnUnEquipPersonalitySuccessEvent.Add(
        login, [&](int hero, int pos, int id) { seen.Add(Format("off {0} {1} {2}", hero, pos, id)); });
    logic()->OnHeroBattleChangedEvent.Add(login, [&](int hero) { seen.Add(Format("battle {0}", hero)); });
    logic()->OnEquipPersonalitySuccessEvent.Add(
        login, [&](int hero, int pos, int id) { seen.Add(Format("on {0} {1} {2}", hero, pos, id)); });
    logic()->OnCloseEquipStateEvent.Add(login, [&] { seen.Add("closed"); });

    EXPECT_TRUE(Await(logic()->RequestEquipPersonality(Tamsin, 1, Valiant)));
    // Steadfast (7002) leaves Tamsin (1008) first, then Isolt (1002), who loses Valiant (7001),
    // and Tamsin are announced as changed, then Valiant goes on. Isolt's loss shows only as a
    // battle change, with no "off" entry.
    EXPECT_THAT(seen, ElementsAre("off 1008 1 7002", "battle 1002", "battle 1008", "on 1008 1 7001", "closed"));
    EXPECT_THAT(gate.CallsOf(IGodGridServer::EquipPersonality), ElementsAre(std::tuple(Tamsin, 1, Valiant)));
    const GodGridPublicDatas& data = *logic()->publicData;
    // An emptied slot keeps its key and holds -1, the same mark that a personality without a
    // wearer carries in equipedHeroId.
    EXPECT_EQ(data.heroEquipedPersonaltyDic[Isolt][1], -1);
    EXPECT_EQ(data.unlockedPersonaltyDic[Valiant]->equipedHeroId, Tamsin);
    EXPECT_EQ(data.unlockedPersonaltyDic[Steadfast]->equipedHeroId, -1);
    // The pair is skill 5 at level 4: the skill's level follows Valiant's level, and the skill
    // moves with it from Isolt to Tamsin.
    EXPECT_THAT(logic()->GetSkills(*Hero(Tamsin)), ElementsAre(Pair(5, 4)));
    EXPECT_TRUE(logic()->GetSkills(*Hero(Isolt)).IsEmpty());
    EXPECT_EQ(Hero(Tamsin)->GetSkills(hero::SkillFrom_Type::WenZhang).Get(5), 4);
    EXPECT_FALSE(Hero(Isolt)->GetSkills(hero::SkillFrom_Type::WenZhang).ContainsKey(5));
    EXPECT_TRUE(logic()->GetPros(*Hero(Tamsin)).IsEmpty());
}

TEST_F(GodGridLogicTest, EquipChecksRefuseWithTheirTipAndSendNothing) {
    EnterGame();
    struct Case {
        int hero, pos, id;
        const char* tip;
    };
    // Each case fails for a different reason: already in that slot, slot not open at quality 3,
    // personality not admitted to slot 3, personality not unlocked.
    for (const Case c : {Case{Isolt, 1, Valiant, "The slot already holds this personality."},
                         Case{Brann, 2, Steadfast, "The third slot opens at the highest quality."},
                         Case{Isolt, 3, Steadfast, "That cannot be done with this personality now."},
                         Case{Isolt, 2, Radiant, "This personality is still locked."}}) {
        EXPECT_FALSE(Await(logic()->RequestEquipPersonality(c.hero, c.pos, c.id))) << c.tip;
        EXPECT_THAT(Tips(), testing::Contains(std::string(c.tip)));
    }
    EXPECT_FALSE(logic()->CanEquipPersonality(Isolt, 5, Steadfast, false));
    // The expected error is claimed after the call that logs it.
    log.ExpectError("GodGridPublicLogic CanEquipPersonality pos is invalid, pos:5");
    // The count covers the four requests above, so their refusals came from the client before
    // anything was sent.
    EXPECT_EQ(gate.CountOf(IGodGridServer::EquipPersonality), 0);
    EXPECT_TRUE(logic()->IsPersonalitySlotUnlock(Sable, 2));
    EXPECT_FALSE(logic()->IsPersonalitySlotUnlock(Sable, 3));
}

TEST_F(GodGridLogicTest, UnlockingStartsTheCountdownsOfSuccessorsWithoutConditionsOnly) {
    EnterGame();
    // Plain data outside the session: the function enters the unlocked personality here and
    // returns the ids whose countdowns it started.
    GodGridPublicDatas data;
    EXPECT_THAT(UnLockPersonality(data, Valiant), ElementsAre(Steadfast)); // not Wise, which has conditions
    EXPECT_TRUE(data.unlockingPersonaltyDic.ContainsKey(Steadfast));
    EXPECT_FALSE(data.unlockingPersonaltyDic.ContainsKey(Wise));

    // An unlocked successor passes the start on to its own successor.
    GodGridPublicDatas later;
    // The chain is Valiant, Steadfast, Radiant, Keen. With the middle two already unlocked, the
    // start passes over both and lands on Keen.
    later.unlockedPersonaltyDic.Set(Steadfast, MakePersonalityData(Steadfast));
    later.unlockedPersonaltyDic.Set(Radiant, MakePersonalityData(Radiant));
    EXPECT_THAT(UnLockPersonality(later, Valiant), ElementsAre(Keen));

    // A predecessor still locked starts nothing.
    GodGridPublicDatas early;
    // Steadfast, which comes before Radiant, is missing here, so Keen gets no countdown, yet
    // Radiant itself is still entered at level 1.
    EXPECT_TRUE(UnLockPersonality(early, Radiant).IsEmpty());
    EXPECT_EQ(early.unlockedPersonaltyDic[Radiant]->level, 1);
}

TEST_F(GodGridLogicTest, AQuickUnlockAsksForOneUnitPerStartedChargeOfMinutes) {
    for (const auto [minutesLeft, price] : {std::pair(25, 3), std::pair(20, 2)}) {
        // The record holds the countdown's start, not its end. Radiant takes 600 seconds, so for
        // 25 minutes left the start lies 25 * 60 - 600 = 900 seconds in the future.
        db()->unlockingPersonaltyDic.Set(Radiant, Clock::Current().LocalNow().AddSeconds(minutesLeft * 60 - 600));
        EnterGame();
        // The request stays pending until the box is answered, so it is awaited only after the tap
        // on OK.
        const Task<bool> unlocked = logic()->RequestQuickUnLockPersonality(Radiant);
        Settle();
        EXPECT_EQ(TextOf("MessageBox/mMsg"), Format("Unlock it now for {0} diamonds?", price));
        Tap("MessageBox/OK");
        EXPECT_TRUE(Await(unlocked));
        EXPECT_TRUE(logic()->publicData->unlockedPersonaltyDic.ContainsKey(Radiant));
        // The unlock is undone on the server and the client logs in again, so that the next round
        // can unlock Radiant once more.
        db()->unlockedPersonaltyDic.Remove(Radiant);
        Relogin();
    }
    EnterGame();
    EXPECT_FALSE(Await(logic()->RequestQuickUnLockPersonality(Valiant))); // already unlocked: no box
    EXPECT_FALSE(IsShown("MessageBox"));
}

// The count is converted once, so its added unit cannot wrap: a count past the largest int, by the quotient or by its
// unit, is the lowest int, and so is the price of a charge of 0 or less, whatever the time left: below 0 the quotient
// would leave 1 for half a charge and nothing for a charge and a half.
TEST(QuickUnlockPriceTest, ACountThatNoIntHoldsIsTheLowestInt) {
    constexpr int Lowest = std::numeric_limits<int>::min();
    // The price is the whole quotient plus one unit for a remainder: 25 / 10 gives 2 and a rest,
    // so 3, while 20 / 10 gives exactly 2. At a charge of 1, 2147483646.5 still reaches the
    // largest int, and 2147483647.5 would need one more.
    const struct {
        double minutes, charge;
        int price;
    } cases[] = {
        {25, 10, 3},
        {20, 10, 2},
        {0, 10, 0},
        {2147483646.5, 1, 2147483647},
        {2147483647, 1, 2147483647},
        {2147483647.5, 1, Lowest},
        {2147483648, 1, Lowest},
        {25, 0, Lowest},
        {0, 0, Lowest},
        {0.25, -0.5, Lowest},
        {0.75, -0.5, Lowest},
        {0.5, -0.5, Lowest},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuickUnlockPrice(c.minutes, c.charge), c.price) << c.minutes << " / " << c.charge;
}

TEST_F(GodGridLogicTest, APersonalityOfConditionsIsUnlockedOnlyOnceTheServerFindsThemMet) {
    // Wise asks for levels 10 and 25.
    server.player->baseInfo->level = 20;
    EnterGame();
    // Asks the server directly, without the logic. The answer lists the personalities that this
    // very call unlocked.
    const auto ask = [this] {
        return Await(Player::Me()->SendAsync(IGodGridServer::CheckStatisticsUnlockPersonality).task());
    };
    // Level 20 meets the condition of 10 but not that of 25, and one unmet condition keeps Wise
    // locked.
    EXPECT_THAT(ask(), ElementsAre());
    EXPECT_FALSE(db()->unlockedPersonaltyDic.ContainsKey(Wise));
    server.player->baseInfo->level = 25;
    EXPECT_THAT(ask(), ElementsAre(Wise));
    // Wise is already unlocked by now, so it is not reported a second time.
    EXPECT_THAT(ask(), ElementsAre());
}

TEST_F(GodGridLogicTest, ASecondLogicSaysThatItTakesThePlaceOfTheFirst) {
    EnterGame();
    const Ref<GodGridLogic> second = New<GodGridLogic>();
    log.ExpectError("Game.GodGrid.GodGridLogic repeat s_singleton error!");
    // The newer logic becomes the singleton in spite of the logged error.
    EXPECT_EQ(logic(), second);
}

TEST_F(GodGridLogicTest, TheRedPointFollowsFreePersonalitiesAndRunOutCountdowns) {
    EnterGame();
    EXPECT_EQ(logic()->GetGodGridRedCount(), 1); // Steadfast is free
    // Changed only in the client's data: a personality with a wearer no longer counts as free.
    logic()->publicData->unlockedPersonaltyDic[Steadfast]->equipedHeroId = Brann;
    EXPECT_EQ(logic()->GetGodGridRedCount(), 0);
    // Radiant has about a minute left at the start, so 61 seconds carry it past the end.
    StepSeconds(61);
    EXPECT_EQ(logic()->GetGodGridRedCount(), 1); // Radiant may be fetched
    // Keen has no countdown yet, since Radiant before it is still locked. Fetching Radiant below
    // starts it.
    EXPECT_FALSE(logic()->CanUnLockPersonality(Keen, true));
    EXPECT_TRUE(logic()->CanUnLockPersonality(Radiant, true));
    EXPECT_TRUE(Await(logic()->RequestUnLockPersonality(Radiant)));
    EXPECT_TRUE(logic()->publicData->unlockingPersonaltyDic.ContainsKey(Keen));
}

TEST_F(GodGridLogicTest, StatisticConditionsAndLevelQuestions) {
    EnterGame();
    // A lone -1 means locked, but two of them joined by # do not.
    EXPECT_TRUE(logic()->IsStatisticLock("-1"));
    EXPECT_FALSE(logic()->IsStatisticLock(""));
    EXPECT_FALSE(logic()->IsStatisticLock("-1#-1"));
    // AnyPersonality asks whether some personality has reached the level, which Valiant at level 4
    // satisfies.
    EXPECT_TRUE(logic()->IsMeetPersonalityLv(IGodGridPublicLogic::AnyPersonality, 4));
    EXPECT_FALSE(logic()->IsMeetPersonalityLv(Steadfast, 2));
    EXPECT_TRUE(Await(logic()->RequestUpgradePersonality(Valiant)));
    EXPECT_EQ(logic()->publicData->unlockedPersonaltyDic[Valiant]->level, 5);
    // The first upgrade took Valiant from 4 to 5, the highest level, so this one is refused with a
    // tip and a logged error.
    EXPECT_FALSE(Await(logic()->RequestUpgradePersonality(Valiant)));
    EXPECT_THAT(Tips(), testing::Contains(std::string("This personality is at its highest level.")));
    log.ExpectError("GodGridPublicLogic CanUpgradePersonality, the peronality level is max, personalityID:7001");
}

TEST_F(GodGridLogicTest, ValuesOpenSlotsByHeroQualityAndAdmitQualitiesBySlot) {
    EnterGame();
    // Values takes the hero's quality first, unlike the logic's method of the same name, which
    // takes a hero id.
    EXPECT_TRUE(Values::IsPersonalitySlotUnlock(5, 3));
    EXPECT_FALSE(Values::IsPersonalitySlotUnlock(2, 1));
    EXPECT_TRUE(Values::CanEquipPersonalityToSlot(3, 2));
    EXPECT_FALSE(Values::CanEquipPersonalityToSlot(3, 1));
    EXPECT_FALSE(Values::CanEquipPersonalityToSlot(4, 2));
    // Level 6 lies past the highest. The lookup logs an error and still returns a record, marked
    // by a heroCount of -1.
    const PersonalityLevelInfo none = personality_Table::Find(Valiant)->GetPersonalityLevelInfo(6);
    EXPECT_EQ(none.heroCount, -1);
    log.ExpectError("GetPersonalityLevelInfo the level invalidate, level:6");
    EXPECT_EQ(Personalitylv_Table::singleton()->GetItemByIDAndLv(Valiant, 4)->XPrice1, 80);
}

} // namespace
} // namespace game::personality
