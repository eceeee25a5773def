#pragma once

#include "base/Numeric.h"
#include "records/backpack/ItemData.h"
#include "records/reward/Reward.h"
#include "standin/server/Answers.h"

#include <span>

namespace game::standin {

/// The player's bag.
class BackPackAnswers final : public Answers {
public:
    using ItemType = backpack::BackPackEnum::ItemType;

    explicit BackPackAnswers(GameServer& server);
    void PushOnSelection() override;

    /// Names the sample table of a kind of item, for its qualities, stack sizes and prices.
    void AddKind(ItemType kind, std::string table) { tables.Set(kind, std::move(table)); }
    /// Names a kind whose every piece is unique, whatever a table says, as the client's templates of it answer.
    void AddUniqueKind(ItemType kind) { uniqueKinds.Add(kind); }
    /// Makes `count` of item `id` as records of the feature that owns the kind, puts them in the bag and pushes them;
    /// gives back the records that it made or added to, none for an item that it does not know.
    using Maker = std::function<List<Ref<backpack::ItemData>>(int id, int count)>;
    /// A kind whose items are records of their owner's (a rune, a holy mark) is given only through its maker, and
    /// `makes` says which items it makes: Fits refuses a reward of some of another, which would give nothing.
    void OnGive(ItemType kind, Maker make, std::function<bool(int id)> makes) {
        makers.Set(kind, {std::move(make), std::move(makes)});
    }
    /// Adds a stack to the starting bag, without a push.
    Ref<backpack::ItemData> Stock(ItemType kind, int id, int count);
    /// A stack of a starting bag, as a feature lists its own.
    struct Stack {
        ItemType kind;
        int id;
        int count;
    };
    /// Adds each, in turn.
    void Stock(std::span<const Stack> stacks);
    /// Whether the item is unique, a stack of one, by its kind's table; a kind without one stacks.
    bool IsSingle(ItemType kind, int id) const { return uniqueKinds.Contains(kind) || Cell(kind, id, "stack") == 1; }
    /// Whether the item is one of its kind's table, or of what its kind's maker makes: the client has a template of it.
    bool Knows(ItemType kind, int id) const;
    /// The first stack of that item, or null.
    Ref<backpack::ItemData> Find(ItemType kind, int id) const;
    /// The stack that a giving of that item adds to: the first that is not a piece of its own (a worn rune), or null.
    Ref<backpack::ItemData> GivenTo(ItemType kind, int id) const;
    /// How many of that item the bag holds, over all its stacks, as the client counts them.
    int64_t Count(ItemType kind, int id) const;

    /// One item of a spend: a count of an item of the bag, by its kind and template.
    struct Item {
        ItemType kind;
        int id;
        int64_t count;
    };
    /// Whether the bag holds every item of a spend, with nothing told: each count below 0, as a row gives it, refuses
    /// the spend before any is added, since it would cancel another of the same item; then the counts of one item are
    /// added and weighed with all that the bag holds of it, over its stacks. A count of 0 passes.
    bool Holds(const List<Item>& items) const;
    /// Takes every item of a spend that Holds passes, each from its stacks in turn, or none.
    bool Take(const List<Item>& items);

    /// The most pieces of an item that does not stack that one giving makes. Each is a record and a push of its own,
    /// so that a row of a table that gave such an item by the billion would stall the server; a thousand leaves room
    /// for ten pieces a purchase bought 99 times, the most that a shop sells at once.
    static constexpr int MostPiecesGiven = 1000;
    /// A stack's count with `count` added, which stops at the largest int, the most that a count carries.
    static int Added(int held, int count) { return SaturatingAdd(held, count); }

    // These push the change. Taking is refused when the stack is missing or too small.
    /// Gives back the records that it made or added to: each piece of an item that does not stack, up to
    /// MostPiecesGiven of them, else the stack, which stops at the largest int. A count below 0 gives nothing.
    List<Ref<backpack::ItemData>> Give(ItemType kind, int id, int count);
    bool Take(const Ref<backpack::ItemData>& stack, int count);
    /// Takes a count of that item from its stacks in turn, `first` (when it is one of them) before the others, or
    /// nothing when they hold less, or it is below 1.
    bool Take(ItemType kind, int id, int64_t count, const Ref<backpack::ItemData>& first = nullptr);
    /// Whether giving the rewards in turn gives them whole: what they give of each item that stacks is added, in 64
    /// bits, to its stack, which may not pass the largest int, no reward gives more than MostPiecesGiven pieces of one
    /// that does not, and none names an item that its kind's maker does not make. The bag's part of
    /// RewardAnswers::Fits, which a road asks before it takes anything.
    bool Fits(const List<Reward>& rewards) const;

    const Ref<backpack::DBItemDatas> bag = New<backpack::DBItemDatas>();

private:
    /// `fallback` where the tables do not say.
    int Cell(ItemType kind, int id, const char* column, int fallback = 0) const;
    int Cell(const backpack::ItemData& item, const char* column) const {
        return Cell(item.itemType, item.templateID, column);
    }

    /// The stacks of that item, `first` (when it is one of them) before the others in the bag's order.
    List<Ref<backpack::ItemData>> Stacks(ItemType kind, int id, const Ref<backpack::ItemData>& first = nullptr) const;
    /// Whether the stack holds `count` to take, at least one.
    static bool Covers(const Ref<backpack::ItemData>& stack, int count) {
        return stack && count >= 1 && count <= stack->count;
    }
    void Sell(const Ref<backpack::ItemData>& stack, int count);
    bool Use(Guid guid, int count);
    bool Choose(Guid guid, const List<int>& indexes);
    bool ExchangeCrystals(Guid guid, int changeCount);

    struct Made {
        Maker make;
        std::function<bool(int id)> makes;
    };
    Dict<ItemType, Made> makers;
    List<ItemType> uniqueKinds;
    Dict<ItemType, std::string> tables{
        {ItemType::Item_Normal, "item"}, {ItemType::Item_Use, "item_use"}, {ItemType::Item_Fragment, "piece"}};
};

} // namespace game::standin
