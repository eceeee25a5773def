#pragma once

// The player's privileges: timed bundles of bonuses that other features ask about when they compute a count, a reward
// or a rate. Only the server changes them, and every answer reads the clock, so a privilege ends without a timer.
//
//     const int teams = GetPlayerLogic<privilege::IPrivilegePublicLogic>()
//                           ->GetAdditionCount(PrivilegeEnum::DiXiaChengMaxTeamCount, 3)
//                           .CountResult;

#include "base/Enum.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "economy/reward/api/ICountableGrid.h"
#include "records/privilege/Enums.h"
#include "records/privilege/PrivilegeData.h"
#include "records/reward/RewardSet.h"
#include "ui/text/ClientString.h"

#include <optional>
#include <string>

namespace game::privilege {

constexpr Guid PrivilegeLogicId{"D0682A35-A546-484F-A0DB-A23FA4322815"};

GAME_ENUM(PrivilegeState, Using = 1, Over = 2, NeverOwn = 3);

/// Raised when a privilege starts or ends.
struct PrivilegeChangeData {};

struct AdditionResultByCount {
    int CountResult = 0; // the base with what was added
    int AddtionCount = 0;
    PrivilegeEnum TypeEnumID = PrivilegeEnum::None;
    bool IsHaveAddtion = false;
};

struct AdditionResultByCount_F {
    PrivilegeEnum TypeEnumID = PrivilegeEnum::None;
    bool IsHaveAddtion = false;
    float CountResult = 0;
    float AddtionCount = 0;
};

struct AdditionResultByRewards {
    Ref<RewardSet> RewardsResult; // the base with what was added
    Ref<RewardSet> AdditionRewards;
    PrivilegeEnum TypeEnumID = PrivilegeEnum::None;
    bool IsHaveAddtion = false;
};

/// How much of a limited bonus is used.
struct DetailPrivilegeTemplate {
    PrivilegeEnum privilegeEnum = PrivilegeEnum::None;
    int SumAddCount = 0;
    int LeftCount = 0;
};

struct PrivilegeRes {
    int privilegeID = 0;
    PrivilegeState state = PrivilegeState::NeverOwn;
    int overTime = 0; // the end second; 0 when never owned
};

/// The time left of a privilege: the days or, under a day, the hours, each counting the one under way.
inline std::string LeftTimeText(int seconds) {
    constexpr int DaysLeft = 137, HoursLeft = 138, Day = 86400, Hour = 3600;
    return seconds >= Day ? ClientText(DaysLeft, seconds / Day + 1) : ClientText(HoursLeft, seconds / Hour + 1);
}

class IPrivilegePublicLogic {
public:
    virtual ~IPrivilegePublicLogic() = default;

    virtual AdditionResultByCount GetAdditionCount(PrivilegeEnum typeEnumID, int modelValue) const = 0;
    virtual AdditionResultByCount_F GetAdditionCount(PrivilegeEnum typeEnumID, float modelValue) const = 0;
    /// Over the package that the server took under `id`. Nothing when there is no such package.
    virtual std::optional<AdditionResultByRewards> GetAdditionRewards(Guid id,
                                                                      const Ref<RewardSet>& modelReward) const = 0;
    virtual bool IsCanSkipBattle() const = 0;
    virtual bool IsHaveDetailPrivilege(PrivilegeEnum privilegeEnum) const = 0;
    /// Whether the player has it, and it has not run out.
    virtual bool IsHavePrivilege(int id) const = 0;
    /// Every row of the "privilege" table, in file order.
    virtual List<PrivilegeRes> GetAllPrivilegeRes() const = 0;
    /// How much of the kind's limited uses is left. Nothing for a kind without a row.
    virtual std::optional<DetailPrivilegeTemplate> GetDetailPrivilegeData(PrivilegeEnum privilegeEnum) const = 0;
    virtual float GetPrivilegeAddRate(PrivilegeEnum privilege) const = 0;

    Event<const PrivilegeChangeData&> OnPrivilegeChange;
};

/// The cell of a privilege: "UI/Privilege/privilegeGrid".
class IPrivilegeGrid : public ICountableGrid {
public:
    virtual void SetData(int templateId) = 0;

    /// On a tap, unless OnClickOnlyAction has listeners.
    Event<const Ref<IPrivilegeGrid>&> clickAction;
};

struct PrivilegeTableMsg {
    std::string tip;
};

class IPrivilegeClientLogic : public IPrivilegePublicLogic {
public:
    /// The cell lives as long as `parent`.
    virtual Ref<IPrivilegeGrid> CreatGrid(int templateId, const Ref<Node>& parent) = 0;
    /// The lines of its bonuses. Nothing for an unknown privilege.
    virtual std::optional<PrivilegeTableMsg> GetPrivilegeTableMsg(int privilegeID) const = 0;
    /// Null for a privilege that the player has never had.
    virtual Ref<PrivilegeData> GetPrivilegeData(int privilegeID) const = 0;
};

} // namespace game::privilege
