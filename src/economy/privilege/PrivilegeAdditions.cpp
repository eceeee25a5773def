/*
 * Works out what the player's running privileges add to numbers and rewards. A privilege's table
 * row holds bonuses by kind; the queries walk the owned privileges, drop the ended ones and pick
 * the bonus of the wanted kind. GetAdditionCount then checks the use limits and sums the bonuses
 * over a base amount, while GetAdditionRewards takes its bonuses from a stored package instead.
 * Nothing here changes the stored data: the counters and packages are written by the server's
 * pushes.
 */
#include "economy/privilege/PrivilegeClientLogic.h"
#include "economy/privilege/Tables.h"
#include "framework/time/TimeMgr.h"

#include <cmath>

namespace game::privilege {
namespace {

// How a bonus value acts on a base amount: Fixed adds the value itself, Factor adds (value - 1)
// times the base, Share adds value times the base. With value 2 and base 100 they add 2, 100 and
// 200.
enum CalculateType { Fixed = 1, Factor = 2, Share = 3 };

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

// Cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
int Trunc(float value) {
    return static_cast<int>(std::trunc(value));
}

} // namespace

// The end second itself no longer counts: with OverSecond at 100 the privilege runs at 99 and has
// ended at 100. Null data reads as not owned.
bool PrivilegeClientLogic::IsHavePrivilege(const Ref<PrivilegeData>& data) const {
    return data && Now() < data->OverSecond;
}

// Ended privileges keep their entry, which is how Over is told from NeverOwn.
PrivilegeState PrivilegeClientLogic::GetPrivilegeState(int privilegeID) const {
    const Ref<PrivilegeData> data = GetPrivilegeData(privilegeID);
    if (!data)
        return PrivilegeState::NeverOwn;
    return IsHavePrivilege(data) ? PrivilegeState::Using : PrivilegeState::Over;
}

// Null means either that the privilege has no row or that its row has no bonus of this kind;
// callers treat both alike.
Ref<DetailPrivilegeValue> PrivilegeClientLogic::GetDetailPrivilegeValue(int privilegeID, int privilegeEnumID) const {
    const Ref<privilege_ITEM> row = privilege_Table::Find(privilegeID);
    return row ? row->DetailPrivileges.Get(privilegeEnumID) : nullptr;
}

// Collects the running bonuses of one kind; a limit below 1 means unlimited. A bonus whose limit
// equals the uses so far is still in the list, so GetAdditionCount checks again for the coming
// use.
List<Ref<DetailPrivilegeValue>> PrivilegeClientLogic::GetAddtions(int privilegeEnumID) const {
    const int used = UsedCount(privilegeEnumID);
    List<Ref<DetailPrivilegeValue>> candidates;
    for (const auto& [key, data] : publicData->Privileges) {
        if (!IsHavePrivilege(data))
            continue;
        if (const Ref<DetailPrivilegeValue> bonus = GetDetailPrivilegeValue(data->id, privilegeEnumID))
            if (bonus->LimitNumber < 1 || bonus->LimitNumber >= used)
                candidates.Add(bonus);
    }
    return candidates;
}

// Whether one more use would get a bonus. A kind with no counter yet passes on the first running
// bonus; after that some bonus must be unlimited or have uses left: with limit 3, two uses pass
// and three do not.
bool PrivilegeClientLogic::IsCanUseDetailPrivilege(int privilegeEnumID) const {
    const bool recorded = publicData->CumulativeNumberDic.ContainsKey(PrivilegeEnum{privilegeEnumID});
    for (const auto& [key, data] : publicData->Privileges) {
        if (!IsHavePrivilege(data))
            continue;
        const Ref<DetailPrivilegeValue> bonus = GetDetailPrivilegeValue(key, privilegeEnumID);
        if (!bonus)
            continue;
        if (!recorded)
            return true;
        if (bonus->LimitNumber < 1 || UsedCount(privilegeEnumID) >= bonus->LimitNumber)
            continue;
        return true;
    }
    return false;
}

// Gives the base amount, the sum added and their total for the next use. Without a usable bonus
// the total is the base itself.
AdditionResultByCount PrivilegeClientLogic::GetAdditionCount(PrivilegeEnum typeEnumID, int modelValue) const {
    const int kind = ToNumber(typeEnumID);
    AdditionResultByCount result{.TypeEnumID = typeEnumID, .IsHaveAddtion = IsCanUseDetailPrivilege(kind)};
    if (!result.IsHaveAddtion) {
        result.CountResult = modelValue;
        return result;
    }
    const bool recorded = publicData->CumulativeNumberDic.ContainsKey(typeEnumID);
    // The use being priced is counted in. With three uses recorded this is 4, so a bonus limited
    // to 3 drops out while one limited to 10 still adds.
    const int uses = recorded ? UsedCount(kind) + 1 : 0;
    int sum = 0;
    for (const Ref<DetailPrivilegeValue>& bonus : GetAddtions(kind)) {
        if (bonus->LimitNumber >= 1 && uses > bonus->LimitNumber)
            continue;
        switch (bonus->calculateType) {
        case Fixed:
            sum += Trunc(bonus->value);
            break;
        case Factor:
            // The factor is cut to a whole number first: 3.7 counts as 3 and adds 200 to a base of
            // 100.
            sum += (Trunc(bonus->value) - 1) * modelValue;
            break;
        case Share:
            // Here the product is cut, not the value: a share of 0.25 on 50 is 12.5 and adds 12.
            sum += Trunc(bonus->value * static_cast<float>(modelValue));
            break;
        default:
            LogError("{0},not have the calculateType:{1}", ToString(), bonus->calculateType);
        }
    }
    result.AddtionCount = sum;
    result.CountResult = modelValue + sum;
    return result;
}

// Follows the same steps as the whole-number overload but cuts nothing, so a factor of 1.5 on 10
// adds 5.
AdditionResultByCount_F PrivilegeClientLogic::GetAdditionCount(PrivilegeEnum typeEnumID, float modelValue) const {
    const int kind = ToNumber(typeEnumID);
    AdditionResultByCount_F result{.TypeEnumID = typeEnumID, .IsHaveAddtion = IsCanUseDetailPrivilege(kind)};
    if (!result.IsHaveAddtion) {
        result.CountResult = modelValue;
        return result;
    }
    const bool recorded = publicData->CumulativeNumberDic.ContainsKey(typeEnumID);
    const int uses = recorded ? UsedCount(kind) + 1 : 0;
    float sum = 0;
    for (const Ref<DetailPrivilegeValue>& bonus : GetAddtions(kind)) {
        if (bonus->LimitNumber >= 1 && uses > bonus->LimitNumber)
            continue;
        switch (bonus->calculateType) {
        case Fixed:
            sum += bonus->value;
            break;
        case Factor:
            sum += (bonus->value - 1) * modelValue;
            break;
        case Share:
            sum += bonus->value * modelValue;
            break;
        default:
            LogError("{0},not have the calculateType:{1}", ToString(), bonus->calculateType);
        }
    }
    result.AddtionCount = sum;
    result.CountResult = sum + modelValue;
    return result;
}

// Sums factors, cut to whole numbers, and shares: a factor of 2 and a share of 0.5 give 2.5. A
// fixed bonus is no rate, so it is logged and left out.
float PrivilegeClientLogic::GetPrivilegeAddRate(PrivilegeEnum privilege) const {
    float rate = 0;
    for (const Ref<DetailPrivilegeValue>& bonus : GetAddtions(ToNumber(privilege))) {
        if (bonus->calculateType == Factor)
            rate += static_cast<float>(Trunc(bonus->value));
        else if (bonus->calculateType == Share)
            rate += bonus->value;
        else
            LogError("{0},not have the calculateType:{1}", ToString(), bonus->calculateType);
    }
    return rate;
}

std::optional<DetailPrivilegeTemplate> PrivilegeClientLogic::GetDetailPrivilegeData(PrivilegeEnum privilegeEnum) const {
    const int kind = ToNumber(privilegeEnum);
    if (!privilegeenum_Table::Find(kind)) {
        LogError("privilegeenum is numm,id:{0}", kind);
        return std::nullopt;
    }
    DetailPrivilegeTemplate totals{.privilegeEnum = privilegeEnum};
    for (const Ref<DetailPrivilegeValue>& bonus : GetAddtions(kind))
        totals.SumAddCount += bonus->LimitNumber;
    totals.LeftCount = totals.SumAddCount - UsedCount(kind);
    return totals;
}

// Asks whether a running privilege has this kind of bonus, with no regard to its use limit, unlike
// IsCanUseDetailPrivilege.
bool PrivilegeClientLogic::IsHaveDetailPrivilege(PrivilegeEnum privilegeEnum) const {
    for (const auto& [key, data] : publicData->Privileges)
        if (IsHavePrivilege(data) && GetDetailPrivilegeValue(key, ToNumber(privilegeEnum)))
            return true;
    return false;
}

bool PrivilegeClientLogic::IsCanSkipBattle() const {
    for (const auto& [key, data] : publicData->Privileges)
        if (IsHavePrivilege(data))
            if (const Ref<privilege_ITEM> row = privilege_Table::Find(key); row && row->right3 == 1)
                return true;
    return false;
}

// Applies the bonuses kept in the running package with this id, not those of the moment, so a
// privilege that has ended since still counts. An empty id hands the reward back unchanged; an
// unknown id gives no result.
std::optional<AdditionResultByRewards>
PrivilegeClientLogic::GetAdditionRewards(Guid id, const Ref<RewardSet>& modelReward) const {
    if (id == Guid())
        return AdditionResultByRewards{.RewardsResult = modelReward};
    const Ref<PrivilegePackage> package = publicData->RunningPrivileges.Get(id);
    if (!package) {
        LogError("{0},not have this running privilege,id:{1}", ToString(), id);
        return std::nullopt;
    }
    AdditionResultByRewards result{.TypeEnumID = package->privilegeEnumID,
                                   .IsHaveAddtion = package->UsedPrivileges.Count() > 0};
    if (!modelReward)
        return std::nullopt;
    result.AdditionRewards = CalculateAdditions(package->UsedPrivileges, modelReward);
    // A new set is built so that modelReward stays as the caller passed it; AdditionRewards keeps
    // the extra part on its own.
    result.RewardsResult = New<RewardSet>();
    for (const Reward& reward : *modelReward)
        result.RewardsResult->AddReward(reward);
    for (const Reward& reward : *result.AdditionRewards)
        result.RewardsResult->AddReward(reward);
    return result;
}

// Each bonus works on the base reward and never on another bonus, so they add up rather than
// multiply: two shares of 0.5 on a count of 100 add 50 each, 200 in all and not 225.
Ref<RewardSet> PrivilegeClientLogic::CalculateAdditions(const List<Ref<DetailPrivilegeValue>>& additions,
                                                        const Ref<RewardSet>& modelReward) const {
    constexpr int FragmentItems = 6; // get no addition
    const Ref<RewardSet> added = New<RewardSet>();
    if (!modelReward)
        return added;
    for (const Ref<DetailPrivilegeValue>& bonus : additions)
        for (const Reward& reward : *modelReward) {
            if (reward.mainType == eRewardType::BackPack && reward.subType == FragmentItems)
                continue;
            Reward extra = reward;
            switch (bonus->calculateType) {
            case Fixed:
                // The value replaces the copied count, so a fixed 5 adds 5 to every reward it
                // applies to, whatever its size.
                extra.count = Trunc(bonus->value);
                break;
            case Factor:
                // The product is cut after the multiplication: a factor of 1.5 on 11 is 5.5 and
                // adds 5.
                extra.count = Trunc((bonus->value - 1) * static_cast<float>(reward.count));
                break;
            case Share:
                extra.count = Trunc(bonus->value * static_cast<float>(reward.count));
                break;
            default:
                LogError("{0},not have the calculateType:{1}", ToString(), bonus->calculateType);
            }
            added->AddReward(extra);
        }
    return added;
}

// Returns -1 for an unknown kind, which callers must test before they turn the number into a
// currency.
int PrivilegeClientLogic::GetMoneyTYpeByPrivilegeEnum(int privilegeDetailID) const {
    const Ref<privilegeenum_ITEM> row = privilegeenum_Table::Find(privilegeDetailID);
    if (!row) {
        LogError("{0}； privilegeenum item is null,id:{1}", ToString(), privilegeDetailID);
        return -1;
    }
    return row->type;
}

// Lists every row of the table, owned or not; one the player never had carries NeverOwn and an end
// time of 0.
List<PrivilegeRes> PrivilegeClientLogic::GetAllPrivilegeRes() const {
    List<PrivilegeRes> all;
    if (const Ref<privilege_Table> table = privilege_Table::singleton())
        for (const Ref<privilege_ITEM>& row : table->items()) {
            const Ref<PrivilegeData> data = GetPrivilegeData(row->id);
            all.Add(
                {.privilegeID = row->id, .state = GetPrivilegeState(row->id), .overTime = data ? data->OverSecond : 0});
        }
    return all;
}

} // namespace game::privilege
