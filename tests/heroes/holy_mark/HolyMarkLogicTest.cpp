#include "heroes/holy_mark/HolyMarkLogic.h"
#include "base/KeptBlocks.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "records/hero/Remote.h"
#include "records/holy_mark/Conditions.h"
#include "records/holy_mark/Remote.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/holy_mark/HolyMarkAnswers.h"
#include "tables/TableMgr.h"
#include "tests/heroes/holy_mark/HolyMarkTestSupport.h"
#include "tests/shell/support/Ledger.h"
#include "tests/shell/support/SampleTables.h"
#include "tests/tables/TrustingChecks.h"

#include <gmock/gmock.h>

#include <map>

namespace game::holy_mark {
namespace {

using Result = HolyMarkEnum::eHolyMarkResult;
using testing::ElementsAre;

TEST_F(HolyMarkTest, LuckLookupsWalkTheThresholdsOfALevel) {
    EnterGame();
    const Ref<markstar_Table> stars = markstar_Table::singleton();
    struct Case {
        int luck, shownRank, cap, drawn;
    };
    // Thresholds 0, 100 and 300: the shown rank is the next one above, the drawn one the highest reached.
    for (const Case c : {Case{150, 3, 300, 2}, Case{300, 3, 300, 3}, Case{99, 2, 100, 1}, Case{0, 2, 100, 1}}) {
        // Luck 150 has passed 100 but not 300, so rank 3 is shown with a cap of 300. At 300 no
        // threshold lies above, and both stay at the last one.
        EXPECT_EQ(stars->GetLuckyRankByLuckyValue(1, c.luck), c.shownRank) << c.luck;
        EXPECT_EQ(stars->GetMaxLuckyValueByLuckyValue(1, c.luck), c.cap) << c.luck;
        // Weights 70, 25 and 5 in every rank: a roll of 95 falls on the second star of the drawn rank.
        EXPECT_EQ(stars->GetTotalRatio(1, c.luck, false), 100);
        EXPECT_EQ(stars->GetRarityByLuckyValueAndRatio(1, c.luck, 95, false), 5) << c.luck;
        EXPECT_EQ(stars->GetRarityByLuckyValueAndRatio(1, c.luck, 100, false), 1);
    }
    EXPECT_EQ(stars->GetGridCountByLevel(1), 3);
    // Level 9 has no rows. The lookups then fall back to 0 grids and rank 1, and the luck itself
    // becomes the cap.
    EXPECT_EQ(stars->GetGridCountByLevel(9), 0);
    EXPECT_EQ(stars->GetLuckyRankByLuckyValue(9, 5), 1);
    EXPECT_EQ(stars->GetMaxLuckyValueByLuckyValue(9, 5), 5);
}

TEST_F(HolyMarkTest, RowsDeriveTheirListsAndLookups) {
    // Item 0 drops the first pair and the third is filled instead, so the single entry in
    // MakeItems must come from the third column. The tables are replaced before EnterGame reads
    // them.
    SetTable("makemark", SampleWith("makemark", {{101, {{"item1", "0"}, {"itemtype3", "2"}, {"item3", "2002"}}}}));
    SetTable("en/holymark_s", SampleWith("en/holymark_s", {{10103, {{"res", "a tip of words$the function text$more"}}},
                                                           {10104, {{"res", "first line\\nsecond line$one\\ntwo"}}}}));
    SetTable("holymark", SampleWith("holymark", {{10104, {{"main_type2", "0"}, {"main_value1", "0"}}}}));
    EnterGame();
    EXPECT_EQ(makemark_Table::Find(101)->MakeItems.Count(), 1);
    EXPECT_EQ(makemark_Table::Find(101)->MakeItems[0].item, 2002);
    EXPECT_EQ(makemark_Table::singleton()->GetMinMakeLv(), 1);
    EXPECT_EQ(makemark_Table::singleton()->GetMaxMakeLv(), 2);
    // The text is cut at each "$": the first part is the tip, the second the function text, and
    // the third is left out. Spaces are removed from both.
    EXPECT_EQ(holymark_s_Table::Find(10103)->I_tips(), "atipofwords");
    EXPECT_EQ(holymark_s_Table::Find(10103)->I_funcTips(), "thefunctiontext");
    EXPECT_EQ(holymark_s_Table::Find(10104)->I_tips(), "firstline\nsecondline"); // a two-line tip keeps its break
    EXPECT_EQ(holymark_s_Table::Find(10104)->I_funcTips(), "one\ntwo");
    EXPECT_TRUE(holymark_Table::Find(10104)->mainPros.IsEmpty()); // each pair lost one of its two values
    EXPECT_EQ(holymark_Table::Find(10105)->mainPros.Count(), 2);
    // The result is the highest level of the type's rows that the hero reaches: 35 gives 30, 29
    // gives 1, and a type without rows gives 0.
    EXPECT_EQ(holymark_Table::singleton()->GetMaxHeroLvOfType(1, 35), 30);
    EXPECT_EQ(holymark_Table::singleton()->GetMaxHeroLvOfType(1, 29), 1);
    EXPECT_EQ(holymark_Table::singleton()->GetMaxHeroLvOfType(9, 50), 0);
    const Ref<resolve_Table> resolves = resolve_Table::singleton();
    EXPECT_EQ(resolves->GetResolveItemByLvAndQuality(1, 3, 5)->count, 30);
    // No row for this quality gives null, not the nearest row.
    EXPECT_FALSE(resolves->GetResolveItemByLvAndQuality(1, 3, 6));
    // Column 4 of a refine price comes before column 3.
    EXPECT_THAT(markshape_Table::singleton()->GetMarkShapeByLevel(1)->MakeShapeConsumeItems[0].moneyNum,
                ElementsAre(0, 50, 0, 2000));
    EXPECT_THAT(holycorel_Table::Find(1)->resonance_ids, ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(holycore_lv_Table::singleton()->max_lv, 10);
}

// A core's resonance without a row is reported under the column that holds it, past an empty column too.
TEST_F(HolyMarkTest, AMissingResonanceIsReportedUnderItsOwnColumn) {
    // The -1 is left out of the list, which moves 999 from the third column to the second place. A
    // report that counted list places would therefore name the wrong column.
    SetTable("holycore", SampleWith("holycore", {{1, {{"resonance_id2", "-1"}, {"resonance_id3", "999"}}}}));
    StartClient();
    EXPECT_THAT(holycorel_Table::Find(1)->resonance_ids, ElementsAre(1, 999, 4, 5, 6));
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->assertContont = New<TrustingChecks>();
    tables->Check();
    log.ExpectError("圣印核心:" + TableMgr::DataError() + "字段:resonance_id3数据:999在resonance_ITEM表不存在！");
}

TEST_F(HolyMarkTest, CoreExperienceCarriesOverLevels) {
    EnterGame();
    struct Case {
        // Start level and experience, the change, whether AddExp reports a change, and the level
        // and experience it must end with.
        int level;
        int64_t exp, change;
        bool changed;
        int endLevel;
        int64_t endExp;
    };
    // Levels 1 to 3 need 50, 100 and 200; level 10 is the top.
    for (const Case c : {Case{2, 30, 90, true, 3, 20}, Case{2, 30, 70, true, 3, 0}, Case{1, 0, 1000, true, 5, 350},
                         Case{10, 5, 7, true, 10, 12}, Case{2, 30, 0, false, 2, 30}, Case{3, 0, -60, true, 2, 40},
                         Case{3, 0, -120, true, 1, 30}, Case{3, 0, -500, true, 1, 0}, Case{1, 0, -5, false, 1, 0}}) {
        HolyMarkData data;
        // Sets the field itself and not Level(4)-style through the setter, which would mark the
        // properties as changed and raise the event.
        data.level = c.level;
        data.exp = c.exp;
        // A gain pays for level after level: 30 + 90 = 120, less 100 for level 2, leaves 20 at
        // level 3. A loss borrows backwards: 0 - 120 + 100 + 50 = 30 at level 1. Below that it
        // stops at level 1 with 0, and at level 10 the experience just grows. A change of 0, or a
        // loss with nothing left to take, returns false.
        EXPECT_EQ(HolyMarkPublic::AddExp({}, data, c.change), c.changed) << c.change;
        EXPECT_EQ(data.Level(), c.endLevel) << c.change;
        EXPECT_EQ(data.exp, c.endExp) << c.change;
    }
}

TEST_F(HolyMarkTest, ARecordRaisesOnlyForANewLevelAndCopiesShareTheirLines) {
    const Ref<HolyMarkData> data = New<HolyMarkData>();
    int raised = 0;
    data->HolyMarkDataChange.Add(data, [&] { ++raised; });
    // Cleared by hand, so that the setter's own effect on it can be seen.
    data->prosChange = false;
    data->Level(data->Level());
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(data->prosChange);
    data->Level(4);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(data->prosChange);
    // The handler refers to the local counter, so it is removed while that still exists.
    data->HolyMarkDataChange.Clear();

    const Ref<DBHolyMarkData> mark = New<DBHolyMarkData>();
    mark->templateID = 10105;
    mark->UUID = Guid::NewGuid();
    mark->prosList.Add(New<SubAttrData>());
    const Ref<DBHolyMarkData> copy = New<DBHolyMarkData>();
    EXPECT_EQ(copy->Copy(mark), copy);
    // The same line object, not an equal one: an edit of a line through either mark shows in both.
    EXPECT_EQ(copy->prosList[0], mark->prosList[0]);
    // Copying from null returns null, yet it also empties the target, so nothing of the earlier
    // mark remains in it.
    EXPECT_EQ(copy->Copy(nullptr), nullptr);
    EXPECT_EQ(copy->templateID, 0);
    EXPECT_TRUE(copy->UUID.IsEmpty());
    EXPECT_TRUE(copy->prosList.IsEmpty());
}

TEST_F(HolyMarkTest, LineValuesFollowTheirKindAndRareLinesCountAgainstTheRow) {
    EnterGame();
    const Ref<DBHolyMarkData> gold = GoldOfSlot(0); // lines: attack, HP, defence, magic defence
    // 10 × 1 × the grade's 3 ÷ 10 for the first line, grade 5.
    EXPECT_DOUBLE_EQ(HolyMarkPublic::GetProsByID(*gold, gold->prosList[0]), 3);
    const Ref<SubAttrData> percent = New<SubAttrData>();
    percent->subattr_id = 5;
    percent->subattr_color_id = 4;
    EXPECT_NEAR(HolyMarkPublic::GetProsByID(*gold, percent), 0.04, 1e-6);
    const Ref<SubAttrData> rare = New<SubAttrData>();
    rare->subattr_id = 6;
    rare->subattr_color_id = 5;
    // The rare line has no value of its own here; it matters through the count below.
    EXPECT_EQ(HolyMarkPublic::GetProsByID(*gold, rare), 0);
    gold->prosList.Add(rare);
    // Places in prosList, not line IDs: 4 is the rare line just added as the fifth. Locked, it no
    // longer counts as surplus, so 1 becomes 0.
    const List<int> locks{0, 4};
    EXPECT_EQ(HolyMarkPublic::GetSurplusRareCount(*gold, nullptr), 1);
    EXPECT_EQ(HolyMarkPublic::GetSurplusRareCount(*gold, &locks), 0);
    // Takes the rare line off again and leaves the mark with its four lines.
    gold->prosList.RemoveAt(4);
}

TEST_F(HolyMarkTest, RefineChargesGiveBackHalfRoundedToEven) {
    EnterGame();
    const Ref<DBHolyMarkData> gold = GoldOfSlot(0);
    // A mark without an entry among the charges gives nothing back.
    EXPECT_EQ(logic()->GetRefineMoneyReturnChangeCount(gold), 0);
    // The halves are 1.5, 2.5 and 3.5. Rounded to the even neighbour they give 2, 2 and 4, where
    // plain rounding up would make the second one 3.
    for (const auto [charge, back] : {std::pair{3, 2}, std::pair{5, 2}, std::pair{7, 4}}) {
        logic()->db->refineMarkChargeDic.Set(gold->UUID, charge);
        EXPECT_EQ(logic()->GetRefineMoneyReturnChangeCount(gold), back) << charge;
    }
    // Level 1, Gold, one line of Gold grade: the second entry's 10 × 3.
    EXPECT_EQ(logic()->GetRefineMoneyReturnCount(gold, 1), 4 + 30);
}

TEST_F(HolyMarkTest, WornMarksAndTheCoreAddToTheHeroOnceAndStaleOnChange) {
    EnterGame();
    const Ref<hero::IHero> hero = Hero();
    const PropertySet first = logic()->GetPros(*hero);
    EXPECT_GT(first.Get(battle::ProType{2}), 0); // the Gold mark's attack
    const PropertySet again = logic()->GetPros(*hero);
    EXPECT_EQ(first, again);
    const Ref<HolyMarkData> data = logic()->GetHeroHolyMarkData(hero->guid());
    // Taking the mark out of the dictionary tells nobody, so the kept properties stay as they were
    // until InvokeChange below.
    data->holyMarkSlots.Remove(0);
    EXPECT_EQ(logic()->GetPros(*hero), first); // cached until the record changes
    data->InvokeChange();
    EXPECT_LT(logic()->GetPros(*hero).Get(battle::ProType{2}), first.Get(battle::ProType{2}));

    const Ref<hero::IHero> bare = heroes()->FindHeroByResID(1002);
    EXPECT_TRUE(logic()->GetPros(*bare).IsEmpty());
    // The two differ on purpose for a hero without marks: GetPros stays empty while this one lists
    // the resonances.
    EXPECT_FALSE(logic()->GetHeroHolyMarkPros(*bare).IsEmpty()); // the level-1 resonances
    EXPECT_EQ(logic()->HeroHolyCoreLevel(bare->guid()), 1);
    EXPECT_EQ(logic()->HeroHolyCoreLevel(hero->guid()), 2);
}

TEST_F(HolyMarkTest, WithoutABetterMarkEquipAllFindsNothingAndUnequipAllOfABareHeroTips) {
    EnterGame();
    EXPECT_EQ(logic()->GetHeroCanStrengthCountRed(Hero().get()), 0);
    Await(logic()->OneKeyEquipHolyMark(Hero()->guid()));
    // The gate counts the requests that were sent; with nothing to improve, the call must end
    // before it asks the server.
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::OneKeyEquipHolyMark), 0);

    const Ref<hero::IHero> bare = heroes()->FindHeroByResID(1002);
    Await(logic()->OneKeyUnEquipHolyMark(bare->guid()));
    // Here too the client decides by itself, and tells the player with a tip instead of a request.
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::OneKeyUnEquipHolyMark), 0);
    EXPECT_THAT(Tips(), ElementsAre("This hero wears no marks."));
}

TEST_F(HolyMarkTest, OneKeyEquipMovesTheReleasedMarkToTheOtherSlotOfItsType) {
    const Ref<standin::HolyMarkAnswers> marks = server.Get<standin::HolyMarkAnswers>();
    // The better mark belongs in slot 0 and frees the Gold one there. Slot 3 takes the same type
    // and holds a poor mark, so the Gold one should move on to it and the poor one go to the bag.
    const Ref<DBHolyMarkData> better = marks->Stock(10105, {5, 5, 5, 5});
    const Ref<DBHolyMarkData> poor = marks->Stock(10103, {1});
    marks->Wear(1001, 3, poor);
    EnterGame();
    const Guid old = GoldOfSlot(0)->UUID;
    EXPECT_EQ(logic()->GetHeroCanStrengthCountRed(Hero().get()), 1);
    Await(logic()->OneKeyEquipHolyMark(Hero()->guid()));
    const auto calls = gate.CallsOf(IHolyMarkServer::OneKeyEquipHolyMark);
    ASSERT_EQ(calls.Count(), 1);
    // The second argument of the request is the plan, from slot to mark; the first is the hero.
    const Dict<int, Guid>& plan = std::get<1>(calls[0]);
    EXPECT_EQ(plan.Get(0), better->UUID);
    EXPECT_EQ(plan.Get(3), old);
    EXPECT_EQ(logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 3)->dBHolyMarkData->UUID, old);
    EXPECT_TRUE(logic()->GetHolyMarkSortDic(1).Find(
        [&](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->UUID == poor->UUID; }));
    // With the best marks worn, the same question must find nothing more to improve.
    EXPECT_EQ(logic()->GetHeroCanStrengthCountRed(Hero().get()), 0);
}

// After a one-key equip only what moved is weighed again; every hero's best candidates must still be those that a
// full scan of the bag finds.
TEST_F(HolyMarkTest, AfterAOneKeyEquipEveryHerosBestCandidatesAreThoseOfAFullScan) {
    // The best mark for the empty slot 2 of hero 1001 is the best of its type for the other heroes too.
    server.Get<standin::HolyMarkAnswers>()->Stock(10305, {5, 5, 5, 5});
    EnterGame();
    // Reads what is kept for a hero without having it worked out. An empty map means that nothing
    // is kept, while a slot without a candidate appears with an empty Guid, so it takes part in
    // the comparison.
    const auto candidates = [](hero::IHero& hero) {
        std::map<int, Guid> found;
        if (const BestSlots* best = logic()->heroHighestHolyMarkData.Find(hero.guid()))
            for (int slot = 0; slot < best->Count(); ++slot) {
                const Ref<LocalHolyMarkData> view = best->Get(slot);
                found[slot] = view->dBHolyMarkData ? view->dBHolyMarkData->UUID : Guid{};
            }
        return found;
    };
    // Fills the candidates of all heroes first; otherwise the equip would have nothing kept to
    // bring up to date.
    for (const Ref<hero::IHero>& hero : heroes()->GetMyHeros())
        logic()->RefreshRedData(*hero);
    Await(logic()->OneKeyEquipHolyMark(Hero()->guid()));
    Settle();
    // A new mark of that type reaches the bag while the other heroes keep their candidates.
    for (const Ref<hero::IHero>& hero : heroes()->GetMyHeros())
        logic()->GetHeroCanStrengthCountRed(hero.get());
    // Makes a mark of type 3, the type of the stocked 10305, so the kept candidates have to be
    // weighed against a newcomer.
    Await(logic()->MakeHolyMark(1, 3, true));
    Settle();
    int kept = 0;
    for (const Ref<hero::IHero>& hero : heroes()->GetMyHeros()) {
        const std::map<int, Guid> after = candidates(*hero);
        if (after.empty())
            continue; // found again when next asked
        ++kept;
        // Dropping the entry forces the refresh to scan the whole bag, which gives the answer the
        // kept one is held against.
        logic()->RemoveHighestHolyMarkData(hero->guid());
        logic()->RefreshRedData(*hero);
        EXPECT_EQ(after, candidates(*hero)) << "hero " << hero->resID();
    }
    // Without this, a logic that dropped every hero's candidates would skip all comparisons and
    // still pass.
    EXPECT_GT(kept, 0) << "no hero kept its candidates";
}

// The red point pass looks at the heroes one after another: the first look makes room for what is kept of every hero,
// so that each further one takes none of its own.
TEST_F(HolyMarkTest, AfterTheFirstHeroLookingAtAnotherTakesNoRoomOfItsOwn) {
    server.Get<standin::HolyMarkAnswers>()->Stock(10305, {5, 5, 5, 5});
    EnterGame();
    const List<Ref<hero::IHero>> all = heroes()->GetMyHeros();
    // At least two heroes have to follow the first, or there would be too little to measure.
    ASSERT_GT(all.Count(), 2);
    int shown = logic()->GetHeroCanStrengthCountRed(all[0].get());
    // Read after the first look, whose own taking of room is allowed.
    const std::int64_t taken = kept::TakenCount();
    for (int i = 1; i < all.Count(); ++i)
        shown += logic()->GetHeroCanStrengthCountRed(all[i].get());
    EXPECT_EQ(kept::TakenCount() - taken, 0) << all.Count() << " heroes";
    // Shows that the looks really found something, so the zero above isn't that of a pass without
    // work.
    EXPECT_GT(shown, 0);
}

TEST_F(HolyMarkTest, ARefusedOneKeyEquipPutsEveryMarkBack) {
    const Ref<DBHolyMarkData> better = server.Get<standin::HolyMarkAnswers>()->Stock(10105, {5, 5, 5, 5});
    // A result left at its defaults counts as a refusal.
    gate.Answer(IHolyMarkServer::OneKeyEquipHolyMark, New<HolyMarkDataResult>());
    EnterGame();
    const Guid old = GoldOfSlot(0)->UUID;
    Await(logic()->OneKeyEquipHolyMark(Hero()->guid()));
    // The request did go out, so what follows tests the way back after the answer and not an early
    // return.
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::OneKeyEquipHolyMark), 1);
    // The slot record, the slot's view and the owner noted on both marks must agree again; a
    // half-undone move would show in just one of them.
    EXPECT_EQ(logic()->GetHeroHolyMarkData(Hero()->guid())->holyMarkSlots.Get(0), old);
    EXPECT_EQ(logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 0)->dBHolyMarkData->UUID, old);
    EXPECT_TRUE(logic()->GetHolyMarkData(better->UUID)->heroGuid.IsEmpty());
    EXPECT_EQ(logic()->GetHolyMarkData(old)->heroGuid, Hero()->guid());
}

TEST_F(HolyMarkTest, ASoldMarkLeavesTheBestCandidates) {
    const Ref<DBHolyMarkData> better = server.Get<standin::HolyMarkAnswers>()->Stock(10105, {5, 5, 5, 5});
    EnterGame();
    EXPECT_EQ(logic()->GetHeroCanStrengthCountRed(Hero().get()), 1);
    // The server takes the mark away by itself, without a call to the logic. The count can fall
    // from 1 to 0 only if the push also reaches the kept candidates.
    gate.Push(backpack::IBackPackClient::RemoveItem, better->UUID);
    Settle();
    EXPECT_EQ(logic()->GetHeroCanStrengthCountRed(Hero().get()), 0);
}

TEST_F(HolyMarkTest, AKeptStrengthAnswerFollowsTheSlotsAndTheHero) {
    EnterGame();
    const Ref<hero::IHero> hero = Hero();
    const auto count = [&] { return logic()->GetHeroCanStrengthCountRed(hero.get()); };
    EXPECT_EQ(count(), 0);
    // Asked twice in a row, so that the second answer comes while one is already kept.
    EXPECT_EQ(count(), 0);
    // Remembered before the slot is emptied, because afterwards the slot no longer leads to the
    // mark.
    const Guid gold = GoldOfSlot(1)->UUID;
    Await(logic()->UnEquipHolyMark(hero->guid(), 1));
    EXPECT_EQ(count(), 1) << "the emptied slot takes the mark back from the bag";
    Await(logic()->EquipHolyMark(hero->guid(), 1, gold));
    EXPECT_EQ(count(), 0);

    // Marks that need level 30 come within reach, and go again.
    gate.Push(hero::IHeroClient::SetHeroLevelExpData, hero->guid(), 30, int64_t{0});
    Settle();
    EXPECT_EQ(count(), 1);
    // The way down matters as much: an answer kept at level 30 would go on offering marks that a
    // hero of level 10 can't wear.
    gate.Push(hero::IHeroClient::SetHeroLevelExpData, hero->guid(), 10, int64_t{0});
    Settle();
    EXPECT_EQ(count(), 0);
}

TEST_F(HolyMarkTest, EquipMovesTheOldMarkBackToTheBag) {
    EnterGame();
    const Guid old = GoldOfSlot(1)->UUID;
    const Ref<LocalHolyMarkData> blue = logic()->GetHolyMarkSortDic(2)[0];
    int succeeded = 0;
    logic()->EquipSuccessEvent.Add(logic(), [&] { ++succeeded; });
    Await(logic()->EquipHolyMark(Hero()->guid(), 1, blue->dBHolyMarkData->UUID));
    EXPECT_EQ(succeeded, 1);
    // The slot holds the very view that was in the bag, so equipping moves the object and makes no
    // new one.
    EXPECT_EQ(logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 1), blue);
    EXPECT_TRUE(logic()->GetHolyMarkSortDic(2).Find(
        [&](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->UUID == old; }));

    gate.Answer(IHolyMarkServer::UnEquipHolyMark, New<HolyMarkDataResult>());
    Await(logic()->UnEquipHolyMark(Hero()->guid(), 1));
    EXPECT_EQ(logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 1), blue); // refused: nothing moves
}

TEST_F(HolyMarkTest, FeedingTheCoreStoresItsLevelAndListsWhatCameBack) {
    EnterGame();
    List<Guid> feed; // one Blue mark of 50 experience and one of 40
    // The two marks are of different types, and -1 lists marks without narrowing to one type.
    for (const int templateId : {10203, 10403})
        feed.Add(logic()
                     ->GetHolyMarkSortDic(-1)
                     .Find([&](const Ref<LocalHolyMarkData>& view) {
                         return view->dBHolyMarkData->templateID == templateId;
                     })
                     ->dBHolyMarkData->UUID);
    int level = 0;
    logic()->CoreLevelUp.Add(logic(), [&](int value) { level = value; });
    Await(logic()->HolyCoreStrength(Hero()->guid(), feed));
    // The core starts at level 2 with 30. The marks add 50 + 40 = 90, which makes 120; level 2
    // takes 100, and 20 remain at level 3.
    EXPECT_EQ(level, 3);
    EXPECT_EQ(logic()->GetHeroHolyMarkData(Hero()->guid())->Level(), 3);
    EXPECT_EQ(logic()->GetHeroHolyMarkData(Hero()->guid())->exp, 20);
    EXPECT_THAT(Tips(), ElementsAre("Given back: Whetstones x10"));

    const Ref<LocalHolyMarkData> worn = logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 0);
    Await(logic()->HolyCoreStrength(Hero()->guid(), {worn->dBHolyMarkData->UUID}));
    // Still the one request from the first feed: a worn mark is turned down before anything is
    // sent, and logged instead.
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::HolyCoreStrength), 1);
    EXPECT_EQ(log.TakeErrors().size(), 1u); // the mark is worn
}

TEST_F(HolyMarkTest, ARefineKeepsItsCandidateApartUntilSaved) {
    EnterGame();
    const Ref<DBHolyMarkData> gold = GoldOfSlot(0);
    // Locking all four lines would leave none to draw anew, so the call stops with an error and
    // sends nothing.
    Await(logic()->RefineHolyMark(gold->UUID, List<int>{0, 1, 2, 3}));
    log.ExpectError("HolyMarkLogic RefineHolyMark lockList.Count:4 is out of prosList size:4");
    EXPECT_EQ(gate.CountOf(IHolyMarkServer::RefineHolyMark), 0);

    Await(logic()->RefineHolyMark(gold->UUID, List<int>{0}));
    // The result waits in refineMarkData. Its second line has grade 5 while the worn mark still
    // shows 4, so the player can compare both.
    const Ref<DBHolyMarkData> candidate = logic()->db->refineMarkData;
    ASSERT_TRUE(candidate);
    EXPECT_EQ(candidate->prosList[1]->subattr_color_id, 5);
    EXPECT_EQ(GoldOfSlot(0)->prosList[1]->subattr_color_id, 4);
    EXPECT_EQ(logic()->db->refineMarkChargeDic.Get(gold->UUID), 5);
    Await(logic()->SaveRefineHolyMark());
    EXPECT_FALSE(logic()->db->refineMarkData);
    EXPECT_EQ(GoldOfSlot(0)->prosList[1]->subattr_color_id, 5);
    // Saving puts the candidate object itself into the slot; references taken earlier, such as
    // gold, still point to the old record.
    EXPECT_EQ(logic()->GetLocalHolyMarkDataByPos(Hero()->guid(), 0)->dBHolyMarkData, candidate);

    // From here on each refine is answered with NoMoney, which must give a tip and leave no
    // candidate behind.
    gate.On(IHolyMarkServer::RefineHolyMark, [](Guid, List<int>) {
        const Ref<RefineHolyMarkResult> refused = New<RefineHolyMarkResult>();
        refused->result = Result::NoMoney;
        return refused;
    });
    Await(logic()->RefineHolyMark(gold->UUID, std::nullopt));
    EXPECT_THAT(Tips(), ElementsAre("The refine failed."));
    EXPECT_FALSE(logic()->db->refineMarkData);
}

TEST_F(HolyMarkTest, MakingIsDecidedAtTheFirstReachableLevelFromTheTop) {
    EnterGame();
    EXPECT_EQ(logic()->HolyMarkCanMake(1, 1), MolyMarkCanMakeResult::Success);
    // There is nothing to make for 7, which is told apart from a failed requirement by Error.
    EXPECT_EQ(logic()->HolyMarkCanMake(7, 1), MolyMarkCanMakeResult::Error);
    EXPECT_TRUE(logic()->CanMakeHolyMark(1));
    Await(logic()->MakeHolyMark(1, 2, false));
    // The luck is stored under the first argument of the make, 1, and the made mark joins the list
    // of type 2.
    EXPECT_EQ(logic()->db->luckyDic.Get(1), 170);
    EXPECT_EQ(logic()->GetHolyMarkSortDic(2).Count(), 4);
}

// A make whose price or material the stand-in meets as no number is refused with the line that names its cell: it
// would read as 0, and take nothing of it. Nothing is taken, the luck stays, and so after a relogin.
TEST_F(HolyMarkTest, AMakeOfACostOfNoNumberIsRefused) {
    EnterGame();
    const int luck = logic()->db->luckyDic.Get(1);
    // One cell is spoiled per round. Each table starts again from the sample, so the cell of the
    // round before is whole again.
    for (const char* column : {"moneynum", "moneytype", "amount1", "item1"}) {
        SCOPED_TRACE(column);
        // Changes the table on the server's side, after the client has entered, so the client
        // still sees a proper cost and sends the request.
        server.SetTable("makemark", TableFile(SampleWith("makemark", {{102, {{column, "abc"}}}})));
        // Taken before the make: the ledger compares the counts with those at this moment.
        Ledger ledger(*this);
        Await(logic()->MakeHolyMark(1, 2, false));
        Settle();
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(Format(
                        "table makemark, row 102, column {0}: abc is no number; what reads it is refused", column)));
        EXPECT_EQ(logic()->db->luckyDic.Get(1), luck);
        ledger.ExpectChanged();
        ledger.ExpectSameAfterRelogin();
    }
}

TEST_F(HolyMarkTest, CoreConditionsReadRecordsAndCountUntilAFeed) {
    EnterGame();
    using Type = statistics::eConditionType;
    HeroHolyCoreLevelActionData core;
    // A hero the player doesn't own counts as having a core of level 1, not 0.
    core.resID = 99999; // not owned
    EXPECT_EQ(ConditionValue(core, Type::HeroHolyCoreLevel), 1);
    core.resID = 1001;
    EXPECT_EQ(ConditionValue(core, Type::HeroHolyCoreLevel), 2);

    HolyCoreLevelHeroNumActionData count;
    // Counts heroes whose core is at level 2 or higher; at first that is hero 1001 alone.
    count.level = New<statistics::ConditionValueFuncData>(statistics::ConditionValueType::GTE, 2);
    EXPECT_EQ(ConditionValue(count, Type::HolyCoreLevelHeroNum), 1);
    const Ref<hero::IHero> other = heroes()->FindHeroByResID(1002);
    const Ref<HolyMarkData> record = New<HolyMarkData>();
    record->level = 4;
    // Written straight into the dictionary, past the logic, so the kept count doesn't notice the
    // second hero.
    logic()->allHeroHolyMarkData().Set(other->guid(), record);
    EXPECT_EQ(ConditionValue(count, Type::HolyCoreLevelHeroNum), 1); // cached
    const List<Ref<LocalHolyMarkData>> spare = logic()->GetHolyMarkSortDic(4);
    // The feed goes through the logic and makes the count stale, so the next ask finds both
    // heroes.
    Await(logic()->HolyCoreStrength(other->guid(), {spare[0]->dBHolyMarkData->UUID, spare[1]->dBHolyMarkData->UUID}));
    Settle();
    EXPECT_EQ(ConditionValue(count, Type::HolyCoreLevelHeroNum), 2);
}

// The selection keeps each mark's battle power; each change that it follows from must be seen on the next ask.
TEST_F(HolyMarkTest, AKeptBattlePowerIsReckonedAgainAfterTheMarkTheWornMarkOrTheHeroChanges) {
    EnterGame();
    const Ref<hero::IHero> hero = Hero();
    const Ref<DBHolyMarkData> worn = GoldOfSlot(1);
    const Ref<LocalHolyMarkData> blue = logic()->GetHolyMarkSortDic(2).Find(
        [](const Ref<LocalHolyMarkData>& view) { return view->dBHolyMarkData->templateID == 10203; });
    ASSERT_TRUE(worn && blue);
    const Ref<DBHolyMarkData> mark = blue->dBHolyMarkData;
    // kept goes through the logic, which may answer from memory, and fresh works the power out
    // anew with the same hero and marks.
    const auto kept = [&] { return logic()->ComputeHolyMarkBattleInBackpack(hero.get(), mark, worn); };
    const auto fresh = [&] { return HolyMarkPublic::ComputeHolyMarkBattle(hero.get(), mark, worn); };
    // New lines, as a saved refine gives; lines may be shared, so new ones replace them.
    const auto refine = [](DBHolyMarkData& changed, int colour) {
        // Clears the mark's own list and fills it with new line objects; changing the old ones in
        // place would also alter marks that share them.
        changed.prosList.Clear();
        for (int id = 1; id <= 4; ++id) {
            const Ref<SubAttrData> line = New<SubAttrData>();
            line->subattr_id = id;
            line->subattr_color_id = colour;
            changed.prosList.Add(line);
        }
    };
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"the mark's lines", [&] { refine(*mark, 5); }},
        {"the hero's core level", [&] { logic()->GetHeroHolyMarkData(hero->guid())->Level(6); }},
    };
    // The first ask fills the memory, so each later one could return a stale value.
    int64_t before = kept();
    EXPECT_EQ(before, fresh());
    for (const auto& [change, make] : changes) {
        make();
        const int64_t after = kept();
        EXPECT_EQ(after, fresh()) << change;
        // A change without effect on the power would let a stale value pass the comparison above,
        // so the power has to differ.
        EXPECT_NE(after, before) << change << " should change the power";
        // The changes add up: the second is measured against the power that the first one left.
        before = after;
    }
}

} // namespace
} // namespace game::holy_mark
