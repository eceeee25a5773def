#pragma once

// How every feature's answers give something to the player, as the backpack's do for a box that is used, or the
// seven-day missions' for a row of the reward table:
//
//     server.Get<RewardAnswers>()->Grant(rewards);
//     server.Get<RewardAnswers>()->Grant(server.Table("sevendays").Int(id, "reward"));
//
// The feature that owns a main type keeps its books, and says so once with OnGrant. One whose things are records of
// their own (a holy mark, a rune) says with OnGrantRecords what it made, so that the answer names those records. One
// whose books can refuse a reward (a currency that the purse keeps no amount of, a stack at the largest int) says
// with OnWeigh how it weighs them.
//
// A grant, like a spend, is weighed whole before anything is taken for it or marked done, so that a bad row of a
// table takes nothing and gives nothing; the road refuses with the answer it gives for any refusal:
//
//     if (!purse->Holds(costs) || !rewards->FitsPaid(goods))   // or Fits, for a grant that nothing pays for
//         return false;
//
// A set that the stand-in builds merges its equal rewards by the rule that the client's handlers follow, through
// Combine, never through the client's own combining: that is there only where the client's plugins run in this
// process.

#include "base/Callback.h"
#include "records/reward/RewardSet.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

class RewardAnswers final : public Answers {
public:
    explicit RewardAnswers(GameServer& server) : Answers(server) {}

    /// `book` adds a reward of that type to what the player has, and pushes the change.
    void OnGrant(eRewardType type, Action<const Reward&> book) {
        bookkeepers.Set(type, [book = std::move(book)](const Reward& reward) {
            book(reward);
            return List<Reward>{reward};
        });
    }
    /// The same, where `book` gives back what it booked: one reward for each unique thing, with its GUID, or the
    /// reward as it came for a stack.
    void OnGrantRecords(eRewardType type, std::function<List<Reward>(const Reward&)> book) {
        bookkeepers.Set(type, std::move(book));
    }

    /// `fits` weighs the rewards of that type of a grant, all together and in turn, with what the player has.
    void OnWeigh(eRewardType type, std::function<bool(const List<Reward>&)> fits) {
        weighers.Set(type, std::move(fits));
    }
    /// Whether the rewards would be booked whole: each type's books weigh the rewards of their type. A count below 0
    /// weighs nothing, since it gives nothing. Every road that grants asks this before it takes or marks anything.
    bool Fits(const List<Reward>& rewards) const;
    bool Fits(int rewardId) const { return Fits(RewardsOf(rewardId)); }
    /// The same, for a road that is paid for the rewards (a purchase, a box, a day filled): one below 0 refuses it too,
    /// and so does one of a type that no feature keeps books of, since either would give nothing for what was paid.
    bool FitsPaid(const List<Reward>& rewards) const {
        return !AnyBelowNothing(rewards) && !AnyUnkept(rewards) && Fits(rewards);
    }
    /// Whether any reward above 0 is of a type that no feature keeps books of.
    bool AnyUnkept(const List<Reward>& rewards) const;
    /// Whether any of the rewards is below 0.
    static bool AnyBelowNothing(const List<Reward>& rewards);

    /// Books the rewards and shows them in a pop-up; a reward whose count is below 0 is passed over, since a giving
    /// never takes. Gives them back, for an answer that carries them too. Like every set that the stand-in gives, the
    /// set that these make merges its equal rewards, so that lists joined from several rows show each currency or
    /// stack once.
    Ref<RewardSet> Grant(const List<Reward>& rewards, eRewardDisplayType kind = eRewardDisplayType::Common);
    Ref<RewardSet> Grant(int rewardId, eRewardDisplayType kind = eRewardDisplayType::Common) {
        return Grant(RewardsOf(rewardId), kind);
    }
    /// Only books them, for a feature that shows them in its own way. A count below 0 is passed over; a type without
    /// books goes in the set as it came, shown with nothing kept.
    Ref<RewardSet> Book(const List<Reward>& rewards);

    /// Whether a reward merges with an equal one in a set: an item by its stack in the backpack's tables.
    bool Combines(const Reward& reward) const;
    /// Adds the rewards to the set in turn, each merged into an equal one where it combines. No merged count passes
    /// the bounds of a cell's 32 bits: what is left over is a further cell, so that the cells add up.
    void Combine(RewardSet& into, const List<Reward>& rewards) const;
    List<Reward> Combined(const List<Reward>& rewards) const;

    /// A row of the reward table, its equal cells merged as the client's row merges them. None for an unknown id.
    List<Reward> RewardsOf(int rewardId) const;
    /// The same row as a turn pays it (a day's, a week's or a ranking's end, which nothing asks for): a reward of a
    /// type that RewardEnumTranslate lacks is left out with one line naming it, so that the rest is paid and the turn
    /// goes on.
    List<Reward> RewardsAtTurn(int rewardId) const;
    /// What the cells of a table describe: `type` is a "TargetType" of RewardEnumTranslate.
    Reward MakeReward(int type, int id, int count) const;
    /// Whether RewardEnumTranslate names that "TargetType".
    bool KnowsType(int type) const;
    /// The rewards `times` over, for a purchase or a use of several: each count worked out in 64 bits, none when one
    /// passes a cell's 32 bits or is below 0, which would give nothing, so that the request is refused before anything
    /// is taken.
    static std::optional<List<Reward>> Times(const List<Reward>& rewards, int times);

private:
    List<Reward> RowOf(int rewardId, bool leaveOutUnknownTypes) const;

    Dict<eRewardType, std::function<List<Reward>(const Reward&)>> bookkeepers;
    Dict<eRewardType, std::function<bool(const List<Reward>&)>> weighers;
};

} // namespace game::standin
