#pragma once

#include "base/Dict.h"
#include "base/NullableString.h"
#include "records/summon/GetCardData.h"
#include "tables/SingletonTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace game::summon {

enum class GetType { Normal = 1, Ten = 2, ChooseTen = 3 };

/// Gives a number in [0, max), or 0 for a max of 0. The rolls take one so that they can be replayed. Weights are summed
/// in 64 bits, so a total may pass what an int holds.
using RandomSource = std::function<int64_t(int64_t max)>;
RandomSource SharedRandom();

/// The index of the first weight whose range holds a roll in [0, total), or -1 when nothing weighs.
int WeightedPick(const List<int>& weights, const RandomSource& random);

/// Whether a hero of `heroFrom` belongs to the source group `from`: 1 to 4 name one source, 5 and above stand for 5
/// to 8.
bool PassesSource(int heroFrom, int from);

/// A banner template.
struct getCard_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;
    void CheckImp(AssertContont& check) override;

    /// Rolls one card, writes its rarity and source into `chipData`, and gives its hero, or -1.
    int GetRandomHeroID(ChipData& chipData, int pos, int addOrangeChance, int forceRarity, bool ignoreOrange,
                        int ignoreHeroID, const RandomSource& random = SharedRandom());
    /// 0 for none, else a piece rarity of 3 to 5.
    int GetHeroPieceRarity(const RandomSource& random = SharedRandom()) const;
    /// The heroes of one rolled rarity that can be dealt.
    List<int> GetAllRandomHeroID(const RandomSource& random = SharedRandom()) const;

    /// The weight that the pity adds to the top rarity after `orangeNoGetNum` draws without one, as the rates shown
    /// assume the server adds it: `orangeChanceAdd` for each draw beyond `lowNum`, and none on a choose-ten banner. It
    /// goes no further than the roll's total can carry.
    int PityWeight(int orangeNoGetNum, int lowNum) const;
    /// The hero's factor: its rate-up value, values below 2 counting as 1.
    int FactorOf(int heroID) const;
    /// factor × the hero's weight in `column` (from 1); 0 for a hero without a chance row or such a column.
    int HeroWeight(int heroID, int column) const;

    int id = 0;
    NullableString bgName;
    int mType = 0;
    int moneyId = 0;
    int exclusiveMoneyId = 0;
    int moneyValue = 0;
    int orangeChanceAdd = 0;
    int lowChanceType = 0;
    int blueChance = 0;
    int purpleChance = 0;
    int orangeChance = 0;
    int piece_chance = 0;
    int blue_piece_Chance = 0;
    int purple_piece_Chance = 0;
    int orange_piece_Chance = 0;
    int chanceType = 0;
    int tenCompanyRarity = 0;
    int tenCompanyNum = 0;
    int mustGetSSRNum = 0;
    int forceTenSSRRate = 0;
    int forceTenNumSSR = 0;
    int showPriority = 0;
    NullableString tagImgUrl;
    NullableString tagChooseImgUrl;
    NullableString activityChanceUrl;
    NullableString activityLunUrl;
    List<int> chipCosts;
    List<int> chipFromChances;
    List<int> heroIDs;
    List<int> heroChanceScales;

    GetType getCardType = GetType::Normal;
    Dict<int, int> heroScaleDic;
    std::string GetRandomHeroMsg;
};

struct getCard_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    NullableString des;
};

/// A hero's weight in each chance column.
struct getCardHeroChance_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void CheckImp(AssertContont& check) override;

    int id = 0;
    List<int> chances;
};

/// The weights of the five hero sources at one position.
struct GetCardFromChance_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    /// A source of 1 to 5, or -1.
    int GetRandomFrom(const RandomSource& random = SharedRandom()) const;

    int id = 0;
    List<int> fromChances;
};

/// Cost and reward tiers; only the server reads them.
struct getCardActivity_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    int id = 0;
    int costScale1 = 0;
    int rewardID1 = 0;
    int costScale2 = 0;
    int rewardID2 = 0;
    int costScale3 = 0;
    int rewardID3 = 0;
};

/// A hero's showcase: the partners shown beside it.
struct publicity_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0; // the hero
    NullableString friendText;
    List<int> friendHeroIDs; // a piece that is no number gives 0
};

struct publicity_s_ITEM : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;
    void Init(TableInitType initType) override;

    int id = 0; // the hero
    NullableString des;
    List<std::string> dess;
};

struct getCard_Table : SingletonTable<getCard_Table, getCard_ITEM> {};
struct getCard_s_Table : SingletonTable<getCard_s_Table, getCard_s_ITEM> {};
struct getCardHeroChance_Table : SingletonTable<getCardHeroChance_Table, getCardHeroChance_ITEM> {};
struct GetCardFromChance_Table : SingletonTable<GetCardFromChance_Table, GetCardFromChance_ITEM> {};
struct getCardActivity_Table : SingletonTable<getCardActivity_Table, getCardActivity_ITEM> {};
struct publicity_Table : SingletonTable<publicity_Table, publicity_ITEM> {};
struct publicity_s_Table : SingletonTable<publicity_s_Table, publicity_s_ITEM> {};

} // namespace game::summon
