#include "standin/reward/RewardAnswers.h"

#include "base/Enum.h"
#include "base/Excerpt.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Numeric.h"
#include "base/Parse.h"
#include "base/Text.h"
#include "economy/reward/api/RewardCombining.h"
#include "records/reward/Remote.h"
#include "standin/backpack/BackPackAnswers.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace game::standin {
bool RewardAnswers::Knows(const Reward& reward) const {
    const auto* knows = knowers.Find(reward.mainType);
    return !knows || !*knows || (*knows)(reward);
}

bool RewardAnswers::Fits(const List<Reward>& rewards) const {
    if (rewards.Exists([this](const Reward& reward) { return reward.count > 0 && !Knows(reward); }))
        return false;
    Dict<eRewardType, List<Reward>> byType;
    for (const Reward& reward : rewards)
        if (reward.count >= 0 && weighers.ContainsKey(reward.mainType))
            byType.GetOrAdd(reward.mainType).Add(reward);
    for (const auto& [type, ofType] : byType)
        if (!weighers[type](ofType))
            return false;
    return true;
}

namespace {

/// The line of a paid road's refusal of a reward that the tables make it refuse, naming the reward as its record does.
void TellRefused(const Reward& reward, std::string_view why) {
    console::Error(Format("paid reward {0} {1}, id {2}, count {3}: {4}; what reads it is refused",
                          EnumName(reward.mainType), reward.subType, reward.id, reward.count, why));
}

} // namespace

bool RewardAnswers::Payable(const List<Reward>& rewards) const {
    if (TellsBelowNothing(rewards))
        return false;
    for (const Reward& reward : rewards) {
        if (reward.count == 0)
            continue;
        if (!bookkeepers.ContainsKey(reward.mainType)) {
            TellRefused(reward, "no book keeps its type");
            return false;
        }
        if (!Knows(reward)) {
            TellRefused(reward, "it names what the tables lack");
            return false;
        }
    }
    return true;
}

bool RewardAnswers::AnyBelowNothing(const List<Reward>& rewards) {
    return rewards.Exists([](const Reward& reward) { return reward.count < 0; });
}

bool RewardAnswers::TellsBelowNothing(const List<Reward>& rewards) {
    for (const Reward& reward : rewards)
        if (reward.count < 0) {
            TellRefused(reward, "its count is below 0");
            return true;
        }
    return false;
}

Ref<RewardSet> RewardAnswers::Grant(const List<Reward>& rewards, eRewardDisplayType kind) {
    const auto shown = New<RewardData>();
    shown->rewards = Book(rewards);
    shown->rewardEnum = kind;
    gate.Push(IRewardClient::ShowRewardList, shown);
    return shown->rewards;
}

Ref<RewardSet> RewardAnswers::Book(const List<Reward>& rewards) {
    const auto booked = New<RewardSet>();
    for (const Reward& reward : rewards) {
        // A count below nothing, from a row of a table, would take what it names: a giving never takes, so it gives
        // nothing and is not shown.
        if (reward.count < 0)
            continue;
        const auto* book = bookkeepers.Find(reward.mainType);
        Combine(*booked, book && *book ? (*book)(reward) : List<Reward>{reward});
    }
    return booked;
}

bool RewardAnswers::Combines(const Reward& reward) const {
    bool unique = false;
    if (reward.mainType == eRewardType::BackPack)
        if (const Ref<BackPackAnswers> bag = server.Get<BackPackAnswers>())
            unique = bag->IsSingle(BackPackAnswers::ItemType{reward.subType}, reward.id);
    return reward::RewardCombines(reward.mainType, unique);
}

void RewardAnswers::Combine(RewardSet& into, const List<Reward>& rewards) const {
    // The rewards may be the set's own list.
    for (const Reward& reward : List(rewards)) {
        // A count below 0 stays a cell of its own, and takes nothing from an equal one: merged, it would pay that one
        // less, unseen by a refusal of cells below 0.
        if (reward.count < 0 || !Combines(reward)) {
            into.Add(reward);
            continue;
        }
        // A cell's count is 32 bits on the wire, and the client adds without a check: equal cells are filled up to the
        // bound in turn, and what is left over goes in a cell of its own, so that the cells add up to what was booked.
        // A reward of none merges into the first equal cell, which it leaves as it was, as the client's set does.
        bool merged = false;
        int64_t rest = reward.count;
        for (Reward& cell : into.rewards) {
            if (cell != reward || cell.count < 0)
                continue;
            merged = true;
            if (rest == 0)
                break;
            const int64_t sum = int64_t{cell.count} + rest;
            cell.count = ClampToInt(sum);
            rest = sum - cell.count;
        }
        if (!merged || rest != 0) {
            Reward extra = reward;
            extra.count = static_cast<int>(rest);
            into.Add(std::move(extra));
        }
    }
}

List<Reward> RewardAnswers::Combined(const List<Reward>& rewards) const {
    const auto combined = New<RewardSet>();
    Combine(*combined, rewards);
    return combined->rewards;
}

List<Reward> RewardAnswers::RewardsOf(int rewardId) const {
    return RowOf(rewardId, false);
}

std::optional<List<Reward>> RewardAnswers::PaidRewardsOf(int rewardId) const {
    if (!server.Table("reward").HasPaidRow(rewardId))
        return std::nullopt;
    return RowOf(rewardId, false);
}

std::optional<List<Reward>> RewardAnswers::RewardsInPlace(int rewardId) const {
    if (!server.Table("reward").HasPaidRow(rewardId))
        return std::nullopt;
    return RowOf(rewardId, false, true);
}

List<Reward> RewardAnswers::RewardsAtTurn(int rewardId) const {
    return RowOf(rewardId, true);
}

List<Reward> RewardAnswers::RowOf(int rewardId, bool granted, bool inPlace) const {
    if (!server.Table("reward").HasRow(rewardId)) {
        if (granted && rewardId > 0)
            console::Error(Format("reward {0}: the table has no such row; nothing of it is paid", rewardId));
        return {};
    }
    return Combined(CellsOf("reward", rewardId, granted, 0, inPlace));
}

namespace {

/// The numbers of the slots that the titles name, rising: "r3" and "r3_p2" name slot 3, and so does any "r3_p" with
/// digits after it. A number is written without leading zeros, and one past an int names no slot.
List<int> NamedSlots(const List<std::string>& titles) {
    std::vector<int> named;
    for (const std::string& title : titles) {
        if (title.size() < 2 || title[0] != 'r' || !IsDigit(title[1]) || title[1] == '0')
            continue;
        size_t end = 1;
        int64_t slot = 0;
        for (; end < title.size() && IsDigit(title[end]) && slot <= std::numeric_limits<int>::max(); ++end)
            slot = slot * 10 + (title[end] - '0');
        const std::string_view rest = std::string_view(title).substr(end);
        const bool part = rest.size() > 2 && rest.starts_with("_p") &&
                          std::all_of(rest.begin() + 2, rest.end(), [](char c) { return IsDigit(c); });
        if ((rest.empty() || part) && slot <= std::numeric_limits<int>::max())
            named.push_back(static_cast<int>(slot));
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    List<int> slots;
    slots.Reserve(static_cast<int>(named.size()));
    for (const int slot : named)
        slots.Add(slot);
    return slots;
}

} // namespace

List<Reward> RewardAnswers::CellsOf(const std::string& name, int row, bool granted, int emptyBelow, bool inPlace,
                                    List<int>* slots) const {
    const SampleTable& table = server.Table(name);
    const List<int> named = NamedSlots(table.columns());
    List<Reward> rewards;
    if (named.IsEmpty())
        return rewards;
    // A row that no road reads (a tab inside a cell shifts its cells) is refused on a road that is paid; a grant pays
    // nothing of it, and goes on.
    const List<std::string>* cells = nullptr;
    try {
        cells = &table.Cells(row);
    } catch (const Error& error) {
        if (!granted || !table.HasRow(row))
            throw;
        console::Error(std::string(error.what()) + "; nothing of it is paid");
        return rewards;
    }
    static const std::string Blank;
    for (const int n : named) {
        const std::string slot = Format("r{0}", n);
        // A column that the table lacks reads as blank, as the client's row keeps its field's default for it; each
        // cell is read once.
        const auto cell = [&](const char* part) -> const std::string& {
            const int at = table.ColumnAt(slot + part);
            return at < 0 ? Blank : (*cells)[at];
        };
        const auto add = [&](Reward given) {
            rewards.Add(std::move(given));
            if (slots)
                slots->Add(n);
        };
        const auto where = [&](const std::string& why) { return Format("{0} {1} {2}: {3}", name, row, slot, why); };
        const auto leaveOut = [&](const std::string& why) { console::Error(where(why) + "; the reward is left out"); };
        // What no road can read: a grant leaves it out, and a road that is paid fails before anything is taken.
        const auto unreadable = [&](const std::string& why) {
            if (!granted)
                throw Error(where(why));
            leaveOut(why);
        };
        // A number as its cell holds it, a blank one being 0: one that an int cannot carry would read as 0, and give
        // nothing unawares.
        const auto number = [&](const std::string& text, const char* what) -> std::optional<int> {
            int value = 0;
            const SampleTable::NumberCell held = SampleTable::ReadNumber(text, value);
            if (held == SampleTable::NumberCell::Number || held == SampleTable::NumberCell::Blank)
                return value;
            unreadable(Format("{0} {1} is {2}", what, Excerpt(text, 40),
                              held == SampleTable::NumberCell::PastInt ? "past an int" : "no number"));
            return std::nullopt;
        };
        // A slot that the titles name without its type names no reward that any road can tell, where its other cells
        // may say what it gives.
        if (!table.HasColumn(slot)) {
            unreadable(Format("the table has no column {0} of the slot's type", slot));
            continue;
        }
        // A blank type names no reward, as a row cut short leaves its last slots.
        const std::string& typeCell = cell("");
        const std::optional<int> type = IsBlank(typeCell) ? std::nullopt : number(typeCell, "type");
        if (!type || *type < emptyBelow)
            continue;
        const std::optional<Translation> kind = Translate(*type);
        if (!kind) {
            unreadable(Format("no reward type {0}", *type));
            continue;
        }
        const std::string& countCell = cell("_p2");
        const std::optional<int> count = number(countCell, "count");
        const std::optional<int> id = count ? number(cell("_p1"), "id") : std::nullopt;
        if (!count || !id)
            continue;
        Reward reward{kind->mainType, kind->subType, *id, *count};
        reward.quality = ParseIntOr(cell("_p3"), 0);
        reward.effect = cell("_p4");
        // A road that is paid keeps a cell below 0, and one of more than 0 that names what the tables lack or that no
        // book keeps, for FitsPaid to refuse the row; a grant leaves each out.
        if (*count < 0) {
            if (granted) {
                leaveOut(Format("count {0} is below 0", *count));
                continue;
            }
        } else if (!Knows(reward)) {
            // Of none too: a cell names what it names whatever its count.
            const std::string why = Format("type {0} names id {1}, which the tables lack", *type, reward.id);
            if (granted) {
                leaveOut(why);
                continue;
            }
            if (*count == 0)
                throw Error(where(why));
        } else if (*count == 0) {
            // A cell of none names nothing to give, and no book gives for it: a hero, a privilege's days.
            if (granted)
                leaveOut(IsBlank(countCell) ? "a blank count names nothing" : "count 0 names nothing");
            else if (inPlace)
                add(std::move(reward));
            continue;
        } else if (granted && !bookkeepers.ContainsKey(reward.mainType)) {
            leaveOut(Format("no book keeps type {0}", *type));
            continue;
        }
        add(std::move(reward));
    }
    return rewards;
}

void RewardAnswers::TellGivesNothing(const std::string& name, int row, int emptyBelow, const Reward* reward) const {
    List<int> slots;
    const List<Reward> cells = CellsOf(name, row, false, emptyBelow, true, &slots);
    const SampleTable& table = server.Table(name);
    for (int i = 0; i < cells.Count(); ++i) {
        if (cells[i].count != 0 || (reward && cells[i] != *reward))
            continue;
        // A column that the table lacks reads as blank, as CellsOf reads it.
        const std::string column = Format("r{0}_p2", slots[i]);
        const bool blank = !table.HasColumn(column) || IsBlank(table.Text(row, column));
        console::Error(Format("table {0}, row {1}, column {2}: {3}; what reads it is refused", name, row, column,
                              blank ? "a blank count names nothing" : "count 0 names nothing"));
        return;
    }
    console::Error(Format("table {0}, row {1}: no slot names a reward; what reads it is refused", name, row));
}

std::optional<RewardAnswers::Translation> RewardAnswers::Translate(int type) const {
    // A target type there twice translates as its last row, as the client's map of them keeps it.
    const SampleTable& types = server.Table("RewardEnumTranslate");
    std::optional<Translation> found;
    for (const int row : types.ids())
        if (types.Int(row, "TargetType") == type)
            found = Translation{eRewardType{types.Int(row, "MainType")}, types.Int(row, "SubType")};
    return found;
}

bool RewardAnswers::KnowsType(int type) const {
    return Translate(type).has_value();
}

Reward RewardAnswers::MakeReward(int type, int id, int count) const {
    const std::optional<Translation> kind = Translate(type);
    if (!kind)
        throw Error(Format("no reward type {0}", type));
    return {kind->mainType, kind->subType, id, count};
}

std::optional<List<Reward>> RewardAnswers::Times(const List<Reward>& rewards, int times) {
    List<Reward> multiplied;
    for (const Reward& reward : rewards) {
        const int64_t total = int64_t{reward.count} * times;
        if (total != ClampToInt(total))
            return std::nullopt;
        multiplied.Add(reward).count = static_cast<int>(total);
    }
    if (AnyBelowNothing(multiplied))
        return std::nullopt;
    return multiplied;
}

} // namespace game::standin
