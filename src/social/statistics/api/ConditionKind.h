#pragma once

// A kind of condition is a record that holds its parameters. The feature that owns the measured thing registers it in
// its plugin's Create, in one line that says which cells of a row fill which member, and where the value comes from:
//
//     RegisterKind<ArenaRankingActionData>(eConditionType::ArenaRank); // the server counts it
//     RegisterKind<HeroStarActionData>(HeroStar).Key(&HeroStarActionData::resID, "hero").Live<IHeroLogic>(StarOf);
//     RegisterKind<HeroStarNumActionData>(HeroStarNum).Comparison(&HeroStarNumActionData::starLevel)
//         .Live<IHeroLogic>(CountByStar).Cached();
//
//     int64_t StarOf(const HeroStarActionData& condition, IHeroLogic& heroes);
//
// Rows of a kind that nobody has registered are skipped.

#include "base/List.h"
#include "records/statistics/ConditionActionData.h"
#include "shell/player/Player.h"

#include <functional>
#include <optional>
#include <string>

namespace game::statistics {

struct Achievement_condition_ITEM;
struct ConditionInfo;
struct statistics_ITEM;

template <class Data>
class ConditionKindOf;

/// Builds and evaluates the conditions of one kind.
class ConditionKind : public Object {
public:
    /// The definition of a counter, which has no target.
    Ref<ConditionActionData> Init(const statistics_ITEM& row) const;
    /// A condition. `counter` is the row that one of the type FromStatistics refers to, and otherwise null.
    Ref<ConditionActionData> Init(const Achievement_condition_ITEM& row, const Ref<statistics_ITEM>& counter) const;

    /// Whether the value is computed from the player rather than counted by the server.
    bool IsLive() const { return static_cast<bool>(compute); }
    /// The value of a live condition.
    int64_t GetData(const ConditionActionData& condition, Player& player) const;

    const eConditionType type;

private:
    template <class Data>
    friend class ConditionKindOf;

    struct KeyField {
        int ConditionActionData::* member;
        std::string table;
    };
    using ComparisonField = Ref<ConditionValueFuncData> ConditionActionData::*;

    explicit ConditionKind(eConditionType type) : type(type) {}

    virtual Ref<ConditionActionData> CreateBlank() const = 0;
    Ref<ConditionActionData> Create(const List<int>& subkeys, const List<ConditionInfo>& conditions) const;
    void CheckTable(const ConditionActionData& condition) const;

    List<KeyField> keys;
    List<ComparisonField> comparisons;
    /// Gives nothing for a player who lacks the logic.
    std::function<std::optional<int64_t>(const ConditionActionData&, Player&)> compute;
    bool isCached = false;
};

template <class Data>
class ConditionKindOf final : public ConditionKind {
public:
    explicit ConditionKindOf(eConditionType type) : ConditionKind(type) {}

    /// The member takes the row's next subkey. Given a table, a value that is no id of it is an error line.
    ConditionKindOf& Key(int Data::* member, std::string table = {}) {
        keys.Add({static_cast<int ConditionActionData::*>(member), std::move(table)});
        return *this;
    }

    /// The member takes the row's next comparison, and stays null when the row has no more.
    ConditionKindOf& Comparison(Ref<ConditionValueFuncData> Data::* member) {
        comparisons.Add(static_cast<ComparisonField>(member));
        return *this;
    }

    /// The value is `evaluate(const Data&, Source&)`, a number or a bool. The source is the player or one of the
    /// player's logics; without that logic the value is 0.
    template <class Source = Player, class Evaluate>
    ConditionKindOf& Live(Evaluate evaluate) {
        compute = [evaluate](const ConditionActionData& condition, Player& player) -> std::optional<int64_t> {
            const auto& data = static_cast<const Data&>(condition);
            if constexpr (std::is_same_v<Source, Player>)
                return evaluate(data, player);
            else if (const Ref<Source> logic = player.FindPlayerLogic<Source>())
                return evaluate(data, *logic);
            else
                return std::nullopt;
        };
        return *this;
    }

    /// Keeps the live value until StatisticsEventMgr drops it. Conditions with the same first comparison share one, so
    /// the value must depend on no other parameter.
    ConditionKindOf& Cached() {
        isCached = true;
        return *this;
    }

private:
    Ref<ConditionActionData> CreateBlank() const override { return New<Data>(); }
};

/// A later kind of the same type replaces the earlier one.
void AddKind(const Ref<ConditionKind>& kind);

template <class Data>
ConditionKindOf<Data>& RegisterKind(eConditionType type) {
    const Ref<ConditionKindOf<Data>> kind = New<ConditionKindOf<Data>>(type);
    AddKind(kind);
    return *kind;
}

} // namespace game::statistics
