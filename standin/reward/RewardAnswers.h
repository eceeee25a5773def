#pragma once

// How every feature's answers give something to the player, as the backpack's do for a box that is used, or the
// seven-day missions' for a row of the reward table:
//
//     server.Get<RewardAnswers>()->Grant(rewards);
//     const List<Reward> given = rewards->RewardsAtTurn(server.Table("sevendays").Int(id, "reward"));
//     if (!rewards->Fits(given))
//         return false;
//     ...mark it done...
//     rewards->Grant(given);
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
// A grant that nothing pays for (a turn, a mail, an hour, a fall, a star reward, a claim of a gift, a mission or a day)
// reads its row with RewardsAtTurn, which leaves out, with one line naming the row and the cell, each cell that no
// table can ever book, and gives the rest: one bad cell stops nothing but itself. It reads the row once, and weighs and
// grants what it read, so that a claim names a bad cell once. A road that is paid reads with PaidRewardsOf, and refuses
// such a row whole, and a row that the table lacks, each told with one line.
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

    /// `knows` says whether the tables hold what a reward of that type names (a currency of the purse, a hero's
    /// template, an item of its kind's table): one that names nothing of them can never be booked, whatever the player
    /// holds.
    void OnKnow(eRewardType type, std::function<bool(const Reward&)> knows) { knowers.Set(type, std::move(knows)); }
    /// Whether the tables hold what the reward names, as its type's books say; a type whose books say nothing of it
    /// knows every one.
    bool Knows(const Reward& reward) const;

    /// `fits` weighs the rewards of that type of a grant, all together and in turn, with what the player has.
    void OnWeigh(eRewardType type, std::function<bool(const List<Reward>&)> fits) {
        weighers.Set(type, std::move(fits));
    }
    /// Whether the rewards would be booked whole: each names what the tables hold, and each type's books weigh the
    /// rewards of their type. A count below 0 weighs nothing, since it gives nothing, and one of 0 names nothing. Every
    /// road that grants asks this before it takes or marks anything.
    bool Fits(const List<Reward>& rewards) const;
    /// The same, for a road that is paid for the rewards (a purchase, a box, a day filled): Payable, then Fits.
    bool FitsPaid(const List<Reward>& rewards) const { return Payable(rewards) && Fits(rewards); }
    /// Whether the tables let a road that is paid for the rewards give them: none is below 0, and none above it names
    /// what the tables lack or is of a type that no feature keeps books of, since any of these would give nothing for
    /// what was paid. Where one does, the first is told with one line naming it and why, and the road refuses with the
    /// answer it gives for any refusal, before it takes anything. What the player's books refuse for room is Fits's,
    /// and told by nobody.
    bool Payable(const List<Reward>& rewards) const;
    /// Whether any of the rewards is below 0.
    static bool AnyBelowNothing(const List<Reward>& rewards);
    /// The same, the first told with the line that Payable writes of it, for a paid road that refuses a reward below 0
    /// in its own way (goods whose row gives below nothing, refused with no tip).
    static bool TellsBelowNothing(const List<Reward>& rewards);

    /// Books the rewards and shows them in a pop-up; a reward whose count is below 0 is passed over, since a giving
    /// never takes. Gives them back, for an answer that carries them too. Like every set that the stand-in gives, the
    /// set that these make merges its equal rewards, so that lists joined from several rows show each currency or
    /// stack once.
    Ref<RewardSet> Grant(const List<Reward>& rewards, eRewardDisplayType kind = eRewardDisplayType::Common);
    /// Only books them, for a feature that shows them in its own way. A count below 0 is passed over; a type without
    /// books goes in the set as it came, shown with nothing kept.
    Ref<RewardSet> Book(const List<Reward>& rewards);

    /// Whether a reward merges with an equal one in a set: an item by its stack in the backpack's tables.
    bool Combines(const Reward& reward) const;
    /// Adds the rewards to the set in turn, each merged into an equal one where it combines. No merged count passes
    /// the bounds of a cell's 32 bits: what is left over is a further cell, so that the cells add up. A count below 0
    /// is a cell of its own, which nothing merges into.
    void Combine(RewardSet& into, const List<Reward>& rewards) const;
    List<Reward> Combined(const List<Reward>& rewards) const;

    /// A row of the reward table, its equal cells merged as the client's row merges them, as a road that is paid reads
    /// its cells. None for an unknown id, for what reads a row that it does not pay for (a test's expected rewards); a
    /// road that is paid reads through PaidRewardsOf, which refuses one. A cell below 0 stays a cell of its own
    /// (Combine), so that FitsPaid refuses the row rather than pay the equal cell less; a cell that no road can read (a
    /// type that RewardEnumTranslate lacks, a type, id or count that is no number or past an int) throws, so that the
    /// request fails before anything is taken, and so does one of none that names what the tables lack. A cell of none
    /// that names what they hold gives nothing, and the rest of the row is paid.
    List<Reward> RewardsOf(int rewardId) const;
    /// The same, for a road that is paid for the row: none for a row that the table lacks, which would give nothing
    /// for what was paid, told with one line naming the table and the row, so that the road refuses with the answer
    /// it gives for any refusal, before it takes anything. A road whose row is only a part of what it gives, and that
    /// writes an id of 0 or below for none, asks for no row then.
    std::optional<List<Reward>> PaidRewardsOf(int rewardId) const;
    /// The same, where a cell of none that names what the tables hold stays in its place with its count of none, as
    /// the client's row keeps it, for a road that names the row's cells by their places (a choice of a casket).
    std::optional<List<Reward>> RewardsInPlace(int rewardId) const;
    /// The same row as a grant pays it (a turn, a mail, an hour, a fall, a star reward: what nothing was paid for).
    /// Each cell that no table can ever book is left out with one line naming the row and the cell: one that no road
    /// can read, a count below 0, a reward that names what the tables lack (Knows), a count of none or a blank one,
    /// which names nothing, and a type that no feature keeps books of; a row that the table lacks gives nothing, with
    /// a line. The rest is merged and paid, and the road goes on. An id of 0 or below names no row, and gives nothing
    /// without a line.
    List<Reward> RewardsAtTurn(int rewardId) const;
    /// The slots of a row of a table as RewardsOf (`granted` false) or RewardsAtTurn reads them, unmerged: "r1",
    /// "r2" and on, each the type of its reward with its id in "_p1", its count in "_p2", its quality in "_p3" and its
    /// effect in "_p4", as the reward table and the goods of the shops have them. Every slot that the titles name is
    /// read, up to the largest number of any "rN" or "rN_p..." title, whichever of them the table lacks; a slot whose
    /// type column is missing is one that no road can read, told of as a cell of it would be. A slot whose type is
    /// blank or below `emptyBelow` is empty. The lines name the table, the row and the slot; a row that the table
    /// lacks throws.
    /// With `inPlace`, a paid road's cell of none stays in its place, as RewardsInPlace gives it. With `slots`, the
    /// number of each reward's slot is added to it, in turn.
    List<Reward> CellsOf(const std::string& table, int row, bool granted, int emptyBelow, bool inPlace = false,
                         List<int>* slots = nullptr) const;
    /// For a road that is paid and whose cells of a row, read as CellsOf reads them, give nothing, each a cell of
    /// none (a count of 0 or a blank one) or none at all: tells so with one line naming the table, the row and the
    /// count's column of the first cell of none, or of the first that is `reward` where one is named (a casket's
    /// choice), so that the road refuses with the answer it gives for any refusal, before it takes anything. A row of
    /// no cell is told of by the table and the row.
    void TellGivesNothing(const std::string& table, int row, int emptyBelow, const Reward* reward = nullptr) const;
    /// What the cells of a table describe: `type` is a "TargetType" of RewardEnumTranslate.
    Reward MakeReward(int type, int id, int count) const;
    /// Whether RewardEnumTranslate names that "TargetType".
    bool KnowsType(int type) const;
    /// The rewards `times` over, for a purchase or a use of several: each count worked out in 64 bits, none when one
    /// passes a cell's 32 bits or is below 0, which would give nothing, so that the request is refused before anything
    /// is taken.
    static std::optional<List<Reward>> Times(const List<Reward>& rewards, int times);

private:
    struct Translation {
        eRewardType mainType;
        int subType;
    };

    List<Reward> RowOf(int rewardId, bool granted, bool inPlace = false) const;
    /// What a "TargetType" of RewardEnumTranslate stands for: of its last row, where it is there twice, as the
    /// client's translation keeps it; none where no row has it.
    std::optional<Translation> Translate(int type) const;

    Dict<eRewardType, std::function<List<Reward>(const Reward&)>> bookkeepers;
    Dict<eRewardType, std::function<bool(const List<Reward>&)>> weighers;
    Dict<eRewardType, std::function<bool(const Reward&)>> knowers;
};

} // namespace game::standin
