#pragma once

#include "records/reward/Reward.h"
#include "records/sign_in/SignInPublicDatas.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The monthly sign-in: of the days before the one the stand-in starts on, up to five are signed, from the 1st or from
/// the day the character was made in this month, and never the last two, which a player can fill. The sample's
/// character, made the day before the start, has signed none, and can fill the day he was made. A fill costs 10
/// RechargeYB, and is refused for a day before the character was made, for an item whose reward is below 0, for one of
/// a row that the tables lack, of a month whose template the items lack or of a cell that is no number; the monthly
/// reward is granted once.
class SignInAnswers final : public Answers {
public:
    explicit SignInAnswers(GameServer& server);

    /// Pushes the day's reset, and on the 1st the month's, which empties the block.
    void OnRefresh(int refreshId) override;
    /// No day of the month is signed, and the monthly reward is not claimed.
    void OnNewCharacter(DateTime named) override;

    const Ref<sign_in::SignInPublicDatas> db;

private:
    bool SignIn();
    bool Fill(int day);
    /// The reward that the item of that number pays, as its cell shows it: one at most, and none where the cell
    /// names none by 0 or below, or where the month's template is none of the item's. Read as a grant reads it (a day
    /// signed), which leaves out with a line a month's or an item's cell that is no number, or as a paid road does (a
    /// day filled), which refuses such a cell, a cell that no table can book, a template that the item lacks and a
    /// row that the reward table, the month's or the items' lacks: then it gives no list.
    std::optional<List<Reward>> ItemReward(int item, bool granted) const;
    /// Pays the item that the day just signed or filled has made the last, as read before the day was marked.
    void GrantItem(const List<Reward>& reward);
    bool ClaimMonthly();
};

} // namespace game::standin
