/*
 * Checks how a hero's attributes and skills are put together from registered sources, and when
 * they are computed again. A case gives the player a hero before EnterGame, registers sources
 * under a ProFrom_Type or SkillFrom_Type, and compares what the hero then reports. Results are
 * cached, so a changed source counts only once RefreshBattle or CalculateSkills runs, and the
 * announcements of a change come with a later frame, which Step or Settle lets pass.
 */
#include "battle/rules/tables/SkillMsg_Table.h"
#include "heroes/hero/api/BattleProperty.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

class HeroAttributeTest : public HeroTest {
protected:
    // The caller keeps the registered source itself, so a test can replace its pros later and see
    // them after the next RefreshBattle, without registering again.
    Ref<TestSource> Register(ProFrom_Type bit, PropertySet pros) {
        const Ref<TestSource> source = New<TestSource>();
        source->pros = std::move(pros);
        heroes()->RegisterCalculateProsTemplates(bit, source);
        return source;
    }
};

TEST_F(HeroAttributeTest, PercentsScaleTheCardAndThenTheWholeSum) {
    Own(Corvin); // level 1: card Attack 1000, and no quality bonus at its starting quality
    EnterGame();
    const Ref<Hero> corvin = HeroOf(Corvin);
    EXPECT_EQ(corvin->GetCardPro().Get(ProType::Attack), 1000);

    // Replaced by the next Register under the same type. Were both counted, the sum would be (1000
    // + 99 + 50 + 100) * 1.1, about 1374.
    const Ref<TestSource> first = Register(ProFrom_Type::Factor, {{ProType::Attack, 99}});
    const Ref<TestSource> factor =
        Register(ProFrom_Type::Factor,
                 {{ProType::Attack, 50}, {ProType::Card_Base_Attack, 0.1}, {ProType::All_Base_Attack, 0.1}});
    corvin->RefreshBattle();
    EXPECT_EQ(corvin->GetPublicPro().Get(ProType::Attack), 1265) << "(1000 + 50 + 100) * 1.1; the second Factor holds";
    // GetPro lists the flat 50 alone, while the percents are read from GetAllOriginaPro. The shown
    // card has one 0.1 applied and leaves out the flat 50, which would make it 1155.
    EXPECT_THAT(corvin->GetPro(ProFrom_Type::Factor), ElementsAre(Pair(ProType::Attack, 50)));
    EXPECT_EQ(corvin->GetAllOriginaPro().Get(ProType::Card_Base_Attack), 0.1);
    EXPECT_EQ(corvin->GetShowCardPro().Get(ProType::Attack), 1100);

    // A total percent on a type that the sum lacks is dropped.
    factor->pros = {{ProType::All_Base_Hp, 0.5}, {ProType::Card_Base_Hp, 0.5}};
    corvin->RefreshBattle();
    EXPECT_EQ(corvin->GetPublicPro().Get(ProType::HP_Max), 1200 * 1.5 * 1.5);
    // Back to the bare card: the flat 50 and both Attack percents left with the old map, so
    // nothing is carried over from the earlier computation.
    EXPECT_EQ(corvin->GetPublicPro().Get(ProType::Attack), 1000);
}

TEST_F(HeroAttributeTest, APercentConvertsAgainstTheCard) {
    // Each case pairs an input with the flat type and amount expected. Percents are taken of the
    // card's value, 0.2 of 1000 Attack being 200 and 0.1 of 1200 HP_Max being 120, while Crit has
    // no other base type and comes back as it went in.
    const struct {
        ProType type;
        double value;
        ProType base;
        double amount;
    } cases[] = {
        {ProType::Card_Base_Attack, 0.2, ProType::Attack, 200},
        {ProType::All_Base_Attack, 0.5, ProType::Attack, 500}, // total percents count against the card too
        {ProType::Card_Base_Hp, 0.1, ProType::HP_Max, 120},
        {ProType::Crit, 0.3, ProType::Crit, 0.3},
    };
    Own(Corvin);
    EnterGame();
    for (const auto& c : cases) {
        const Ref<ProTypeItem> flat = HeroOf(Corvin)->GetCardProValueByType(New<ProTypeItem>(c.type, c.value));
        EXPECT_EQ(flat->type, c.base);
        EXPECT_DOUBLE_EQ(flat->value, c.amount) << EnumName(c.type);
    }
    EXPECT_EQ(HeroOf(Corvin)->GetCardProValueByType(nullptr), nullptr);
}

TEST_F(HeroAttributeTest, APercentOfACardAttackOf1234Rounds) {
    // A hero reduced to its card, to get an Attack that does not divide evenly. The other
    // overrides only satisfy the interface.
    struct Card final : Object, IHeroPublic {
        Ref<DBHero> dbHero() const override { return nullptr; }
        int BattlePostion() const override { return 0; }
        Guid guid() const override { return {}; }
        int resID() const override { return 0; }
        int gender() const override { return 0; }
        int job() const override { return 0; }
        int from() const override { return 0; }
        int species() const override { return 0; }
        int country() const override { return 0; }
        int64_t BattleValue() override { return 0; }
        int64_t OriginalBattleValue() override { return 0; }
        void RefreshBattle() override {}
        bool cardBattleChange() const override { return false; }
        void cardBattleChange(bool) override {}
        PropertySet GetPublicPro() override { return {}; }
        PropertySet GetCardPro() override { return {{ProType::Attack, 1234}}; }
        PropertySet GetShowCardPro() const override { return {}; }
        PropertySet GetAllOriginaPro() const override { return {}; }
        Ref<HeroBattleDataExt> GetHeroBattleDataExt() override { return nullptr; }
        PropertySet GetPro(ProFrom_Type) override { return {}; }
        SkillLevels GetSkills(SkillFrom_Type) override { return {}; }
        SkillLevels CalculateSkills(SkillFrom_Type) override { return {}; }
        const PropertySet& PublicProView() override { return none; }
        const PropertySet& CardProView() override { return none; }
        const PropertySet& AllOriginaProView() const override { return none; }
        const SkillLevels& SkillsView() override { return noSkills; }
        // The view methods return references, so the empty maps must be members that outlive the
        // call.
        PropertySet none;
        SkillLevels noSkills;
        PropertySet tempPros() const override { return {}; }
        void tempPros(PropertySet) override {}
        Ref<ProTypeItem> GetCardProValueByType(const Ref<ProTypeItem>&) override { return nullptr; }
    };
    const Ref<Card> card = New<Card>();
    const Ref<ProTypeItem> flat =
        HeroBasePublic::GetCardProValueByType(*card, New<ProTypeItem>(ProType::Card_Base_Attack, 0.2));
    EXPECT_EQ(flat->type, ProType::Attack);
    // 1234 * 0.2 is 246.8, so cutting off the fraction would give 246.
    EXPECT_EQ(flat->value, 247);
}

TEST_F(HeroAttributeTest, ChangesInOneFrameCostOneRecomputation) {
    Own(Corvin, 1, 1, 3);
    EnterGame();
    const Ref<Hero> corvin = HeroOf(Corvin);
    const int64_t before = corvin->BattleValue();
    const Ref<Announcements> seen = New<Announcements>(*heroes());
    // Both pushes are handled in one frame: through the link they could arrive in two under load.
    const auto quality = [&](int value) {
        const Ref<RewardResult> result = New<RewardResult>();
        result->heroId = Corvin;
        result->newQuery = value;
        heroes()->RefreshHeroQuality(result);
    };
    // No frame passes between the two changes, so a count of 1 shows that they were joined; one
    // recomputation for each would announce 2.
    quality(4);
    quality(5);
    Settle();
    EXPECT_EQ(seen->CountOf(eHeroChangeType::attributeValue), 1);
    EXPECT_EQ(seen->CountOf(eHeroChangeType::battleValue), 1) << "the quality bonus moved it";
    EXPECT_GT(corvin->BattleValue(), before);

    // Nothing has changed here, yet a refresh still announces the attributes. The battle value is
    // announced only when its number differs.
    corvin->RefreshBattle();
    Step();
    EXPECT_EQ(seen->CountOf(eHeroChangeType::attributeValue), 2);
    EXPECT_EQ(seen->CountOf(eHeroChangeType::battleValue), 1) << "it did not move";

    const Ref<HeroBattleDataExt> snapshot = corvin->GetHeroBattleDataExt();
    const Ref<TestSource> weapon = Register(ProFrom_Type::Weapon, {{ProType::Attack, 10}});
    corvin->RefreshBattle();
    Step();
    EXPECT_EQ(corvin->GetPublicPro().Get(ProType::Attack), 1111) << "(1000 + 10) * 1.1 at quality 5";
    EXPECT_EQ(snapshot->pros.Get(ProType::Attack), 1100) << "a snapshot keeps its map";
}

TEST_F(HeroAttributeTest, SkillsMergeByKeyAndTheWeaponKeyIsAlsoTheQueryForAll) {
    Own(Corvin, 30, 3);
    EnterGame();
    const Ref<TestSource> personality = New<TestSource>(), weapon = New<TestSource>();
    personality->skills = {{101, 1}, {KeenEdge, 4}};
    weapon->skills = {{301, 2}};
    heroes()->RegisterGetSkillTemplates(SkillFrom_Type::WenZhang, personality);
    heroes()->RegisterGetSkillTemplates(SkillFrom_Type::WuQi, weapon);
    const Ref<Hero> corvin = HeroOf(Corvin);
    // The weapon's 301 appears even in the query for Card, while the other source's 101 and its
    // level 4 for KeenEdge stay out until All is asked for.
    EXPECT_THAT(corvin->GetSkills(SkillFrom_Type::Card), UnorderedElementsAre(Pair(KeenEdge, 1), Pair(301, 2)));
    EXPECT_THAT(corvin->CalculateSkills(SkillFrom_Type::All),
                UnorderedElementsAre(Pair(KeenEdge, 4), Pair(101, 1), Pair(301, 2)))
        << "a later source wins";
    weapon->skills = {};
    EXPECT_EQ(corvin->GetSkills(SkillFrom_Type::All).Count(), 3) << "cached until recomputed";
}

TEST_F(HeroAttributeTest, RecordsSetThroughTheirPropertiesMarkTheHeroOnlyWhenTheyChange) {
    Own(Corvin, 5);
    EnterGame();
    const Ref<Hero> corvin = HeroOf(Corvin);
    // Reading the value clears the stale mark, so that a mark found below can come only from the
    // setters.
    corvin->BattleValue();
    corvin->dbHero()->dbLevel(5);
    EXPECT_FALSE(corvin->IsBattleValueStale());
    corvin->dbHero()->dbLevel(6);
    corvin->dbHero()->dbStarLevel(2);
    EXPECT_TRUE(corvin->IsBattleValueStale());
    EXPECT_TRUE(corvin->cardBattleChange());
    Step();
    EXPECT_FALSE(corvin->IsBattleValueStale());
    // The arguments are level 6, quality 3 and star 2, whereas Own takes the star before the
    // quality.
    EXPECT_EQ(corvin->GetCardPro(), BattleProperty::ComputeProsTemplate(Corvin, 6, 3, 2));
}

} // namespace
} // namespace game::hero
