#include "base/KeptBlocks.h"
#include "standin/team/TeamAnswers.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

/// A hero's badge counts only while the hero stands in a team, so the heroes that a test owns are placed in the
/// stand-in's first team (it holds no hero of its own here: the heroes were owned anew).
class HeroRedPointTest : public HeroTest {
protected:
    Guid OwnInTeam(int heroID, int level = 1, int star = 1, int quality = 0) {
        const Guid guid = Own(heroID, level, star, quality);
        const Ref<team::DBTeam> team = server.Get<standin::TeamAnswers>()->Find(0);
        team->TeamHero[placed++] = guid;
        return guid;
    }
    /// The teams once more, as the server sends them after a change.
    void PushTeams() {
        server.Get<standin::TeamAnswers>()->PushOnSelection();
        Settle();
    }

    /// Runs rotation steps directly, with no frame between them, until the first step has counted a hero.
    void StartRotation() {
        for (int call = 0; call < 3 && counted.empty(); ++call)
            heroes()->UpdateHeroAsync();
        ASSERT_EQ(counted.size(), 1u);
        counted.clear();
    }

    static int BadgeOf(int heroID) { return heroes()->GetHeroRedData({heroID}); }

    std::vector<int> counted;
    int placed = 0;
};

TEST_F(HeroRedPointTest, TheRotationCountsOneHeroEveryThirdFrameInTurn) {
    for (const int id : {Brann, Odo, Sable})
        OwnInTeam(id, 5);
    EnterGame();
    heroes()->RegisterRedPointFuncs(HeroGrowUpMenuType::YinZi, [this](IHero& hero) {
        counted.push_back(hero.resID());
        return 0;
    });
    StartRotation();
    std::vector<int> steps;
    for (int call = 1; call <= 12; ++call) {
        heroes()->UpdateHeroAsync();
        steps.push_back(counted.empty() ? 0 : counted.back());
        counted.clear();
    }
    const std::vector<int> order{Brann, Odo, Sable, Brann, Odo, Sable};
    const auto first = std::ranges::find(order, steps[2]);
    ASSERT_NE(first, order.end());
    EXPECT_THAT(steps, ElementsAre(0, 0, first[0], 0, 0, first[1], 0, 0, first[2], 0, 0, first[0]));
}

// The rotation's answers have room for every hero from its start: counting one more hero takes none of its own.
TEST_F(HeroRedPointTest, AfterItsFirstHeroTheRotationTakesNoRoomOfItsOwn) {
    constexpr int Heroes = 16;
    for (int id = Brann; id < Brann + Heroes; ++id)
        Own(id, 5);
    EnterGame();
    heroes()->RegisterRedPointFuncs(HeroGrowUpMenuType::YinZi, [this](IHero& hero) {
        counted.push_back(hero.resID());
        return 0;
    });
    StartRotation();
    const std::int64_t taken = kept::TakenCount();
    for (int call = 0; call < 3 * (Heroes - 1); ++call)
        heroes()->UpdateHeroAsync();
    EXPECT_EQ(kept::TakenCount() - taken, 0);
    EXPECT_EQ(counted.size(), static_cast<size_t>(Heroes - 1));
}

TEST_F(HeroRedPointTest, AHeroBadgeCountsWhatItCanDoAndARelationRewardAsOne) {
    OwnInTeam(Corvin, 24, 2, 3);
    OwnInTeam(Isolt, 30, 5);
    Stock(ItemType::Item_Exp, NoviceJournal, 1);
    Stock(ItemType::Item_Fragment, Corvin, 50);
    Stock(ItemType::Item_Normal, DawnCrystal, 5);
    EnterGame();
    Step(3 * 2 * 2);
    EXPECT_EQ(BadgeOf(Corvin), 3) << "it can level, add a star and awaken";
    EXPECT_EQ(BadgeOf(Isolt), 0) << "at the player's level, its top star and quality";
    EXPECT_EQ(BadgeOf(Wren), 0) << "not owned";

    heroes()->currentRedPointHero(HeroOf(Corvin));
    const std::vector<int> tabs{1, 2, 3, 4, 5, 6, 7};
    std::vector<int> counts;
    for (const int tab : tabs)
        counts.push_back(heroes()->GetHeroPersonRedDataByType({tab}));
    EXPECT_THAT(counts, ElementsAre(0, 1, 1, 1, 0, 0, 0));

    gate.Push(IHeroClient::AddHeroRelationValue, Corvin, 300); // the stage of a reward
    Settle();
    EXPECT_TRUE(heroes()->HaveRelationReward(Corvin));
    EXPECT_EQ(BadgeOf(Corvin), 1);

    server.Get<standin::TeamAnswers>()->Find(0)->TeamHero[0] = Guid{};
    PushTeams();
    EXPECT_EQ(BadgeOf(Corvin), 0) << "outside every team";
    heroes()->currentRedPointHero(nullptr);
    EXPECT_EQ(heroes()->GetHeroPersonRedDataByType({2}), 0);
}

TEST_F(HeroRedPointTest, ATemplateNoLongerOwnedIsSkippedAndReadsZero) {
    OwnInTeam(Corvin, 24, 2, 3);
    Stock(ItemType::Item_Exp, NoviceJournal, 1);
    EnterGame();
    Step(6);
    EXPECT_EQ(BadgeOf(Corvin), 1);
    answers->heroes->allHeroData.Clear();
    OwnInTeam(Odo, 5);
    PushTeams();
    PushAll();
    Step(12);
    EXPECT_EQ(BadgeOf(Corvin), 0);
    EXPECT_EQ(BadgeOf(Odo), 1);
}

} // namespace
} // namespace game::hero
