/*
 * Checks how table rows are turned into usable data (split texts, indexes, clamped lookups, growth
 * and battle values) and how the stored hero records behave. Tests that need rows of their own
 * replace the tables first, then enter the game and read the result through the table singletons.
 * The last two tests use plain records, so they run without the fixture or a game.
 */
#include "base/Format.h"
#include "heroes/hero/api/BattleProperty.h"
#include "records/battle/record/BattleSetup.h"
#include "records/hero/HeroPercentPros.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tests/heroes/hero/HeroTest.h"

namespace game::hero {
namespace {

class HeroTablesTest : public HeroTest {
protected:
    static Ref<Tables> tables() { return Tables::singleton(); }

    /// The sample fragments that other features' rows name, at a stage of their own.
    static std::string OtherFragments() {
        // The tenth column, zb_stage_ID, is 0 in these rows, which keeps them out of the groups
        // for stages 5 and -1 that are looked up later.
        std::string rows;
        for (const int id : {1001, 1002, 1003, 1004, 1005, 1008, 1009, 1010})
            rows += Format("{0}|||||9|0|0|0|0|0|0|1|0|0|1|1|1|1|1|1|1|1|1|1\n", id);
        return rows;
    }
};

TEST_F(HeroTablesTest, ItemTextsLoseTheirBlanksAndKeepWhatFollowsTheDollarApart) {
    SetTable("en/item_exp_s", "id|name|tips|usepath|getpath\n"
                              "1|a|two words$two more||\n"
                              "2|b|no dollar here||\n"
                              "3|c|one$two$three||\n");
    // The qualities run 3, 1, 2 against the ids 1, 2, 3, so an order by id cannot pass for the
    // order by quality expected below.
    SetTable("item_exp", "id|qlty|iconset|iconimg|frameset|frameimg|price|RMB_price|stack|useTarget|exp|access_type\n"
                         "1|3|||||0|0|9|2|10|1\n2|1|||||0|0|9|2|10|1\n3|2|||||0|0|9|2|10|1\n");
    const std::string pieceColumns = "id|iconset|iconimg|frameset|frameimg|stack|usepath|getpath|zb_rates|zb_stage_ID|"
                                     "zb_currency_tp|zb_currency_count|access_type|price|RMB_price|isexchange|"
                                     "reward1_lower|reward1_upper|reward1_weight|reward2_lower|reward2_upper|"
                                     "reward2_weight|reward3_lower|reward3_upper|reward3_weight\n";
    SetTable("piece", pieceColumns +
                          "1006|||||9|0|0|0|-1|0|0|1|0|0|1|1|2|3|3|4|5|8|9|10\n"
                          "1007|||||9|0|0|0|5|0|0|1|0|0|1|1|1|1|1|1|1|1|1|1\n"
                          "4242|||||9|0|0|0|5|0|0|1|0|0|1|1|1|1|1|1|1|1|1|1\n" +
                          OtherFragments());
    EnterGame();
    const auto texts = [](int id) {
        const Ref<item_exp_s_ITEM> row = tables()->item_exp_s_Table->GetItemByID(id);
        return std::pair(row->I_tips(), row->I_funcTips());
    };
    using Texts = std::pair<std::string, std::string>;
    // The text is cut at each dollar sign and its blanks are removed: the part before the first
    // sign is the tip, the part after it the function tip. A third part, as in row 3, is dropped,
    // and a text without a sign leaves the function tip empty.
    EXPECT_EQ(texts(1), Texts("twowords", "twomore"));
    EXPECT_EQ(texts(2), Texts("nodollarhere", ""));
    EXPECT_EQ(texts(3), Texts("one", "two"));

    List<int> qualities;
    for (const Ref<item_exp_ITEM>& card : tables()->item_exp_Table->sortItems())
        qualities.Add(card->qlty);
    EXPECT_THAT(qualities, ElementsAre(1, 2, 3));

    const Ref<piece_Table> pieces = tables()->pieceTable;
    // Stage 5 is named by the rows of 1007 and 4242, and stage -1 by Corvin's row alone. A
    // negative stage is a key like any other here.
    ASSERT_TRUE(pieces->GetPiecesByOnHookID(5));
    EXPECT_EQ(pieces->GetPiecesByOnHookID(5)->Count(), 2);
    EXPECT_EQ((*pieces->GetPiecesByOnHookID(-1))[0]->id, Corvin);
    // A stage that no piece names gives null, not an empty list, so a caller has to test the
    // result before using it.
    EXPECT_EQ(pieces->GetPiecesByOnHookID(7), nullptr);
    const Ref<piece_ITEM> corvin = pieces->GetItemByID(Corvin);
    ASSERT_EQ(corvin->RewardDatas.Count(), 3);
    // Index 2 is the third reward triple, 8, 9, 10 in Corvin's row, whose first number is the
    // lower count.
    EXPECT_EQ(corvin->RewardDatas[2].count_lower, 8);
    EXPECT_EQ(corvin->I_qlty(), backpack::ItemQualityEnum::Blue) << "its hero's starting quality";
    // A fragment takes its quality from the hero with the same id. No hero has the id 4242, so its
    // fragment reads as White.
    EXPECT_EQ(pieces->GetItemByID(4242)->I_qlty(), backpack::ItemQualityEnum::White);
}

TEST_F(HeroTablesTest, GrowthRowsClampTheirStarAndQualityIntoTheTemplate) {
    EnterGame();
    // Corvin starts at quality 3 with one star, and reaches quality 5 and six stars.
    const Ref<rarity_a_Table> rarities = rarity_a_Table::singleton();
    // A value outside the template's range is moved to the nearer end: quality 1 reads row 3 and
    // quality 9 reads row 5. In the same way, stars 9 and 0 below read stars 6 and 1.
    EXPECT_EQ(rarities->GetItemByRarity(1, Corvin)->current_rarity, 3);
    EXPECT_EQ(rarities->GetItemByRarity(9, Corvin)->current_rarity, 5);
    // This lookup takes no template to clamp into, so a quality without a row gives -1 and an
    // error.
    EXPECT_EQ(rarities->GetCardMaxLevelByQuality(2), -1);
    log.ExpectError("GetCardMaxLevelByQuality rarity_a_ITEM is null quality:2");

    const Ref<star_a_Table> stars = star_a_Table::singleton();
    EXPECT_EQ(stars->GetItemByStar(9, 4, Corvin)->star_lv, 6);
    EXPECT_EQ(stars->GetItemByStar(9, 4, Corvin)->rarity, 4) << "the quality is matched as given";
    EXPECT_EQ(stars->GetItemByStar(0, 3, Corvin)->star_lv, 1);

    // With a rate of 1 the grown value is just the star row's factor after rounding. The template
    // has to be in the hero table before the growth is asked for, since the rate is looked up
    // there by id.
    const Ref<hero_ITEM> template_ = New<hero_ITEM>();
    template_->id = 4001;
    template_->ap_rate = 1;
    HeroTable::singleton()->Add(template_);
    const Ref<star_a_ITEM> row = New<star_a_ITEM>();
    // Growth is rounded to one decimal, with halves going away from zero: 1.25 gives 1.3 and -1.25
    // gives -1.3. The float 0.35 is stored slightly below its written value, at about 0.34999999,
    // so it goes down to 0.3 and not up to 0.4.
    const struct {
        float factor;
        double grown;
    } growths[] = {{1.25f, 1.3}, {-1.25f, -1.3}, {0.35f, 0.3}};
    for (const auto& g : growths) {
        row->ap = g.factor;
        EXPECT_DOUBLE_EQ(row->GetHeroGrowValueByType(4001, ProType::Attack), g.grown) << g.factor;
    }

    EXPECT_EQ(skill_score_Table::singleton()->GetItemByStar(11, Corvin)->type, 1) << "a star without a row is colour 1";
    EXPECT_EQ(tables()->hero_lvTable->GetItemByID(10)->GetUseBookNumByQuality(6), 1);
    EXPECT_EQ(tables()->GetHeroMinLevelItemByStar(3)->level, 10);
    EXPECT_EQ(tables()->GetHeroMinLevelItemByStar(5)->level, 41);
    EXPECT_EQ(hero_displayItem_table::singleton()->GetItemByType(HeroGrowUpMenuType::TuPo)->TabText, 3673);
    EXPECT_EQ(hero_displayItem_table::singleton()->GetItemByType(HeroGrowUpMenuType::Max), nullptr);
}

TEST_F(HeroTablesTest, TheCardOfATemplateGrowsFromItsBaseByLevelAndStar) {
    EnterGame();
    const PropertySet base = BattleProperty::ComputeBaseHeroPros(Corvin);
    EXPECT_EQ(base.Get(ProType::Attack), 1000);
    EXPECT_EQ(base.Get(ProType::HP_Max), 1200);
    // Only the third argument differs between the two calls. Level 11 is ten steps above level 1,
    // so in the next check Attack comes to 1000 + 62.5 = 1062.5.
    EXPECT_EQ(BattleProperty::ComputeProsTemplate(Corvin, 11, 3, 2),
              BattleProperty::ComputeProsTemplate(Corvin, 11, 5, 2))
        << "the quality does not enter";
    // Attack grows by rate 5 times star 2's factor 1.25 per level.
    EXPECT_EQ(BattleProperty::ComputeProsTemplate(Corvin, 11, 3, 2).Get(ProType::Attack), 1000 + 5 * 10 * 1.25);
    // An unknown template gives an empty set along with the error, so reading the result needs no
    // null test.
    EXPECT_EQ(BattleProperty::ComputeBaseHeroPros(4242).Count(), 0);
    log.ExpectError("ComputeBaseHeroPros() : heroItem is null.heroID:4242");

    // With no changes passed in, the power difference is exactly 0, which is the baseline for the
    // positive result expected at the end.
    EXPECT_EQ(BattlePower::CalculateBattlePowerByChangeProperty(base, {}, {}, base, true), 0);
    // With false as the last argument the changes count as taken away, so a Crit of 0.5 comes out
    // as -0.5.
    const PropertySet less = BattlePower::ComputeTypePros({{ProType::Attack, 10}}, {{ProType::Crit, 0.5}}, false);
    EXPECT_EQ(less.Get(ProType::Crit), -0.5);
    EXPECT_GT(
        BattlePower::CalculateBattlePowerByChangeProperty(base, {{ProType::All_Base_Attack, 0.1}}, {}, base, true), 0);
}

TEST_F(HeroTablesTest, VoiceRowsTakeEveryColumnOfTheirKind) {
    // Numbered columns of one kind are gathered into one list in column order. A kind without a
    // column, such as Story here, reads as an empty list.
    SetTable("hero_sound", "id|greet_sound1|greet_sound2|greet_sound3\n1006|7|8|9\n");
    // The doubled backslash puts the escape itself into the table's text. Loading turns it into
    // the wide space U+3000, while the plain space in the story line becomes a no-break one.
    SetTable("en/hero_sound_s", "id|daily_des1|story_des1\n1006|a b|one two\\u3000three\n");
    EnterGame();
    const Ref<hero_sound_ITEM> sounds = hero_sound_Table::Find(Corvin);
    EXPECT_THAT(sounds->heroTypeSounds.Get(HeroSoundType::Greet), ElementsAre(7, 8, 9));
    EXPECT_EQ(sounds->heroTypeSounds.Get(HeroSoundType::Story).Count(), 0);
    const Ref<hero_sound_s_ITEM> texts = hero_sound_s_Table::Find(Corvin);
    EXPECT_THAT(texts->heroTypeSoundsText.Get(HeroSoundType::Daily), ElementsAre("a b"));
    EXPECT_THAT(texts->heroTypeSoundsText.Get(HeroSoundType::Story), ElementsAre("one\u00A0two\u3000three"));
}

TEST(HeroRecordsTest, PercentsOfHpAndMpCountAsFullUntilStored) {
    LogWatch log;
    const Ref<HeroPercentPros> percents = New<HeroPercentPros>();
    const Guid a = Guid::NewGuid(), b = Guid::NewGuid();
    const Dict<ProType, double> pros{{ProType::HP_Max, 1000}};
    // Nothing is stored for this GUID yet, so it counts as full: it is not dead, and its HP is the
    // whole maximum of 1000. After 0.5 is stored it is 500.
    EXPECT_FALSE(percents->IsHeroDead(a));
    EXPECT_EQ(percents->GetCurrentValue(a, EPercentType::HP, &pros), 1000);
    percents->UpdatePercent(a, EPercentType::HP, 0.5);
    percents->UpdatePercent(b, EPercentType::HP, 0);
    EXPECT_EQ(percents->GetCurrentValue(a, EPercentType::HP, &pros), 500);
    EXPECT_TRUE(percents->IsHeroDead(b));
    // Death means a stored HP of 0. Even 0.0001 counts as alive, so a small remainder must not be
    // rounded away.
    percents->UpdatePercent(b, EPercentType::HP, 0.0001);
    EXPECT_FALSE(percents->IsHeroDead(b));

    // The value replaces what each stored hero has and is clamped to the range 0 to 1: -0.2 stores
    // 0, where a subtraction from full would leave 0.8, and 1.5 later stores 1. The two warnings
    // are one for each call, not one for each hero.
    percents->UpdateAllHeroPros(EPercentType::MP, -0.2);
    EXPECT_EQ(percents->allHeroPros[a].Get(EPercentType::MP), 0);
    EXPECT_EQ(percents->allHeroPros[a].Get(EPercentType::HP), 0.5);
    percents->UpdateAllHeroPros(EPercentType::HP, 1.5);
    EXPECT_EQ(percents->allHeroPros[b].Get(EPercentType::HP), 1);
    EXPECT_EQ(log.TakeWarnings().size(), 2u);

    // The current value needs a maximum to multiply by. Neither a set without an MP maximum nor a
    // null set has one, so both calls give -1 and log an error.
    EXPECT_EQ(percents->GetCurrentValue(a, EPercentType::MP, &pros), -1);
    EXPECT_EQ(percents->GetCurrentValue(a, EPercentType::HP, nullptr), -1);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
}

TEST(HeroRecordsTest, BattleRecordsReuseTheirTargetsAndKeepThoseWithoutASource) {
    const auto ext = [](int cardId) {
        const Ref<HeroBattleDataExt> hero = New<HeroBattleDataExt>();
        hero->dbHero = New<DBHero>();
        hero->dbHero->cardId = cardId;
        hero->dbHero->level = 7;
        hero->pros = {{ProType::Attack, 5}};
        return hero;
    };
    // The three places cover the cases in turn: a source with a target fills that target, a null
    // source leaves its target as it was, and a source with a null target gets a new record.
    const List<Ref<HeroBattleDataExt>> sources{ext(1), nullptr, ext(3)};
    const Ref<battle::BattleHeroData> kept = New<battle::BattleHeroData>(), reused = New<battle::BattleHeroData>();
    const List<Ref<battle::BattleHeroData>> filled =
        HeroBattleDataExt::ToBattleHerosData(&sources, {reused, kept, nullptr});
    EXPECT_EQ(filled[0], reused);
    EXPECT_EQ(filled[0]->cardId, 1);
    EXPECT_EQ(filled[0]->level, 7);
    EXPECT_EQ(filled[1], kept);
    EXPECT_EQ(filled[2]->cardId, 3);
    EXPECT_EQ(HeroBattleDataExt::ToBattleHerosData(&sources, {reused}).Count(), 3) << "another length is replaced";
    // Without a source list the targets come back as they are, so the count stays 1.
    EXPECT_EQ(HeroBattleDataExt::ToBattleHerosData(nullptr, {reused}).Count(), 1);
}

} // namespace
} // namespace game::hero
