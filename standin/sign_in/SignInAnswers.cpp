#include "standin/sign_in/SignInAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "economy/sign_in/api/FillRules.h"
#include "economy/sign_in/api/ValueRows.h"
#include "framework/time/Clock.h"
#include "records/sign_in/Remote.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/reward/RewardAnswers.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace game::standin {

using namespace sign_in;

namespace {

constexpr Guid SignInLogicId{"6108424A-51FE-42D9-8F8F-6888C4D47DEF"};
/// The most days of the month that a new player has signed, from the 1st.
constexpr int SignedAtStart = 5;

DateTime Today() {
    return Clock::Current().LocalNow();
}

/// Whether the clock stands on a day before the latest that it has reached: that day has been signed or left, and
/// after the month's reset its day of the month would be signed a second time.
bool SetBack(const GameServer& server) {
    return Today().date() < server.Reached().date();
}

/// The titles of the item's reward of each template, "reward_1" on.
constexpr std::string_view RewardColumns = "reward_";

} // namespace

SignInAnswers::SignInAnswers(GameServer& server) : Answers(server), db(Save<SignInPublicDatas>(SignInLogicId)) {
    // From the day the character was made, in this month. Today and the two days before it are left open, so that
    // after today's sign-in the next item fills yesterday, where he was made by then.
    const DateTime today = Today();
    const DateTime made = server.player->baseInfo->createTime;
    const int first = made.year() == today.year() && made.month() == today.month() ? made.day() : 1;
    for (int day = first; day <= std::min(first + SignedAtStart - 1, today.day() - 3); ++day)
        db->signInDays.Set(day, true);
    gate.On(ISignInServer::RequestSignIn, [this] { return SignIn(); });
    gate.On(ISignInServer::RequestFillSignIn, [this](int day) { return Fill(day); });
    gate.On(ISignInServer::RequestFatchMonthlyReward, [this] { return ClaimMonthly(); });
}

void SignInAnswers::OnNewCharacter(DateTime) {
    db->signInDays.Clear();
    db->isFatchMonthlyReward = false;
}

bool SignInAnswers::SignIn() {
    const int today = Today().day();
    if (SetBack(server) || db->signInDays.ContainsKey(today))
        return false;
    // A day signed is a grant: a cell that no table can book is left out with a line. The day stays open when its item
    // would not be booked whole for room.
    const List<Reward> reward = ItemReward(db->signInDays.Count() + 1, true).value_or(List<Reward>());
    if (!server.Get<RewardAnswers>()->Fits(reward))
        return false;
    db->signInDays.Set(today, true);
    GrantItem(reward);
    return true;
}

std::optional<List<Reward>> SignInAnswers::ItemReward(int item, bool granted) const {
    // It pays the first reward that it shows.
    const SampleTable& stencils = server.Table("SignInStencil");
    const SampleTable& months = server.Table("SignIn");
    const int month = Today().month();
    // A fill of an item that the month's row or the item's row lacks would take its price and give nothing for it:
    // each is told of with a line and refused. A day signed gives what there is.
    if (!granted && (!months.HasPaidRow(month) || !stencils.HasPaidRow(item)))
        return std::nullopt;
    if (!months.HasRow(month) || !stencils.HasRow(item))
        return List<Reward>();
    // Read checked, as a price is: a cell that is no number gives a day signed no reward, and refuses a fill.
    const auto number = [granted](const SampleTable& table, int row, const std::string& column) {
        return granted ? table.Number(row, column, "the day's reward is left out") : table.Number(row, column);
    };
    const std::optional<int> stencil = number(months, month, "stencil");
    if (!stencil)
        return granted ? std::optional(List<Reward>()) : std::nullopt;
    // The month's template is a place among the item's "reward_" columns, as the client's row counts them: a month of
    // one outside them shows its items without rewards, and a fill would give nothing for its price.
    const int templates = static_cast<int>(std::ranges::count_if(
        stencils.columns(), [](const std::string& title) { return title.starts_with(RewardColumns); }));
    if (*stencil < 0 || *stencil >= templates) {
        if (granted)
            return List<Reward>();
        console::Error(Format("table SignIn, row {0}, column stencil: {1} names none of the {2} templates of "
                              "SignInStencil; what reads it is refused",
                              month, *stencil, templates));
        return std::nullopt;
    }
    // A template whose column the file lacks names no reward, as the client's row keeps it.
    const std::string column = Format("{0}{1}", RewardColumns, *stencil + 1);
    if (!stencils.HasColumn(column))
        return List<Reward>();
    const std::optional<int> row = number(stencils, item, column);
    if (!row)
        return granted ? std::optional(List<Reward>()) : std::nullopt;
    if (*row <= 0)
        return List<Reward>();
    const Ref<RewardAnswers> reader = server.Get<RewardAnswers>();
    const std::optional<List<Reward>> rewards = granted ? reader->RewardsAtTurn(*row) : reader->PaidRewardsOf(*row);
    if (!rewards || rewards->Count() <= 1)
        return rewards;
    return List<Reward>{rewards->First()};
}

void SignInAnswers::GrantItem(const List<Reward>& reward) {
    if (!reward.IsEmpty())
        server.Get<RewardAnswers>()->Grant(reward);
}

bool SignInAnswers::Fill(int day) {
    const DateTime today = Today();
    if (SetBack(server) || day < 1 || day >= today.day() || db->signInDays.ContainsKey(day) ||
        !LivedOn(day, today, server.player->baseInfo->createTime))
        return false;
    // A fill is paid for the item that it marks: one whose reward is below nothing, or of a row that the reward table,
    // the month's table or the items' table lacks, would give nothing for the price, and one that would not be booked
    // whole would not give it all; each is refused before anything is paid.
    const std::optional<List<Reward>> reward = ItemReward(db->signInDays.Count() + 1, false);
    if (!reward || !server.Get<RewardAnswers>()->FitsPaid(*reward))
        return false;
    // At the price of the sign-in's values, which the item's box shows.
    const MoneyAnswers::Currency currency{server.Value(rows::fillCheckNeedMoneyType, rows::FillCurrencyOtherwise)};
    if (!server.Get<MoneyAnswers>()->Spend(currency,
                                           server.Value(rows::fillCheckNeedMoneyAmount, rows::FillAmountOtherwise)))
        return false;
    db->signInDays.Set(day, true);
    GrantItem(*reward);
    return true;
}

bool SignInAnswers::ClaimMonthly() {
    const SampleTable& months = server.Table("SignIn");
    const int month = Today().month();
    if (SetBack(server) || db->isFatchMonthlyReward || !months.HasRow(month) ||
        db->signInDays.Count() < months.Int(month, "amount_to_day"))
        return false;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    const List<Reward> given = rewards->RewardsAtTurn(months.Int(month, "amount_to_reward"));
    if (!rewards->Fits(given))
        return false;
    db->isFatchMonthlyReward = true;
    rewards->Grant(given);
    return true;
}

void SignInAnswers::OnRefresh(int refreshId) {
    // The day and the month start again at the refresh rows of the sign-in's values.
    if (refreshId == server.Value(rows::dayRefreshID, rows::DayRefreshOtherwise))
        gate.Push(ISignInClient::ResetDay);
    if (refreshId != server.Value(rows::monthRefreshID, rows::MonthRefreshOtherwise))
        return;
    db->signInDays.Clear();
    db->isFatchMonthlyReward = false;
    gate.Push(ISignInClient::ResetMonth);
}

} // namespace game::standin
