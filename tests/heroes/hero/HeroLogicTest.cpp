/*
 * Checks the hero logic from the server's side and from the caller's side: owned heroes and pushes
 * go in through the fixture, and the registered heroes, events, logged errors and query results
 * are read back. Heroes owned before EnterGame arrive with the login, while later ones need a push
 * of their own. The player's state lives in the object that heroes() returns, which a relogin
 * replaces.
 */
#include "heroes/hero/api/BattleProperty.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

class HeroLogicTest : public HeroTest {};

TEST_F(HeroLogicTest, TheLoginPushRegistersEachHeroOnceAndTheLaterRelationOfATemplate) {
    const Guid brann = Own(Brann, 10), isolt = Own(Isolt, 5);
    EnterGame();
    EXPECT_EQ(heroes()->heroCount(), 2) << "pushed between the start and the end of the selection";

    Own(9999, 1, 1, 3); // a template without a hero row
    answers->newHeros = {Isolt};
    answers->SetRelation(Brann, 100);
    // Both relations name the same template, and the one set later must win: 250 is read back
    // below, not 100 or a sum of 350.
    answers->SetRelation(Brann, 250);
    std::vector<int> added;
    const Ref<Announcements> owner = New<Announcements>(*heroes());
    heroes()->AddHeroEvent.Add(owner, [&](const Ref<IHero>& hero) { added.push_back(hero->resID()); });
    // The full push is sent after the listener is in place, so it announces Brann and Isolt again,
    // once each. Template 9999 yields only an error and no event, because it has no hero row.
    PushAll();

    EXPECT_THAT(added, ElementsAre(Brann, Isolt));
    log.ExpectError("hero_Item不存在该ID：9999");
    EXPECT_EQ(heroes()->GetHero(brann)->resID(), Brann);
    EXPECT_EQ(heroes()->FindHeroByResID(Isolt)->guid(), isolt);
    EXPECT_THAT(heroes()->NewHeros(), ElementsAre(Isolt));
    EXPECT_EQ(heroes()->GetRelationData(Brann)->relationValue, 250);
    EXPECT_EQ(heroes()->GetRelationData(Brann)->relationLevel, 1);
}

TEST_F(HeroLogicTest, AddedHeroesKeepBothOfATemplateAndMarkItNewOnce) {
    EnterGame();
    const auto push = [&](bool isNew) {
        const Ref<DBHeroData> hero = answers->Own(Odo, 1, 1, 3);
        gate.Push(IHeroClient::AddHeroData, hero, isNew);
        Settle();
        return hero->dbhero->guid;
    };
    const Guid first = push(true), second = push(true);
    // The third copy comes without the new flag. It still counts as a hero, so the count is 3,
    // while the list of new templates holds Odo a single time for the two flagged pushes.
    push(false);

    EXPECT_EQ(heroes()->heroCount(), 3);
    EXPECT_EQ(heroes()->GetHero(first)->resID(), Odo);
    EXPECT_EQ(heroes()->FindHeroByResID(Odo)->guid(), heroes()->GetMyHeros()[2]->guid()) << "the newest";
    EXPECT_NE(heroes()->FindHeroByResID(Odo)->guid(), second);
    EXPECT_THAT(heroes()->NewHeros(), ElementsAre(Odo));

    // A GUID that is registered already keeps its first hero.
    const Ref<DBHeroData> again = New<DBHeroData>();
    // The repeated record carries the first hero's GUID but another template, so the resID read at
    // the end shows which of the two was kept.
    again->dbhero = New<DBHero>();
    again->dbhero->guid = first;
    again->dbhero->cardId = Sable;
    gate.Push(IHeroClient::AddHeroData, again, false);
    Settle();
    log.TakeErrors();
    EXPECT_EQ(heroes()->GetHero(first)->resID(), Odo);
}

TEST_F(HeroLogicTest, QualityResultsQueueAndRaiseOnlyALowerQuality) {
    Own(Brann, 10, 1, 4);
    EnterGame();
    const auto result = [&](int heroId, bool isNew, int quality) {
        const Ref<RewardResult> pushed = New<RewardResult>();
        pushed->heroId = heroId;
        pushed->isNew = isNew;
        pushed->newQuery = quality;
        gate.Push(IHeroClient::RefreshHeroQuality, pushed);
        Settle();
    };
    // Sable is not owned at this point, yet a result flagged as new is queued without an expected
    // error. The unflagged one for Isolt, who is not owned either, is queued as well but logs that
    // the hero is null.
    result(Sable, true, 5);
    result(Brann, false, 3);
    EXPECT_EQ(HeroOf(Brann)->quality(), 4) << "never lowered";
    result(Brann, false, 5);
    EXPECT_EQ(HeroOf(Brann)->quality(), 5);
    result(Isolt, false, 5);
    log.ExpectError("HeroLogic RefreshHeroQuality hero == null heroID=1002");

    // The queue holds Sable 5, Brann 3, Brann 5 and Isolt 5, in the order of the pushes. Asking
    // for a hero discards the entries ahead of its first one and takes that one out, so these
    // three calls depend on their order: the first leaves Brann 5 and Isolt 5, the second leaves
    // nothing, and the third finds an empty queue and gets null.
    EXPECT_EQ(heroes()->GetAddRewardRestlt(Brann)->newQuery, 3) << "the one of Sable is dropped";
    EXPECT_EQ(heroes()->GetAddRewardRestlt(Isolt)->heroId, Isolt) << "the second of Brann is dropped";
    EXPECT_EQ(heroes()->GetAddRewardRestlt(Brann), nullptr);
}

TEST_F(HeroLogicTest, AnswersQueriesAboutTemplatesAndTheBestTeam) {
    // The levels spread from 1 to 7 by id, which keeps the heroes' battle values apart: 1006 gets
    // 1 + 5 = 6, and 1008, a multiple of 7, gets 1.
    for (const int id : {Brann, Isolt, Odo, Sable, Corvin, Mira, 1008, 1009, 1010, Wren})
        Own(id, 1 + id % 7);
    EnterGame();
    List<int64_t> values;
    for (const Ref<IHero>& hero : heroes()->GetMyHeros())
        values.Add(hero->BattleValue());
    values.Sort();
    int64_t nine = 0;
    // After the sort the smallest value stands at index 0, so starting at 1 sums the nine
    // strongest of the ten.
    for (int i = 1; i < values.Count(); ++i)
        nine += values[i];
    EXPECT_EQ(heroes()->TeamMaxBattleValue(), nine) << "the weakest of ten is left out";

    EXPECT_THAT(heroes()->GetNotOwnHeros(), testing::ElementsAre(1011, 1012, 1013, 1014, 1015, 1016))
        << "the sample heroes that this player lacks";
    const Ref<IHero> preview = heroes()->GetTempHero(Mira);
    EXPECT_EQ(preview->dbHero()->level, 1);
    EXPECT_EQ(preview->quality(), 4);
    EXPECT_EQ(heroes()->heroCount(), 10) << "a temporary hero is not registered";
    EXPECT_EQ(heroes()->GetTempHero(4242), nullptr);
    log.ExpectError("hero_ITEM is null ,res_id=4242");
    // The hero that the cards of a lacking template show: one for each template, made once.
    const Ref<IHero> shown = heroes()->GetTemplateHero(1011);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->dbHero()->level, 1);
    EXPECT_EQ(shown->quality(), HeroTable::Find(1011)->rarity);
    EXPECT_EQ(shown->dbHero()->dbStarLevel(), HeroTable::Find(1011)->star);
    EXPECT_EQ(heroes()->GetTemplateHero(1011), shown);
    EXPECT_NE(heroes()->GetTemplateHero(1012), shown);
    EXPECT_EQ(heroes()->GetTemplateHero(4242), nullptr);
    EXPECT_EQ(heroes()->heroCount(), 10);

    EXPECT_EQ(heroes()->GetQueryStrById(4), "Epic");
    EXPECT_EQ(heroes()->GetQueryStrById(6), "");
    log.ExpectError("HeroLogic GetQueryStrById query=6");
    // Both answers are 3, but for different reasons: 4242 has no template and falls back to 3 with
    // an error, while 3 is Corvin's own starting quality.
    EXPECT_EQ(IHeroPublicPlugin::Find()->GetHeroTemplateQuality(4242), 3);
    EXPECT_EQ(IHeroPublicPlugin::Find()->GetHeroTemplateQuality(Corvin), 3);
    log.ExpectError("GetHeroTemplateQuality");
    EXPECT_THAT(heroes()->GetJobsByjobID(2), ElementsAre(3, 6));
    // A job id without a match gives an empty list, not null, so the result can be counted
    // directly.
    EXPECT_EQ(heroes()->GetJobsByjobID(5).Count(), 0);
}

TEST_F(HeroLogicTest, ATemporaryHeroAnnouncesNothing) {
    Own(Brann, 10);
    EnterGame();
    const Ref<Announcements> seen = New<Announcements>(*heroes());
    const Ref<IHero> copy = heroes()->GetTempHero(HeroOf(Brann)->dbHero());
    copy->BattleValue();
    EXPECT_THAT(seen->seen, IsEmpty());
    // The hero itself announces a change of its value; the weapon's start has already computed it once.
    HeroOf(Brann)->dbHero()->dbLevel(11);
    HeroOf(Brann)->BattleValue();
    EXPECT_EQ(seen->CountOf(eHeroChangeType::battleValue), 1);
}

TEST_F(HeroLogicTest, AReloginStartsTheHeroesAfresh) {
    Own(Corvin, 10);
    EnterGame();
    // Holding the old object keeps it alive over the relogin. Were it freed, the new one could be
    // placed at the same address and the comparison below would prove nothing.
    const Ref<HeroLogic> first = heroes();
    Relogin();
    EnterGame();
    EXPECT_NE(heroes(), first);
    EXPECT_EQ(heroes()->heroCount(), 1);
    EXPECT_EQ(HeroOf(Corvin)->GetCardPro().Get(ProType::Attack),
              BattleProperty::ComputeBaseHeroPros(Corvin, 10).Get(ProType::Attack));
}

} // namespace
} // namespace game::hero
