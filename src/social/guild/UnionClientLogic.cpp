/*
 * Keeps the player's own guild in selfUnion and updates it from server pushes. BindPushes routes
 * each push to a handler; a data change passes first through NotifyUnionDataChange, which acts on
 * its type, and then through ApplyChangeBySubtype, which reads the values carried by the concrete
 * record. Handlers change the guild before raising the events that announce the change. selfUnion
 * is null while the player has no guild, so queries and handlers test it before use. The remaining
 * methods count red points, work out cool-downs and map result codes to tips.
 */
#include "social/guild/UnionClientLogic.h"

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "framework/time/TimeMgr.h"
#include "shell/helpers/text/TimeTexts.h"
#include "social/guild/Values.h"
#include "ui/core/Countdown.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/text/ClientString.h"

namespace game::guild {
namespace {

constexpr int ChairmanText = 9611;
constexpr int ViceChairmanText = 9612;
constexpr int EliteText = 9613;
constexpr int MemberText = 9614;
// Shown both for a direct join, through ShowUnionOperTipsMsg, and for an approved application that
// arrives as a push.
constexpr int JoinedTip = 4200;
constexpr int NeedGuildForShopTip = 4251;

using Type = EUnionChangeDataType;

// Adds the cool-down to the last time and subtracts now: 100 seconds into a cool-down of 3600, the
// result is 3500. The cast drops fractions toward zero, so 0 can also mean that less than a second
// is left.
int64_t RemainOf(DateTime last, int coolDownSeconds) {
    const TimeSpan left = last.AddSeconds(coolDownSeconds) - TimeMgr::singleton()->Now();
    return static_cast<int64_t>(left.totalSeconds());
}

} // namespace

// The private push handlers are reached through this table, so a new handler needs its own line
// here.
void UnionClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&UnionClientLogic::SetInitUnionData>(IUnionClient::SetInitUnionData);
    pushes.On<&UnionClientLogic::NotifyUnionDataChange>(IUnionClient::NotifyUnionDataChange);
    pushes.On<&UnionClientLogic::NotifyRecieveInviteInfo>(IUnionClient::NotifyRecieveInviteInfo);
    pushes.On<&UnionClientLogic::NotifyAddUnionLog>(IUnionClient::NotifyAddUnionLog);
    pushes.On<&UnionClientLogic::NotifyRemoveUnionLog>(IUnionClient::NotifyRemoveUnionLog);
    pushes.On<&UnionClientLogic::NotifyPlayerApplyToJoinUnion>(IUnionClient::NotifyPlayerApplyToJoinUnion);
    pushes.On<&UnionClientLogic::SetPersonBattleBossData>(IUnionClient::SetPersonBattleBossData);
}

void UnionClientLogic::Load() {
    UnionPublicClientLogic::Load();
    // The guild button and the invite list button share one count, so both change together when an
    // invite is answered.
    RedPointManager::RegisterRedData(PointType::UnionBtn, this, [this] { return mRedPointCountOfInviteList(); });
    RedPointManager::RegisterRedData(PointType::UnionInviteListBtn, this,
                                     [this] { return mRedPointCountOfInviteList(); });
    RedPointManager::RegisterRedData(PointType::UnionApplyPlayersBtn, this, [this] {
        return GetRedPoint(EUnionRedPointType::PlayerApplyToJoinUnion) ? 1 : 0;
    });
    const auto shops = GetPlayerLogic<shop::IShopPublicLogic>();
    shopPublicLogic = shops;
    // Registers this object as the shop's client for the guild medal shop, which is the one type
    // that ShopAvailable can refuse.
    shops->RegisterShopPublic(shop::Shop_Enum::UnionMedal, Ref<shop::IShopPublicClient>(this));
}

void UnionClientLogic::OnStart() {
    UnionPublicClientLogic::OnStart();
    teamLogic = GetPlayerLogic<team::ITeamLogic>();
    money = FindPlayerLogic<money::IMoneyLogic>();
    if (!money.Lock())
        LogError("UnionClientLogic-Start-moneyLogic is null");
    rewardLogic = GetPlayerLogic<reward::IRewardLogic>();
    battleClientLogic = GetPlayerLogic<replay::IBattleClientLogic>();
    const auto users = FindPlayerLogic<profile::IPlayerUserLogic>();
    playerUserLogic = users;
    // The player menu actions are registered only when the user logic was found; otherwise the
    // error is logged and the start goes on without them.
    if (!users)
        LogError("UnionClientLogic-Start-playerUserLogic is null");
    else
        RegistPlayerUserMenuAction();
    RedPointManager::RegisterRedData(PointType::UnionContribute_Btn, this,
                                     [this] { return GetUnionContributeRedPoint(); });
    RedPointManager::RegisterRedData(PointType::UnionBossBattleBtn, this, [] { return 0; });
}

// Clears the daily boss records of all members, not just the player's own, and only for the
// configured refresh id. Members without battle data and empty boss entries are skipped.
void UnionClientLogic::OnRefreshData(int refresh_id, int refreshCount) {
    UnionPublicClientLogic::OnRefreshData(refresh_id, refreshCount);
    if (refresh_id != Values::Get().UnionPersonBattleBossRefreshID || !selfUnion)
        return;
    for (const Ref<UnionMember>& member : selfUnion->GetAllUnionMembers())
        if (member->PersonBattleData)
            for (const auto& [type, boss] : member->PersonBattleData->AllBossBattleData)
                if (boss)
                    boss->DayClear();
}

List<Ref<UnionMember>> UnionClientLogic::GetUnionMemberList() const {
    return selfUnion ? selfUnion->GetAllUnionMembers() : List<Ref<UnionMember>>();
}

std::string UnionClientLogic::GetPositionName(EMemberPosition position) const {
    switch (position) {
    case EMemberPosition::Chairman:
        return ClientText(ChairmanText);
    case EMemberPosition::ViceChairman:
        return ClientText(ViceChairmanText);
    case EMemberPosition::Elite:
        return ClientText(EliteText);
    // Any other position value, including one this switch does not know, is shown as an ordinary
    // member.
    default:
        return ClientText(MemberText);
    }
}

// Counts only invites still waiting for an answer: of three invites with one already refused, two
// are counted. Null entries are skipped.
int UnionClientLogic::mRedPointCountOfInviteList() const {
    int count = 0;
    for (const auto& [guid, invite] : publicData->inviteDic)
        if (invite && invite->state == InviteInfoState::NotAnswer)
            ++count;
    return count;
}

List<Ref<InviteUnionInfo>> UnionClientLogic::GetAllInviteInfos() const {
    List<Ref<InviteUnionInfo>> invites = publicData->inviteDic.Values();
    // Null entries have to go before the sort, because the comparison dereferences both sides.
    invites.RemoveAll([](const Ref<InviteUnionInfo>& invite) { return !invite; });
    // Newest first. Invites with equal times are ordered by guid, so the list keeps the same order
    // from call to call.
    invites.Sort([](const Ref<InviteUnionInfo>& a, const Ref<InviteUnionInfo>& b) {
        if (a->inviteTime != b->inviteTime)
            return a->inviteTime > b->inviteTime;
        return a->guid < b->guid;
    });
    return invites;
}

int64_t UnionClientLogic::GetExitUnionRemainTime() const {
    return RemainOf(publicData->lastExitUnionTime, Values::Get().exitUnionCoolDownTime);
}

int64_t UnionClientLogic::GetModifyUnionNameRemainTime() const {
    return RemainOf(publicData->lastModifyUnionNameTime, Values::Get().modifyUnionNameCoolDownTime);
}

// Asks the shared cool-down rule instead of testing the sign of GetExitUnionRemainTime, whose
// rounding hides the last second.
bool UnionClientLogic::IsInExitUnionCD() const {
    return InExitCoolDown(publicData->lastExitUnionTime, Values::Get().exitUnionCoolDownTime,
                          TimeMgr::singleton()->Now());
}

std::array<std::string, 3> UnionClientLogic::RemainTexts(int64_t seconds) {
    int hours = 0;
    int minutes = 0;
    int rest = 0;
    // The cast narrows to int, so the caller's value must fit one. A negative remainder is passed
    // on as it is, not raised to zero.
    TimeTool::SwitchLeftSecondToHMS(static_cast<int>(seconds), hours, minutes, rest);
    return {Countdown::TwoDigits(hours), Countdown::TwoDigits(minutes), Countdown::TwoDigits(rest)};
}

// Gives 1 only when the player is found among the guild's members and has contributed nothing
// today. Without a guild or a member record it gives 0.
int UnionClientLogic::GetUnionContributeRedPoint() const {
    const Ref<UnionMember> member = selfUnion ? selfUnion->GetUnionMember(guid()) : nullptr;
    return member && member->TodayContributeNumber == 0 ? 1 : 0;
}

// Not a plain query: a refusal also shows a tip, so calling it just to test the state would put a
// message on the screen.
bool UnionClientLogic::ShopAvailable(shop::Shop_Enum shopType) {
    if (shopType == shop::Shop_Enum::UnionMedal && !selfUnion) {
        ShowTip(NeedGuildForShopTip);
        return false;
    }
    return true;
}

// Several codes share one tip where the player needs the same message. A code that is not listed
// shows nothing, so a new result stays silent until it gets a case here.
void UnionClientLogic::ShowUnionOperTipsMsg(ECheckOperResult code) const {
    using R = ECheckOperResult;
    int tip = 0;
    switch (code) {
    case R::OperError_NotHavePermission:
        tip = 4207;
        break;
    case R::OperError_PlayerNotInUnion:
    case R::LookUnionLogError_PlayerNotInUnion:
    case R::ExitUnionError_PlayerNotInUnion:
        tip = 4208;
        break;
    case R::OperError_PlayerNotHaveUnion:
        tip = 4209;
        break;
    case R::ApplyToJoinUnionError_PlayerIsInUnion:
    case R::ApprovePlyError_PlayerAlreadyJoinUnion:
    case R::ApprovePlyError_PlayerNotApplyOrBeApproved:
        tip = 4210;
        break;
    case R::ApplyToJoinUnionError_UnionNotExist:
        tip = 4211;
        break;
    case R::ApplyToJoinUnionError_MemberIsFull:
    case R::ApprovePlyError_UnionIsFull:
        tip = 4212;
        break;
    case R::ApplyToJoinUnionError_AlreadyApply:
        tip = 4214;
        break;
    case R::RequestJoinUnionSuccess_DirectToJoin:
        tip = JoinedTip;
        break;
    case R::ExitUnionError_PlayerIsChairman:
        tip = 4215;
        break;
    case R::ModifyNameError_NotEnoughMoney:
        tip = 4230;
        break;
    case R::ModifyNameError_SexWords:
        tip = 4239;
        break;
    case R::ModifyNameError_NameIsUsed:
        tip = 4216;
        break;
    case R::ModifyNoticeError_SexWords:
        tip = 4240;
        break;
    default:
        return;
    }
    ShowTip(tip);
}

void UnionClientLogic::ShowUnionOperMemberTipsMsg(ECheckOperMemberResult code) const {
    using R = ECheckOperMemberResult;
    int tip = 0;
    switch (code) {
    case R::OperError_OperPlayerNotHaveUnion:
        tip = 4209;
        break;
    case R::OperError_OperPlayerIsNotInUnion:
    case R::OperError_TargetPlayerIsNotInUnion:
        tip = 4208;
        break;
    case R::InviteError_TargetPlayerIsInUnion:
        tip = 4210;
        break;
    case R::InviteError_TargetPlayerAlreadyInvite:
        tip = 4237;
        break;
    // Missing permission and an unsuitable target position all end in the same tip, so the player
    // is not told which of them applied.
    case R::OperError_NoPermission:
    case R::OperError_TargetIsHighPosition:
    case R::OperError_TargetIsSamePosition:
    case R::UpError_TargetAtLeastLowTwoPosition:
    case R::DownError_TargetIsMember:
        tip = 4217;
        break;
    default:
        return;
    }
    ShowTip(tip);
}

// Replaces the whole guild with a fresh copy, or with null when the push carries none. Unlike
// EnterUnion, it leaves the invites as they are and raises no event.
void UnionClientLogic::SetInitUnionData(const Ref<UnionInitData>& unionInitData) {
    selfUnion = unionInitData && unionInitData->selfUnion ? New<ClientUnion>(*unionInitData->selfUnion) : nullptr;
}

void UnionClientLogic::EnterUnion(const Ref<UnionData>& unionData) {
    selfUnion = unionData ? New<ClientUnion>(*unionData) : nullptr;
    // Pending invites are dropped once the player has joined.
    ClearAllInvite();
}

void UnionClientLogic::LeaveUnion(DateTime exitTime) {
    // The guild is cleared and the exit time passed on before the event, so listeners already find
    // the player without a guild.
    selfUnion = nullptr;
    UpdateLastExitUnionTime(exitTime);
    ExitUnionSuccessAction.Raise();
}

// Acts on the type first, then on the concrete record, and raises OnUnionDataChanged last, when
// the changes are in place. That event also follows types without a case here, and after the
// player's own removal its listeners find selfUnion null.
void UnionClientLogic::NotifyUnionDataChange(const Ref<UnionDataChangeBase>& changeData) {
    if (!changeData)
        return;
    const Type type = changeData->dataType;
    // SelfApprovedJoinUnion is the one change that may arrive without a guild, since it brings the
    // guild along. This test is what lets the cases below use selfUnion unchecked.
    if (type != Type::SelfApprovedJoinUnion && !selfUnion) {
        LogError("Recieve union data change but client union data is miss.");
        return;
    }
    switch (type) {
    case Type::ModifyName:
    case Type::ModifyNotice:
    case Type::ModifyApproveType:
    case Type::ModifyApplyNeedLevel:
        AddRedPoint(EUnionRedPointType::UnionInfoChange);
        break;
    case Type::OtherPlayerJoinUnion:
        AddRedPoint(EUnionRedPointType::UnionMemberChange);
        selfUnion->JoinMember(changeData->operPlyNetID);
        RefreshUnionMemberListAction.Raise();
        break;
    // Only the red point is set here; the member list itself changes in ApplyChangeBySubtype,
    // which has the target member.
    case Type::MemberPositionUp:
    case Type::MemberPositionDown:
    case Type::MemberKickOut:
    case Type::MemberTransferChairman:
        AddRedPoint(EUnionRedPointType::UnionMemberChange);
        break;
    case Type::ExitUnion:
        AddRedPoint(EUnionRedPointType::UnionMemberChange);
        selfUnion->ExitUnion(changeData->operPlyNetID.guid);
        RefreshUnionMemberListAction.Raise();
        break;
    case Type::UnionFund:
        // A push with this type but another record class leaves the fund alone, though
        // OnUnionDataChanged is still raised.
        if (const auto fund = As<UnionLongDataChange>(changeData))
            selfUnion->RefreshUnionFund(fund->value);
        break;
    case Type::MermberContribute:
        if (const auto given = As<UnionMemberContributeChange>(changeData))
            selfUnion->MenmberContribute(given->targetMember.guid, given->nowContributeValue);
        break;
    case Type::LevelUp:
        // The level rises before the event, so its listeners read the new one.
        selfUnion->LevelUp();
        OnUnionLevelUp.Raise();
        break;
    case Type::Refresh:
        selfUnion->RefreshInit();
        break;
    default:
        break;
    }
    ApplyChangeBySubtype(changeData);
    OnUnionDataChanged.Raise();
}

// Applies a value only when both the record's class and its type match, so a mismatched push
// changes nothing in those steps. It relies on the caller's checks: changeData is not null, and
// selfUnion is set for every type but SelfApprovedJoinUnion.
void UnionClientLogic::ApplyChangeBySubtype(const Ref<UnionDataChangeBase>& changeData) {
    const Type type = changeData->dataType;
    if (const auto text = As<UnionStringDataChange>(changeData)) {
        if (type == Type::ModifyNotice) {
            selfUnion->ModifyNotice(text->content.str());
            UnionNoticeChangedAction.Raise(text->content.str());
        } else if (type == Type::ModifyName) {
            selfUnion->ModifyName(text->content.str());
            UnionNameChangedAction.Raise(text->content.str());
        }
    }
    if (const auto number = As<UnionIntDataChange>(changeData); number && type == Type::ModifyApplyNeedLevel) {
        selfUnion->ModifyApplyNeedLevel(number->value);
        UnionApplyLevelChangedAction.Raise(number->value);
    }
    if (const auto rule = As<UnionApproveTypeDataChange>(changeData); rule && type == Type::ModifyApproveType) {
        selfUnion->ModifyApproveType(rule->approveType);
        UnionApproveTypeChangedAction.Raise(rule->approveType);
    }
    if (const auto approved = As<SelfApprovedJoinUnionDataChange>(changeData);
        approved && type == Type::SelfApprovedJoinUnion) {
        // The guild must exist before EnterUnionAction is raised, because its listeners may read
        // it at once.
        EnterUnion(approved->unionData);
        ShowTip(JoinedTip);
        EnterUnionAction.Raise();
    }
    if (const auto kick = As<UnionMemberKickOutDataChange>(changeData); kick && type == Type::MemberKickOut) {
        if (kick->targetMember == netID()) {
            // This sets selfUnion to null in the middle of the method. The steps below stay valid
            // because the member switch takes its default for a kick, and the boss step tests
            // selfUnion again.
            LeaveUnion(kick->leaveUionTime);
        } else {
            selfUnion->RemoveMember(kick->targetMember.guid);
            RefreshUnionMemberListAction.Raise();
        }
    }
    if (const auto member = As<UnionMemberDataChange>(changeData)) {
        bool changed = true;
        switch (type) {
        // The newcomer is targetMember here, whereas OtherPlayerJoinUnion takes the newcomer from
        // operPlyNetID.
        case Type::OtherApprovedJoinUnion:
            selfUnion->JoinMember(member->targetMember);
            break;
        case Type::MemberPositionUp:
            selfUnion->LevelUpMember(member->targetMember);
            break;
        case Type::MemberPositionDown:
            selfUnion->LevelDownMember(member->targetMember);
            break;
        case Type::MemberTransferChairman:
            selfUnion->TransferChairmanToMember(member->targetMember.guid);
            break;
        default:
            // Keeps the list event from being raised for a member record whose type changed
            // nothing here.
            changed = false;
        }
        if (changed)
            RefreshUnionMemberListAction.Raise();
    }
    // The boss records go to the member who caused the change.
    if (const auto boss = As<UnionBossBattleDataChange>(changeData); boss && selfUnion)
        if (const Ref<UnionMember> fighter = selfUnion->GetUnionMember(changeData->operPlyNetID.guid))
            fighter->PersonBattleData = boss->bossData;
}

void UnionClientLogic::NotifyAddUnionLog(const Ref<UnionLogDataBase>& unionLog) {
    if (!selfUnion) {
        LogError("Add union log but self union is null");
        return;
    }
    // A null entry is ignored without a log, while a missing guild is logged as an error above.
    if (unionLog)
        selfUnion->AddUnionLogs(unionLog);
}

void UnionClientLogic::NotifyRemoveUnionLog(const List<Guid>& logKeyList) {
    if (!selfUnion) {
        LogError("Remove union log but self union is null");
        return;
    }
    selfUnion->RemoveUnionLog(logKeyList);
}

void UnionClientLogic::NotifyPlayerApplyToJoinUnion() {
    LogError("NotifyPlayerApplyToJoinUnion");
    AddRedPoint(EUnionRedPointType::PlayerApplyToJoinUnion);
}

} // namespace game::guild
