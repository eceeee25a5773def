#pragma once

#include "records/hero/AllHeroDatasInfo.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The player's heroes, their relation and heart values, and the items that grow them. Each request is checked with the
/// growth rules that the client shares; one that they allow leaves the record as the client then shows it, and one
/// that they refuse is answered false and changes nothing. Only what the client waits for is pushed: the level after
/// feeding, and a hero made from fragments.
class HeroAnswers final : public Answers {
public:
    explicit HeroAnswers(GameServer& server);
    void PushOnSelection() override;

    /// Adds a hero to the starting collection, without a push.
    Ref<hero::DBHeroData> Own(int heroID, int level, int star, int quality);
    /// The owned hero of a template, or null.
    Ref<hero::DBHeroData> Find(int heroID) const;
    /// Replaces the template's relation value.
    void SetRelation(int heroID, int value);
    /// The value of the template's relation record; 0 without one, as the client counts it.
    int RelationValue(int heroID) const;
    /// Replaces the template's heart-up value.
    void SetHeart(int heroID, int value);

    const Ref<hero::AllHeroDatasInfo> heroes = New<hero::AllHeroDatasInfo>();
    List<int> newHeros;

private:
    int Cell(const std::string& table, int id, const std::string& column) const;
    /// A cell of what the player pays, read checked: none, with its line, for a cell of no number or a row the table
    /// lacks, which refuses the step before anything is taken.
    std::optional<int> Price(const std::string& table, int id, const std::string& column) const;
    /// Whether a hero reward names a template of the table, and a quality that it may have: none, or one from its
    /// starting rarity to its top.
    bool Grantable(const Reward& reward);
    /// The client's tables, which the growth rules read.
    void ReadyRules() const;
    /// The level that the player's level, the star and the quality allow.
    int LevelCap(const hero::DBHero& hero) const;
    /// Adds experience, a level at a time, up to the cap; whether anything changed.
    bool AddExp(hero::DBHeroData& hero, int64_t exp) const;
    /// How many of an item the bag holds, over its stacks, kept to an int.
    int Held(int kind, int id) const;
    /// Takes the gold and the items, or nothing, as the purse weighs them: a count below 0 refuses them.
    bool Spend(int gold, const List<MoneyAnswers::Item>& items);
    /// The level of the first level row whose column reaches the value: what a star or a quality asks; -1 for none.
    int LevelNeeded(const std::string& column, int value) const;

    bool UseExpCard(Guid heroGuid, int expCardID, int num);
    bool OneKeyUpLevel(Guid heroGuid);
    /// The game master's experience for a hero of the template.
    bool GrantExp(int heroID, int exp);
    bool BreakThrough(Guid heroGuid);
    bool Awaken(Guid heroGuid);
    /// Turns special items into the awakening item of their position.
    bool ConvertAwakenItem(Guid heroGuid, int index, int count);
    bool SummonAll();
    int Summon(int heroID);
    bool ClaimRelationReward(int heroID, int stage);
    void PushLevel(const hero::DBHeroData& hero);
};

} // namespace game::standin
