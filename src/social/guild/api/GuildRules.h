#pragma once

// The guild's permission rules: whether a member may act on the guild as a whole, and whether a member may act on
// another player. Each is a function of what the guild says of the two players, the position table's answer for the
// actor's position and the positions' caps, so that the client's UnionPublicCheckOper asks it on its copy of the guild
// before it sends (and the player card to offer an action), and the guild centre with the guild it keeps:
//
//     const MemberOperation asked{.permission = ..., .actorIsMember = ..., .granted = row && row->..., ...};
//     if (const ECheckOperMemberResult result = RefusalOf(asked); result != ECheckOperMemberResult::Success)
//         ...                                      // the client's tip, or the centre's answer
//
// A smaller number is a higher position. What only the centre can tell (whether the player has a guild at all, who
// applied, what a rename costs) it checks beside them.

#include "base/DateTime.h"
#include "base/List.h"
#include "records/guild/CheckResults.h"
#include "records/guild/Enums.h"
#include "social/guild/api/ValueRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace game::guild {

/// How many may hold each position below the chairman's, as the values give them; -1 for no cap.
struct PositionCaps {
    int viceChairman = rows::ViceChairmanCapOtherwise;
    int elite = rows::EliteCapOtherwise;
    int member = rows::MemberCapOtherwise;
};

/// The cap of a position: one chairman, the values' caps for the others, and -1 (none) for a value that is no position.
inline int CapOf(EMemberPosition position, const PositionCaps& caps) {
    switch (position) {
    case EMemberPosition::Chairman:
        return 1;
    case EMemberPosition::ViceChairman:
        return caps.viceChairman;
    case EMemberPosition::Elite:
        return caps.elite;
    case EMemberPosition::Member:
        return caps.member;
    default:
        return -1;
    }
}

/// Whether a position of that cap is full with so many holders.
inline bool IsPositionFull(int cap, int holders) {
    return cap != -1 && holders >= cap;
}

/// The position one above, and one below; either may be a value that is no position.
inline EMemberPosition Above(EMemberPosition position) {
    return static_cast<EMemberPosition>(static_cast<int>(position) - 1);
}
inline EMemberPosition Below(EMemberPosition position) {
    return static_cast<EMemberPosition>(static_cast<int>(position) + 1);
}

// An operation on the guild as a whole.

struct GuildOperation {
    EUnionOperPermission permission{};
    /// The acting player is a member, in that position.
    bool isMember = false;
    EMemberPosition position{};
    /// The position table's row of that position grants the permission; false without a row.
    bool granted = false;
    /// The guild's members, the actor among them.
    int memberNum = 0;
};

/// Success when the member may; otherwise why not. Upgrades, contributions and the contribution list are not asked
/// here: their windows read the position's permission alone.
inline ECheckOperResult RefusalOf(const GuildOperation& o) {
    using P = EUnionOperPermission;
    if (!o.isMember)
        return ECheckOperResult::OperError_PlayerNotInUnion;
    switch (o.permission) {
    case P::MofifyUnionName:
    case P::MofifyUnionNotice:
    case P::MofifyApproveType:
    case P::MofifyApplyNeedLevel:
    case P::LookUnionLog:
    case P::ApproveRequestMember:
        return o.granted ? ECheckOperResult::Success : ECheckOperResult::OperError_NotHavePermission;
    case P::ExitUnion:
        // A chairman leaves only a guild of his own; the others always may.
        return o.position == EMemberPosition::Chairman && o.memberNum > 1
                   ? ECheckOperResult::ExitUnionError_PlayerIsChairman
                   : ECheckOperResult::Success;
    default:
        return ECheckOperResult::OperError_NotHavePermission;
    }
}

// An operation of one member on another player.

struct MemberOperation {
    EUnionOperMemberPermission permission{};
    /// The acting player is a member, and the position table's row of his position grants the permission (false
    /// without a row).
    bool actorIsMember = false;
    bool granted = false;
    /// The actor acts on himself.
    bool samePlayer = false;
    /// The target is a member; the two positions, the target's read only when he is.
    bool targetIsMember = false;
    EMemberPosition actor{};
    EMemberPosition target{};
    /// Whether the position above the target's, and the one below it, are full (IsPositionFull).
    bool aboveFull = false;
    bool belowFull = false;
};

/// Success when the member may, in the order in which they are asked; otherwise why not. A member acts only on members
/// below himself; a promotion leaves the target at least one position below the actor and needs room in the position
/// above the target's, a demotion room in the one below, and a plain member goes no lower.
inline ECheckOperMemberResult RefusalOf(const MemberOperation& o) {
    using R = ECheckOperMemberResult;
    using M = EUnionOperMemberPermission;
    if (!o.actorIsMember)
        return R::OperError_OperPlayerIsNotInUnion;
    if (!o.granted)
        return R::OperError_NoPermission;
    if (o.samePlayer)
        return R::OperError_TwoPlayersAreSame;
    const int actor = static_cast<int>(o.actor);
    const int target = static_cast<int>(o.target);
    const auto below = [&]() -> R {
        if (!o.targetIsMember)
            return R::OperError_TargetPlayerIsNotInUnion;
        if (target < actor)
            return R::OperError_TargetIsHighPosition;
        if (target == actor)
            return R::OperError_TargetIsSamePosition;
        return R::Success;
    };
    switch (o.permission) {
    case M::TransferChairman:
        return o.targetIsMember ? R::Success : R::OperError_TargetPlayerIsNotInUnion;
    case M::PositionDown:
        if (const R refused = below(); refused != R::Success)
            return refused;
        if (o.target == EMemberPosition::Member)
            return R::DownError_TargetIsMember;
        return o.belowFull ? R::DownError_TargetPositionAreFull : R::Success;
    case M::PositionUp:
        if (const R refused = below(); refused != R::Success)
            return refused;
        if (target == actor + 1)
            return R::UpError_TargetAtLeastLowTwoPosition;
        return o.aboveFull ? R::UpError_TargetPositionAreFull : R::Success;
    case M::KickOut:
        return below();
    case M::InvitePlayer:
        return o.targetIsMember ? R::InviteError_TargetPlayerIsInUnion : R::Success;
    default:
        return R::OperError_NoPermission;
    }
}

/// The target's position after a granted promotion or demotion; the same for any other operation.
inline EMemberPosition PositionAfter(EUnionOperMemberPermission permission, EMemberPosition target) {
    if (permission == EUnionOperMemberPermission::PositionUp)
        return Above(target);
    if (permission == EUnionOperMemberPermission::PositionDown)
        return Below(target);
    return target;
}

// The exit cool-down, and the guild boss's damage levels and day's star, which the client shows and the server pays by.

inline constexpr int SecondsPerDay = 86400;
/// The longest span that the values may give in days (a cool-down, a time limit): the most whole days whose seconds an
/// int still holds (24,855 days, some 68 years).
inline constexpr int MostDaysOfAValue = INT32_MAX / SecondsPerDay;

/// The seconds of a span that the values give in days, between none and the longest.
inline int SecondsOfDays(int days) {
    return std::clamp(days, 0, MostDaysOfAValue) * SecondsPerDay;
}

/// Whether the player is still in the exit cool-down at `now`: after a last exit (the minimum time means none), for so
/// many seconds. Inside it the player may not found a guild, apply to one or accept an invitation.
inline bool InExitCoolDown(DateTime lastExit, int64_t coolDownSeconds, DateTime now) {
    return lastExit != DateTime::MinValue && lastExit.AddSeconds(static_cast<double>(coolDownSeconds)) > now;
}

/// The days for which the guild's log keeps an entry: the server drops one older than that at the day's turn.
inline constexpr int LogDaysKept = 7;

/// A row of the damage levels, as the rows give it.
struct DamageLevelRow {
    int level = 0;
    int need = 0;
};

/// The running totals of the levels' damages in level order, rows of one level in the rows' order, each total kept to
/// an int's range; with the highest level.
inline List<int> DamageLevelTotals(const List<DamageLevelRow>& rows, int& maxLevel) {
    std::vector<std::pair<int, int>> order; // (level, place in the rows)
    for (int i = 0; i < rows.Count(); ++i)
        order.emplace_back(rows[i].level, i);
    std::sort(order.begin(), order.end());
    List<int> totals;
    int64_t total = 0;
    maxLevel = 0;
    for (const auto& [level, at] : order) {
        total = std::clamp<int64_t>(total + rows[at].need, INT32_MIN, INT32_MAX);
        totals.Add(static_cast<int>(total));
        maxLevel = std::max(maxLevel, rows[at].level);
    }
    return totals;
}

/// How many damage levels a total damage has passed, given the running totals of the levels' damages in level order:
/// every level whose running total it reaches, so the top level once it reaches the sum of them all.
inline int DamageLevelsPassed(const List<int>& runningTotals, double damage) {
    int passed = 0;
    for (const int total : runningTotals) {
        if (total > damage)
            break;
        ++passed;
    }
    return passed;
}

/// The damage level that a total damage stands at: the one after those it has passed, at most the highest level.
inline int DamageLevelOf(const List<int>& runningTotals, int maxLevel, double damage) {
    return std::min(DamageLevelsPassed(runningTotals, damage) + 1, maxLevel);
}

/// The day's star among the members' total damages, in the members' order: the first of those with the greatest
/// total above 0; -1 when nobody has dealt any.
inline int StarOf(const List<double>& totals) {
    int star = -1;
    for (int i = 0; i < totals.Count(); ++i)
        if (totals[i] > 0 && (star < 0 || totals[i] > totals[star]))
            star = i;
    return star;
}

} // namespace game::guild
