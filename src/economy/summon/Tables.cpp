/*
 * Reads the summon tables and rolls heroes from them. A roll in GetRandomHeroID goes in stages: a
 * rarity from the three weights, then a source that narrows the heroes of that rarity, then one
 * hero by weight through WeightedPick. PityWeight works out extra orange weight, which
 * GetRandomHeroID accepts as a parameter and does not compute itself. Each roll draws from the
 * RandomSource it is given, so the order of the draws is part of the behaviour. Where nothing can
 * be picked the answer is -1.
 */
#include "economy/summon/Tables.h"

#include "base/Format.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "tables/AssertContont.h"
#include "tables/binding/Columns.h"
#include "tables/rows/heroes/HeroTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace game::summon {
namespace {

/// 3, 4 or 5 from a roll in the three bands.
int RarityOf(int64_t r, int64_t blue, int64_t purple) {
    // With blue 70 and purple 25, rolls 0 to 69 give 3, 70 to 94 give 4, and 95 upwards give 5.
    // Orange needs no parameter of its own: whatever the total holds beyond the first two bands,
    // pity weight included, falls to 5.
    if (r < blue)
        return 3;
    return r < blue + purple ? 4 : 5;
}

int Entry(const List<int>& values, int oneBased) {
    // Positions count from 1; one outside the list gives 0 and does not read past the end.
    return oneBased >= 1 && oneBased <= values.Count() ? values[oneBased - 1] : 0;
}

List<Ref<hero_ITEM>> HerosOfRarity(int rarity) {
    const Ref<HeroTable> heroes = HeroTable::singleton();
    return heroes ? heroes->GetHerosByRarity(rarity) : List<Ref<hero_ITEM>>{};
}

List<Ref<hero_ITEM>> FromSource(const List<Ref<hero_ITEM>>& heroes, int from) {
    List<Ref<hero_ITEM>> kept;
    for (const Ref<hero_ITEM>& hero : heroes)
        if (PassesSource(hero->from, from))
            kept.Add(hero);
    return kept;
}

/// The pieces of the text between '#', with every blank taken out first.
List<std::string> Pieces(const NullableString& text) {
    std::string packed;
    for (const char c : std::string_view(text.str()))
        if (!std::isspace(static_cast<unsigned char>(c)))
            packed += c;
    List<std::string> pieces;
    // Text that is blank throughout yields no pieces, not a single empty one.
    if (packed.empty())
        return pieces;
    size_t start = 0;
    while (true) {
        const size_t end = packed.find('#', start);
        // An empty piece between two separators is kept, so the pieces after it hold their
        // positions: "12##15" gives three pieces.
        pieces.Add(packed.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return pieces;
        start = end + 1;
    }
}

} // namespace

RandomSource SharedRandom() {
    return [](int64_t max) -> int64_t {
        // Without a positive range there is nothing to draw, so the answer is 0 and the generator
        // is not advanced.
        if (max <= 0)
            return 0;
        if (max <= std::numeric_limits<int>::max())
            return BaseRandom::Next(static_cast<int>(max));
        // Two draws of 31 bits each cover any total that three int weights and a pity weight can reach.
        const int64_t wide = (int64_t{BaseRandom::Next()} << 31) | BaseRandom::Next();
        // The remainder brings the wide number into the range 0 to max - 1.
        return wide % max;
    };
}

int WeightedPick(const List<int>& weights, const RandomSource& random) {
    int64_t total = 0;
    for (const int weight : weights)
        total += weight > 0 ? weight : 0;
    if (total <= 0)
        return -1;
    const int64_t r = random(total);
    int64_t start = 0;
    for (int i = 0; i < weights.Count(); ++i) {
        const int weight = weights[i] > 0 ? weights[i] : 0;
        // Each weight owns a band as wide as itself. With weights 10, 0 and 30 the total is 40:
        // rolls 0 to 9 pick index 0, rolls 10 to 39 pick index 2, and the empty band of index 1
        // can never be hit.
        if (r >= start && r < start + weight)
            return i;
        start += weight;
    }
    return -1;
}

bool PassesSource(int heroFrom, int from) {
    // A source of 5 or more stands for the whole group 5 to 8, so a hero from 7 passes for 5.
    // Below that the two numbers must be equal.
    if (from >= 5)
        return heroFrom >= 5 && heroFrom <= 8;
    return heroFrom == from;
}

void getCard_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(bgName, "bgName");
    c.FieldTitle(mType, "mType");
    c.FieldTitle(moneyId, "moneyId");
    c.FieldTitle(exclusiveMoneyId, "exclusiveMoneyId");
    c.FieldTitle(moneyValue, "moneyValue");
    c.FieldTitle(orangeChanceAdd, "orangeChanceAdd");
    c.FieldTitle(lowChanceType, "lowChanceType");
    c.FieldTitle(blueChance, "blueChance");
    c.FieldTitle(purpleChance, "purpleChance");
    c.FieldTitle(orangeChance, "orangeChance");
    c.FieldTitle(piece_chance, "piece_chance");
    c.FieldTitle(blue_piece_Chance, "blue_piece_Chance");
    c.FieldTitle(purple_piece_Chance, "purple_piece_Chance");
    c.FieldTitle(orange_piece_Chance, "orange_piece_Chance");
    c.FieldTitle(chanceType, "chanceType");
    // This title and the next start with a capital, unlike their fields; the strings have to
    // follow the table's headers.
    c.FieldTitle(tenCompanyRarity, "TenCompanyRarity");
    c.FieldTitle(tenCompanyNum, "TenCompanyNum");
    c.FieldTitle(mustGetSSRNum, "mustGetSSRNum");
    c.FieldTitle(forceTenSSRRate, "forceTenSSRRate");
    c.FieldTitle(forceTenNumSSR, "forceTenNumSSR");
    c.FieldTitle(showPriority, "showPriority");
    c.FieldTitle(tagImgUrl, "tagImgUrl");
    c.FieldTitle(tagChooseImgUrl, "tagChooseImgUrl");
    c.FieldTitle(activityChanceUrl, "activityChanceUrl");
    c.FieldTitle(activityLunUrl, "activityLunUrl");
    c.ArrayTitles(chipCosts, "chipCost{0}", 5);
    c.ArrayTitles(chipFromChances, "chipFrom{0}", 5);
    c.ArrayTitles(heroIDs, "heroID{0}", 5);
    c.ArrayTitles(heroChanceScales, "heroChanceScale{0}", 5);
}

void getCard_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    getCardType = GetType{mType};
    // Cleared first, so a repeated Init keeps no hero from an earlier one.
    heroScaleDic.Clear();
    for (int i = 0; i < heroIDs.Count(); ++i)
        if (heroIDs[i] >= 0)
            heroScaleDic.Set(heroIDs[i], i < heroChanceScales.Count() ? heroChanceScales[i] : 0);
}

void getCard_ITEM::CheckImp(AssertContont& check) {
    // The cross-table checks run for the server's load only.
    if (check.initType() != TableInitType::Server)
        return;
    for (const int heroID : heroIDs)
        if (heroID >= 0)
            check.CheckTable("hero", heroID);
    // Unlike the hero ids above, these get no exemption for negative values: every listed entry is
    // checked against GetCardFromChance.
    for (const int from : chipFromChances)
        check.CheckTable("GetCardFromChance", from);
}

int getCard_ITEM::PityWeight(int orangeNoGetNum, int lowNum) const {
    // The extra weight starts with the first draw past lowNum, and ChooseTen banners never get
    // any.
    if (getCardType == GetType::ChooseTen || orangeNoGetNum <= lowNum)
        return 0;
    // The counter comes from the server: a product that would pass what the roll's total can hold stops there.
    const int64_t add = int64_t{orangeChanceAdd} * (int64_t{orangeNoGetNum} - lowNum);
    // The weight that can still be added before the sum of all rarity weights passes the int
    // maximum; never below 0.
    const int64_t room =
        std::max<int64_t>(std::numeric_limits<int>::max() - (int64_t{blueChance} + purpleChance + orangeChance), 0);
    return static_cast<int>(std::clamp<int64_t>(add, std::numeric_limits<int>::min(), room));
}

int getCard_ITEM::FactorOf(int heroID) const {
    const int* factor = heroScaleDic.Find(heroID);
    // Heroes the row does not list, and factors below 2, count as 1, so a scale can raise a hero's
    // weight but not lower it or remove the hero.
    return factor && *factor >= 2 ? *factor : 1;
}

int getCard_ITEM::HeroWeight(int heroID, int column) const {
    const Ref<getCardHeroChance_ITEM> chance = getCardHeroChance_Table::Find(heroID);
    // The column counts from 1. A hero without a chance row, or a column the row does not have,
    // weighs 0 and cannot be picked.
    if (!chance || column < 1 || chance->chances.Count() < column)
        return 0;
    return FactorOf(heroID) * chance->chances[column - 1];
}

int getCard_ITEM::GetRandomHeroID(ChipData& chipData, int pos, int addOrangeChance, int forceRarity, bool ignoreOrange,
                                  int ignoreHeroID, const RandomSource& random) {
    const int64_t total = int64_t{addOrangeChance} + blueChance + purpleChance + orangeChance;
    // Drawn even when the rarity is forced, so forcing does not change how many numbers this step
    // takes from the source.
    const int64_t r = random(total);
    int rarity = RarityOf(r, blueChance, purpleChance);
    if (forceRarity >= 1)
        rarity = forceRarity;
    // Applied after the forced rarity, so it also brings a forced 5 down to 4.
    if (ignoreOrange && rarity > 4)
        rarity = 4;
    chipData.rarity = rarity;
    List<Ref<hero_ITEM>> candidates = HerosOfRarity(rarity);
    if (candidates.Count() == 0) {
        MyLog::LogError("getcard rarity:{0} not find!", rarity);
        return -1;
    }
    // Only positions 1 to 5 have a source column. For any other position the heroes of the rarity
    // are not narrowed and chipData.from is left alone.
    if (pos >= 1 && pos <= 5) {
        if (const Ref<GetCardFromChance_ITEM> sources = GetCardFromChance_Table::Find(Entry(chipFromChances, pos))) {
            int s = sources->GetRandomFrom(random);
            if (s >= 1) {
                List<Ref<hero_ITEM>> kept = FromSource(candidates, s);
                // If no hero of this rarity has the drawn source, source 1 is used instead, and
                // chipData.from records the source actually applied. Should that be empty too, the
                // lists below stay empty and the result is -1.
                if (kept.Count() == 0) {
                    s = 1;
                    kept = FromSource(candidates, s);
                }
                candidates = kept;
                chipData.from = s;
            }
        }
    }
    // A forced rarity above 4 reads its weights from the lowChanceType column; a negative value
    // there means the row has no such column and the usual one applies.
    int column = forceRarity > 4 ? lowChanceType : chanceType;
    if (column < 0)
        column = chanceType;
    List<int> ids;
    List<int> weights;
    for (const Ref<hero_ITEM>& hero : candidates) {
        if (!getCardHeroChance_Table::Find(hero->id))
            continue;
        const int weight = HeroWeight(hero->id, column);
        // A hero that appears twice keeps one entry whose weight is overwritten, not added, so a
        // duplicate does not double its chance.
        if (const int at = ids.IndexOf(hero->id); at >= 0) {
            weights[at] = weight;
            continue;
        }
        ids.Add(hero->id);
        weights.Add(weight);
    }
    int heroID = -1;
    // Draws again while the ignored hero comes up, at most 100 times. If that hero is the only one
    // with weight, the loop still ends and returns it. If nothing has weight, heroID is -1 and the
    // loop ends on its first pass.
    for (int picks = 0; picks < 100; ++picks) {
        const int at = WeightedPick(weights, random);
        heroID = at < 0 ? -1 : ids[at];
        if (ignoreHeroID < 1 || heroID != ignoreHeroID)
            break;
    }
    if (forceRarity >= 1)
        GetRandomHeroMsg = Format("抽卡信息:强制品质:{0},英雄ID:{1}", rarity, heroID);
    else
        GetRandomHeroMsg = Format("抽卡信息:蓝:{0},紫色:{1},橙:{2},权重总值:{3},随机权重值:{4},品质:{5},英雄ID:{6}",
                                  blueChance, purpleChance, orangeChance + addOrangeChance, total, r, rarity, heroID);
    return heroID;
}

int getCard_ITEM::GetHeroPieceRarity(const RandomSource& random) const {
    // piece_chance is a percentage: 30 lets rolls 0 to 29 through. The answer 0 means no piece,
    // which cannot be mistaken for a rarity, as those start at 3.
    if (random(100) >= piece_chance)
        return 0;
    const int64_t b = random(int64_t{blue_piece_Chance} + purple_piece_Chance + orange_piece_Chance);
    return RarityOf(b, blue_piece_Chance, purple_piece_Chance);
}

List<int> getCard_ITEM::GetAllRandomHeroID(const RandomSource& random) const {
    // One rarity is rolled without pity, and then all heroes of that rarity with a positive weight
    // are returned, not just one.
    const int rarity = RarityOf(random(int64_t{blueChance} + purpleChance + orangeChance), blueChance, purpleChance);
    List<int> ids;
    for (const Ref<hero_ITEM>& hero : HerosOfRarity(rarity))
        if (getCardHeroChance_Table::Find(hero->id) && HeroWeight(hero->id, chanceType) > 0)
            ids.Add(hero->id);
    return ids;
}

void getCard_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(des, "des");
}

void getCardHeroChance_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // Reads as many chance columns as the table has, up to 10. HeroWeight checks the resulting
    // count before it uses a column.
    c.ArrayTitles(chances, "chance{0}", c.CountColumns("chance") < 10 ? c.CountColumns("chance") : 10);
}

void getCardHeroChance_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Server)
        check.CheckTable("hero", id);
}

void GetCardFromChance_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(fromChances, "fromChance{0}", 5);
}

int GetCardFromChance_ITEM::GetRandomFrom(const RandomSource& random) const {
    const int at = WeightedPick(fromChances, random);
    // Turns the index into a source number: index 0 is source 1, and index 4 is source 5, which
    // PassesSource treats as the group 5 to 8.
    return at < 0 ? -1 : at + 1;
}

void getCardActivity_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(costScale1, "costScale1");
    c.FieldTitle(rewardID1, "rewardID1");
    c.FieldTitle(costScale2, "costScale2");
    c.FieldTitle(rewardID2, "rewardID2");
    c.FieldTitle(costScale3, "costScale3");
    c.FieldTitle(rewardID3, "rewardID3");
}

void publicity_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    // The column is called "friend", which is a reserved word in C++, so the field needs another
    // name.
    c.FieldTitle(friendText, "friend");
}

void publicity_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    friendHeroIDs.Clear();
    for (const std::string& piece : Pieces(friendText)) {
        int heroID = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), heroID);
        // A piece that is not wholly a number becomes 0 and is not dropped, so the later ids keep
        // their places: "101#x#103" gives 101, 0, 103.
        friendHeroIDs.Add(error == std::errc{} && end == piece.data() + piece.size() ? heroID : 0);
    }
}

void publicity_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(des, "des");
}

void publicity_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Pieces takes blanks out before it splits, so the stored texts contain no spaces.
    dess = Pieces(des);
}

} // namespace game::summon
