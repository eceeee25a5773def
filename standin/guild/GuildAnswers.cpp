/*
 * Plays the server's side of the guilds: it fills a set of sample guilds, then answers the
 * client's calls by reading and changing them. Operations on a guild or a member get their verdict
 * from OnGuild or OnMember, which hand the position table's grants to the shared rules. Membership
 * is kept in the guilds' member lists, so OwnGuild searches them and Join adds to them. News that
 * must follow an answer is queued and leaves with SendLater at a poll. OnRefresh and OnNewDay do
 * the daily resets, the star's mail and the clearing of old log entries.
 */
#include "standin/guild/GuildAnswers.h"

#include "base/Format.h"
#include "base/Log.h"
#include "framework/time/Clock.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/guild/Remote.h"
#include "records/player/Remote.h"
#include "social/guild/api/DamageRewardRows.h"
#include "social/guild/api/GuildRules.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/ValueRows.h"
#include "standin/battle/BattleAnswers.h"
#include "standin/battle/TeamFights.h"
#include "standin/mail/MailAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/server/ClientRows.h"

namespace game::standin {
namespace {

using namespace guild;

// These two are app ids of the sample players. Lowmere is also what Join falls back on for a
// player of whom nothing is known.
constexpr int Lowmere = 1;
constexpr int Highcairn = 2;
// AddPlayer takes the head image as FirstHead + n % Heads, so the sample players' images run from
// 26 to 35 and then start again.
constexpr int FirstHead = 26;
constexpr int Heads = 10;
// The first value of each kind of contribution: the currency paid, the amount, the points, the currency received, the
// amount and the fund added follow one another.
/// The roster's rank of the guilds' first member after the chairmen; those after it follow, one each.
constexpr int FirstRosterMember = 200;
// The highest number that a first guild may have.
constexpr int LastFirstNumID = 999'999'999;

DateTime Now() {
    return Clock::Current().LocalNow();
}

/// The position table's column that grants an operation on the guild, or on a member.
const char* ColumnOf(EUnionOperPermission permission) {
    using P = EUnionOperPermission;
    switch (permission) {
    case P::MofifyUnionName:
        return "ModifyName";
    case P::MofifyUnionNotice:
        return "ModifyNotice";
    case P::MofifyApproveType:
        return "ModifyApprove";
    case P::MofifyApplyNeedLevel:
        return "ModifyApplyNeedLevel";
    case P::ApproveRequestMember:
        return "ApprovePlayer";
    case P::Upgrade:
        return "Upgrade";
    case P::Contribute:
        return "Donate";
    case P::CheckContribute:
        return "ViewDonate";
    // An operation without a column gives null, which Allows reads as not granted. ExitUnion and
    // LookUnionLog have no column either, but Allows answers them before it asks here.
    default:
        return nullptr;
    }
}

const char* ColumnOf(EUnionOperMemberPermission permission) {
    using M = EUnionOperMemberPermission;
    switch (permission) {
    case M::TransferChairman:
        return "TransferChairman";
    case M::PositionDown:
        return "LevelDownMember";
    case M::PositionUp:
        return "LevelUpMember";
    case M::KickOut:
        return "KickMember";
    case M::InvitePlayer:
        return "InvitePlayer";
    // Null makes Allows refuse, so a new member operation stays forbidden until it is given a
    // column above.
    default:
        return nullptr;
    }
}

/// A log entry of that kind about a member's act on another member.
template <class Kind>
Ref<UnionLogDataBase> On(ObjectNetGuid target) {
    // Sets just the member acted on. The acting player, the time, the tag and the entry's id are
    // filled in by Record, so an entry made here has to go through it.
    const auto entry = New<Kind>();
    entry->targetPlyNetID = target;
    return entry;
}

// The number fills the last twelve digits: guild 7 becomes 00000040-0000-4000-a000-000000000007.
// Two guilds of one number would therefore share an id. Invitations begin with 00000041 and log
// entries with 00000042, which keeps the three kinds apart.
Guid GuildGuid(int numID) {
    return Guid::Parse(Format("00000040-0000-4000-a000-{0:D12}", numID));
}

} // namespace

// The order of the samples matters: a player must be made before Player looks the name up for an
// invitation, since an unknown name throws. The player of the session is put in no guild here;
// JoinAtStart does that.
GuildAnswers::GuildAnswers(GameServer& server) : Answers(server), db(Save<UnionPublicDatas>(UnionLogicId)) {
    db->Create();
    db->centerServer = CenterApp;
    // The guild boss is fought with a team of its own, at first the main line's heroes.
    AddModeTeam(server, BossTeamID, team::TeamMapType::UnionPersonBattle);
    const DateTime now = Now();
    // The server numbers its guilds in the order they were made, from the first number that its values give: from 1 to
    // LastFirstNumID at most, so that a number is never negative in a guild's id and the numbers made after it never
    // wrap.
    nextNumID = std::clamp(Value(rows::numIDInitValue, rows::FirstNumberOtherwise), 1, LastFirstNumID);

    // The notices are of what a player may write there: of ASCII only letters, digits, "." and "_".
    const Ref<UnionData> oaks = AddGuild("SilverOaks", nextNumID++, 2, EApproveType::NeedApprove, 10);
    oaks->notice = "Oak_and_ash_stand_together.";
    AddMember(*oaks, AddPlayer("Aster", Lowmere, false, now.AddHours(-77))->guid, EMemberPosition::Chairman);
    AddMember(*oaks, AddPlayer("Briar", Lowmere, true, now.AddHours(-2))->guid, EMemberPosition::ViceChairman);
    AddMember(*oaks, AddPlayer("Cobalt", Lowmere, true, now.AddMinutes(-30))->guid, EMemberPosition::Elite);
    AddMember(*oaks, AddPlayer("Dune", Lowmere, true, now.AddDays(-1))->guid, EMemberPosition::Member);
    const Ref<UnionData> ember = AddGuild("EmberWatch", nextNumID++, 1, EApproveType::FreeJoin, 1);
    ember->notice = "Everyone_is_welcome.";
    AddMember(*ember, AddPlayer("Juno", Lowmere, true, now.AddDays(-1))->guid, EMemberPosition::Chairman);
    const Ref<UnionData> tide = AddGuild("HighTide", nextNumID++, 1, EApproveType::NeedApprove, 40);
    AddMember(*tide, AddPlayer("Lark", Lowmere, false, now.AddDays(-2))->guid, EMemberPosition::Chairman);
    // The guilds' other members are players of the server's roster, each in one guild.
    int rank = FirstRosterMember;
    // Counting starts at 2 because Lark is the first member, so the guild ends up with as many
    // members as its level holds. With a cap of 20, n runs from 2 to 20 and adds 19. A player of
    // level 40 or more who applies is then told that the guild is full.
    for (int n = 2; n <= Cap(1); ++n)
        AddMember(*tide, FromRoster(rank++, now.AddDays(-n))->guid, EMemberPosition::Member);
    // Twelve more, from level 5 down, for the ranking.
    const char* names[] = {"AmberVale", "BirchHall",    "CinderKeep", "DawnRiders", "ElmCourt", "FrostGate",
                           "GlenWatch", "HarborLights", "IronPine",   "JadeRiver",  "KiteHill", "LumenWay"};
    const char* chairs[] = {"Osmund", "Marlow", "Tarrin", "Umber", "Vesper", "Halden",
                            "Yarrow", "Zinnia", "Alder",  "Pell",  "Clover", "Dorin"};
    for (int n = 0; n < 12; ++n) {
        // The whole division gives three guilds to each level: n of 0 to 2 makes level 5, 3 to 5
        // level 4, 6 to 8 level 3 and 9 to 11 level 2.
        const Ref<UnionData> other = AddGuild(names[n], nextNumID++, 5 - n / 3, EApproveType::NeedApprove, 20);
        other->notice = Format("{0}_wants_fighters.", names[n]);
        AddMember(*other, AddPlayer(chairs[n], Lowmere, n % 2 == 0, now.AddHours(-n))->guid, EMemberPosition::Chairman);
        // Adds 0, 1, 2 or 3 members in turn, 18 over the twelve guilds. The rank goes on from
        // guild to guild and is never reset, because a roster player taken twice would stand in
        // two guilds.
        for (int m = 0; m < n % 4; ++m)
            AddMember(*other, FromRoster(rank++, now.AddDays(-1))->guid, EMemberPosition::Member);
    }
    // These three join no guild. Fern and Gale are the applicants of a guild that the player
    // founds, and Heath is the sender of the third invitation below.
    AddPlayer("Fern", Lowmere, true, now.AddHours(-1));
    AddPlayer("Heath", Lowmere, false, now.AddHours(-5));
    AddPlayer("Gale", Highcairn, true, now.AddDays(-1));

    // Two from today, one from yesterday of a guild that has been disbanded since.
    const auto invite = [&](int n, const std::string& from, Ref<UnionSimpleData> simple, DateTime at) {
        // The number n makes the invitation's id, so it must differ from call to call. Invite
        // numbers its own invitations in another group of the id, b000 instead of a000, and so
        // cannot meet these.
        const auto entry = New<InviteUnionInfo>();
        entry->guid = Guid::Parse(Format("00000041-0000-4000-a000-{0:D12}", n));
        entry->inviterNetID = Player(from)->netID();
        entry->simpleUnion = std::move(simple);
        entry->inviteTime = at;
        db->inviteDic.Add(entry->guid, entry);
    };
    // This is a simple record alone and is not added to guilds. While no guild has the number 999,
    // accepting this invitation finds no guild: AgreeInvite marks it Invalid and answers
    // Error_UnionIsNotExist.
    const auto gone = New<UnionSimpleData>();
    gone->guid = GuildGuid(999);
    gone->name = "OldFerry";
    gone->level = 1;
    invite(1, "Aster", Simple(*oaks), now.AddMinutes(-20));
    invite(2, "Juno", Simple(*ember), now.AddMinutes(-50));
    invite(3, "Heath", gone, now.AddDays(-1));

    // Handlers queue what the client must hear after their answer, and the poll sends it.
    gate.onPoll.Add(this, [this] { SendLater(); });

    gate.On(IUnionServer::CreateUnion, [this](const std::string& name, const std::string& notice, EApproveType type) {
        // The first refusal that fits is the answer. The price stands last because Spend is both
        // the test and the payment: a player with a guild, in a cool-down or with a used name must
        // not be charged. Without a MoneyAnswers the founding costs nothing.
        const auto result = New<CreateUnionResult>();
        if (OwnGuild())
            result->state = ECheckCreateUnion::Error_PlayerIsJoinUnion;
        else if (InCoolDown())
            result->state = ECheckCreateUnion::Error_AlreadyInCD;
        else if (guilds.Values().FindIndex([&](const Ref<UnionData>& data) { return data->name.str() == name; }) >= 0)
            result->state = ECheckCreateUnion::Error_NameIsUsed;
        else if (const auto money = this->server.Get<MoneyAnswers>();
                 money && !money->Spend(MoneyAnswers::Currency::SystemYB,
                                        Value(rows::CreateUnionCost, rows::CreateUnionCostOtherwise)))
            result->state = ECheckCreateUnion::Error_MoneyNotEnough;
        else {
            const Ref<UnionData> made = AddGuild(name, nextNumID++, 1, type, 1);
            made->notice = notice;
            // AddGuild dates a guild thirty days back, which suits the samples, so a guild founded
            // now needs its time set again.
            made->createTime = Now();
            const Ref<UnionMemberData> founder =
                Join(*made, this->server.player->baseInfo->guid, EMemberPosition::Chairman);
            // The founding's entries come with the guild.
            Record(*made, New<UnionLogCreateUnionData>(), founder->plyNetID, EUnionLogTagType::EventLog, false);
            Record(*made, New<UnionLogBecomeFirstChairmanData>(), founder->plyNetID, EUnionLogTagType::EventLog, false);
            // A founded guild starts with two applications, put under its id where GetApplyDatas
            // and the approving calls look for them. Their notice is held back by applicantsLater
            // until the poll.
            for (const char* applicant : {"Fern", "Gale"}) {
                const auto entry = applicants.GetOrAdd(made->guid).Add(New<PlayerApplyData>());
                entry->applyPlyNetID = Player(applicant)->netID();
                entry->applyTime = Now();
            }
            db->redPoints.Set(EUnionRedPointType::PlayerApplyToJoinUnion, true);
            applicantsLater = true;
            // Joining or founding empties the list of invitations, as the player can be in one
            // guild only and would be refused on accepting any of them.
            db->inviteDic.Clear();
            result->state = ECheckCreateUnion::Success;
            result->unionData = made;
        }
        return result;
    });
    gate.On(IUnionServer::ApplyToJoinUnion, [this](Guid unionID) {
        // The order of the tests settles which refusal is heard when several fit. A player of
        // level 5 who asks for HighTide, which wants level 40 and is full, hears
        // Error_LevelNotEnough and not Error_MemberIsFull.
        const auto result = New<ApplyUnionResult>();
        const Ref<UnionData> wanted = guilds.Get(unionID);
        const Guid me = this->server.player->baseInfo->guid;
        const ObjectNetGuid applicant = this->server.player->baseInfo->netID();
        if (!wanted)
            result->state = ECheckApplyUnion::Error_UnionIsNotExist;
        else if (this->server.player->baseInfo->level < wanted->applyNeedLevel)
            result->state = ECheckApplyUnion::Error_LevelNotEnough;
        else if (wanted->members.Count() >= Cap(wanted->level))
            result->state = ECheckApplyUnion::Error_MemberIsFull;
        else if (InCoolDown())
            result->state = ECheckApplyUnion::Error_InExitUnionCD;
        else if (OwnGuild())
            result->state = ECheckApplyUnion::Error_PlayerIsJoinUnion;
        else if (const List<Ref<PlayerApplyData>>* waiting = applicants.Find(unionID);
                 waiting &&
                 waiting->Exists([&](const Ref<PlayerApplyData>& entry) { return entry->applyPlyNetID == applicant; }))
            result->state = ECheckApplyUnion::Error_AlreadyApply;
        else if (wanted->approveType == EApproveType::FreeJoin) {
            // A guild that is free to join takes the player at once and no application is written.
            // The tests above have to stand before this, since Join itself checks neither the cap
            // nor the player's other guilds.
            Join(*wanted, me, EMemberPosition::Member);
            db->inviteDic.Clear();
            result->state = ECheckApplyUnion::Success_DirectToJoin;
            result->unionData = wanted;
        } else {
            // The application waits under the guild's id. A second try finds it and gets
            // Error_AlreadyApply, and Join takes it out once the player enters a guild, this one
            // or another.
            const auto entry = applicants.GetOrAdd(unionID).Add(New<PlayerApplyData>());
            entry->applyPlyNetID = applicant;
            entry->applyTime = Now();
            result->state = ECheckApplyUnion::Success;
        }
        return result;
    });
    gate.On(IUnionServer::AgreeInvite, [this](Guid inviteID) {
        const auto result = New<AgreeInviteToJoinUnionResult>();
        const Ref<InviteUnionInfo> entry = db->inviteDic.Get(inviteID);
        // The invitation holds a picture of the guild from when it was sent, so the guild itself
        // is looked up again by its id. It may have gone since, and then wanted is null.
        const Ref<UnionData> wanted = entry && entry->simpleUnion ? guilds.Get(entry->simpleUnion->guid) : nullptr;
        if (!entry)
            result->state = ECheckAgreeInvite::Error_InviteNotExit;
        else if (OwnGuild())
            result->state = ECheckAgreeInvite::Error_PlayerIsJoinUnion;
        else if (InCoolDown())
            result->state = ECheckAgreeInvite::Error_InExitUnionCD;
        else if (!wanted) {
            // The invitation stays in the list with its new state, while a successful joining
            // below clears the whole list.
            entry->state = InviteInfoState::Invalid;
            result->state = ECheckAgreeInvite::Error_UnionIsNotExist;
        } else if (wanted->members.Count() >= Cap(wanted->level))
            result->state = ECheckAgreeInvite::Error_MemberIsFull;
        else {
            Join(*wanted, this->server.player->baseInfo->guid, EMemberPosition::Member);
            db->inviteDic.Clear();
            result->unionData = wanted;
        }
        return result;
    });
    gate.On(IUnionServer::RefuseInvite, [this](Guid inviteID) {
        const Ref<InviteUnionInfo> entry = db->inviteDic.Get(inviteID);
        // A refused invitation is marked and not removed. Invite still finds it in the list, so
        // the same guild does not invite the player a second time while it is there.
        if (entry)
            entry->state = InviteInfoState::AlreadyRefused;
        return entry != nullptr;
    });
    gate.On(IUnionServer::ClearRedPoint, [this](EUnionRedPointType type) {
        db->redPoints.Remove(type);
        return true;
    });
    gate.On(IUnionServer::ExitUnion, [this] {
        const auto result = New<ExitUnionResult>();
        const Ref<UnionData> own = OwnGuild();
        const Guid me = this->server.player->baseInfo->guid;
        // Self is held by its own reference, so its id can still be written into the log after the
        // member has been removed from the list.
        const Ref<UnionMemberData> self = own ? MemberOf(*own, me) : nullptr;
        if (!self)
            result->state = ECheckOperResult::ExitUnionError_PlayerNotInUnion;
        else
            result->state = OnGuild(EUnionOperPermission::ExitUnion);
        if (result->state == ECheckOperResult::Success) {
            own->members.Remove(self);
            // The last member to leave takes the guild along, and an entry would have no log to go
            // to. Otherwise the leaving is logged without telling the client, whose player is no
            // longer of that guild.
            if (own->members.IsEmpty())
                guilds.Remove(own->guid);
            else
                Record(*own, New<UnionLogMemberExitData>(), self->plyNetID, EUnionLogTagType::MemberLog, false);
            // The same time goes to the client and to the saved record. InCoolDown measures from
            // it when the player next founds, applies or accepts.
            result->exitTime = Now();
            db->lastExitUnionTime = result->exitTime;
        }
        return result;
    });
    gate.On(IUnionServer::ModifyUnionName, [this](const std::string& name) {
        const auto result = New<ModifyUnionNameResult>();
        // Each later test asks first whether the state is still Success, so a refusal for want of
        // the right is not overwritten. The price comes last here too, because Spend takes the
        // money when it succeeds. The guild's present name counts as used, so renaming it to the
        // same name is refused and costs nothing.
        result->state = OnGuild(EUnionOperPermission::MofifyUnionName);
        const bool taken =
            guilds.Values().FindIndex([&](const Ref<UnionData>& data) { return data->name.str() == name; }) >= 0;
        const auto money = this->server.Get<MoneyAnswers>();
        if (result->state == ECheckOperResult::Success &&
            InExitCoolDown(db->lastModifyUnionNameTime,
                           SecondsOfDays(Value(rows::modifyUnionNameCoolDownTime, rows::RenameCoolDownDaysOtherwise)),
                           Now()))
            result->state = ECheckOperResult::ModifyNameError_InCoolDownTime;
        else if (result->state == ECheckOperResult::Success && taken)
            result->state = ECheckOperResult::ModifyNameError_NameIsUsed;
        else if (result->state == ECheckOperResult::Success && money &&
                 !money->Spend(MoneyAnswers::Currency::SystemYB,
                               Value(rows::ModifyNameCost, rows::ModifyNameCostOtherwise)))
            result->state = ECheckOperResult::ModifyNameError_NotEnoughMoney;
        if (result->state == ECheckOperResult::Success) {
            // OwnGuild cannot be null here, since OnGuild gives Success only after it has found
            // the player's guild. The handlers below that change the guild after a Success lean on
            // the same rule.
            OwnGuild()->name = name;
            result->modifyNameTime = Now();
            db->lastModifyUnionNameTime = result->modifyNameTime;
        }
        return result;
    });
    gate.On(IUnionServer::contribute, [this](int type) {
        // The type has to be tested before ContributionValue is called, which uses type - 1 as an
        // index: type 0 would read before the start of the fallback values. A member gives once a
        // day, as TodayContributeNumber goes back to 0 only in OnRefresh.
        const Ref<UnionData> own = OwnGuild();
        const Ref<UnionMemberData> self = own ? MemberOf(*own, this->server.player->baseInfo->guid) : nullptr;
        if (!self || self->TodayContributeNumber != 0 || !Allows(self->position, EUnionOperPermission::Contribute) ||
            (type != 1 && type != 2))
            return false;
        // Unlike the founding and the renaming, a contribution is refused when there is no
        // MoneyAnswers. Amounts below 0 are raised to 0, so a bad row can neither pay the giver
        // through the price nor take through the reward.
        const auto money = this->server.Get<MoneyAnswers>();
        // The reward is weighed before the price is taken: one that the purse could not book takes nothing.
        const auto rewardType = static_cast<MoneyAnswers::Currency>(ContributionValue(type, 3));
        const int reward = std::max(ContributionValue(type, 4), 0);
        if (!money || !money->Fits(rewardType, reward) ||
            !money->Spend(static_cast<MoneyAnswers::Currency>(ContributionValue(type, 0)),
                          std::max(ContributionValue(type, 1), 0)))
            return false;
        money->Add(rewardType, reward);
        Contribute(*own, *self, type);
        return true;
    });

    gate.On(IUnionServer::StartPersonBattleUnionBoss, [this](int type) { return FightBoss(type); });

    // A player with a guild leaves invitedThisLogin untouched by looking. If that player leaves
    // the guild in the same login, the next look is still the first one that counts and brings an
    // invitation.
    gate.On(IUnionCenter::GetRecommandUnionList, [this] {
        List<Ref<UnionSimpleData>> shown;
        const Ref<UnionData> own = OwnGuild();
        // The first guilds other than the player's own, as many as the values say.
        const int most = Value(rows::recommandUnionNum, rows::RecommendedOtherwise);
        for (const auto& [guid, data] : guilds)
            if (data != own && shown.Count() < most)
                shown.Add(Simple(*data));
        // The first look of a login at the guilds brings a player without one an invitation, after this answer.
        inviteLater = inviteLater || (!own && !std::exchange(invitedThisLogin, true));
        return shown;
    });
    gate.On(IUnionCenter::SearchUnion, [this](const std::string& text) {
        List<Ref<UnionSimpleData>> found;
        // The number must match as a whole and the name in any part, with upper and lower case
        // told apart. "12" finds guild 12 and a name with "12" in it, but not guild 123. An empty
        // text is part of each name and finds them all.
        for (const auto& [guid, data] : guilds)
            if (Format("{0}", data->numID) == text || data->name.str().find(text) != std::string::npos)
                found.Add(Simple(*data));
        return found;
    });
    gate.On(IUnionCenter::GetUnionDetailData, [this](Guid unionID) { return guilds.Get(unionID); });
    gate.On(IUnionCenter::GetUnionRankingList, [this](uint64_t version) { return Ranking(version); });
    gate.On(IUnionCenter::GetApplyDatas, [this] {
        const Ref<UnionData> own = OwnGuild();
        return own ? applicants.Get(own->guid) : List<Ref<PlayerApplyData>>();
    });
    gate.On(IUnionCenter::ApproveAgreeApplyPlayerAsync, [this](ObjectNetGuid player) {
        const ECheckOperResult state = OnGuild(EUnionOperPermission::ApproveRequestMember);
        if (state != ECheckOperResult::Success)
            return state;
        const Ref<UnionData> own = OwnGuild();
        // This refers to the list inside applicants, so what is removed below is gone from the
        // stored applications too. A player who has meanwhile joined another guild is no longer in
        // it, because Join took the application out, and is refused as not having applied.
        List<Ref<PlayerApplyData>>& waiting = applicants.GetOrAdd(own->guid);
        const auto byPlayer = [&](const Ref<PlayerApplyData>& entry) { return entry->applyPlyNetID == player; };
        if (!waiting.Exists(byPlayer))
            return ECheckOperResult::ApprovePlyError_PlayerNotApplyOrBeApproved;
        // The application waits for a place.
        if (own->members.Count() >= Cap(own->level))
            return ECheckOperResult::ApprovePlyError_UnionIsFull;
        waiting.RemoveAll(byPlayer);
        Join(*own, player.guid, EMemberPosition::Member);
        return state;
    });
    gate.On(IUnionCenter::ApproveRefuseApplyPlayer, [this](ObjectNetGuid player) {
        const ECheckOperResult state = OnGuild(EUnionOperPermission::ApproveRequestMember);
        // Refusing someone who has no application changes nothing and still answers Success.
        if (state == ECheckOperResult::Success)
            applicants.GetOrAdd(OwnGuild()->guid).RemoveAll([&](const Ref<PlayerApplyData>& entry) {
                return entry->applyPlyNetID == player;
            });
        return state;
    });
    gate.On(IUnionCenter::ModifyUnionNotice, [this](const std::string& notice) {
        const ECheckOperResult state = OnGuild(EUnionOperPermission::MofifyUnionNotice);
        if (state == ECheckOperResult::Success)
            OwnGuild()->notice = notice;
        return state;
    });
    gate.On(IUnionCenter::ModifyApproveType, [this](EApproveType type) {
        const ECheckOperResult state = OnGuild(EUnionOperPermission::MofifyApproveType);
        if (state == ECheckOperResult::Success)
            OwnGuild()->approveType = type;
        return state;
    });
    gate.On(IUnionCenter::ModifyApplyNeedLevel, [this](int level) {
        // The right is judged before the number, so a member without it hears of the missing right
        // even when the level is below 1 as well.
        ECheckOperResult state = OnGuild(EUnionOperPermission::MofifyApplyNeedLevel);
        // Every player has level 1 at least.
        if (state == ECheckOperResult::Success && level < 1)
            state = ECheckOperResult::ModifyApplyNeedLevelError_LevelLessThanOne;
        if (state == ECheckOperResult::Success)
            OwnGuild()->applyNeedLevel = level;
        return state;
    });
    // Builds the handler for a promotion or a demotion, which differ in the permission and the
    // kind of log entry. The permission is captured by value because the handler lives on after
    // the constructor has returned.
    const auto moveBy = [this](EUnionOperMemberPermission permission) {
        return [this, permission](Guid target) {
            const ECheckOperMemberResult state = OnMember(target, permission);
            if (state == ECheckOperMemberResult::Success) {
                // The member is used without a test for null, so this relies on OnMember refusing
                // a target who is not in the guild. PositionAfter gets the old position and gives
                // the one to store.
                const Ref<UnionMemberData> member = MemberOf(*OwnGuild(), target);
                member->position = PositionAfter(permission, member->position);
                Record(*OwnGuild(),
                       permission == EUnionOperMemberPermission::PositionUp
                           ? On<UnionLogMemberPositionUpData>(member->plyNetID)
                           : On<UnionLogMemberPositionDownData>(member->plyNetID),
                       this->server.player->baseInfo->netID(), EUnionLogTagType::MemberLog, true);
            }
            return state;
        };
    };
    gate.On(IUnionCenter::OperMemberPositionUp, moveBy(EUnionOperMemberPermission::PositionUp));
    gate.On(IUnionCenter::OperMemberPositionDown, moveBy(EUnionOperMemberPermission::PositionDown));
    gate.On(IUnionCenter::TransferChairmanToMember, [this](Guid target) {
        const ECheckOperMemberResult state = OnMember(target, EUnionOperMemberPermission::TransferChairman);
        if (state == ECheckOperMemberResult::Success) {
            const Ref<UnionData> own = OwnGuild();
            // Both positions change in one step, so that the guild is not left without a chairman
            // or with two. The old chairman becomes a plain member, whatever places are free in
            // between.
            MemberOf(*own, this->server.player->baseInfo->guid)->position = EMemberPosition::Member;
            MemberOf(*own, target)->position = EMemberPosition::Chairman;
            Record(*own, On<UnionLogMemberTransferChairmanData>(MemberOf(*own, target)->plyNetID),
                   this->server.player->baseInfo->netID(), EUnionLogTagType::MemberLog, true);
        }
        return state;
    });
    gate.On(IUnionCenter::KickOutMember, [this](Guid target) {
        const ECheckOperMemberResult state = OnMember(target, EUnionOperMemberPermission::KickOut);
        if (state == ECheckOperMemberResult::Success) {
            const Ref<UnionData> own = OwnGuild();
            // The entry is written first because it needs the target's id, which MemberOf finds
            // only while the target is still in the list.
            Record(*own, On<UnionLogMemberKickOutData>(MemberOf(*own, target)->plyNetID),
                   this->server.player->baseInfo->netID(), EUnionLogTagType::MemberLog, true);
            own->members.RemoveAll([&](const Ref<UnionMemberData>& m) { return m->plyNetID.guid == target; });
        }
        return state;
    });
    gate.On(IUnionCenter::UpUnionLevel, [this] { return UpLevel(); });
    // Inviting goes no further than the verdict on the right: no invitation is stored and no guild
    // changes.
    gate.On(IUnionCenter::InvitePlayerToJoinUnion,
            [this](ObjectNetGuid player) { return OnMember(player.guid, EUnionOperMemberPermission::InvitePlayer); });
}

// The sample invitations were written into the saved record by the constructor, and a new
// character starts without them.
void GuildAnswers::OnNewCharacter(DateTime) {
    db->inviteDic.Clear();
}

void GuildAnswers::PushOnSelection() {
    const auto init = New<UnionInitData>();
    // Null for a player without a guild, and the message is pushed all the same.
    init->selfUnion = OwnGuild();
    gate.Push(IUnionClient::SetInitUnionData, init);
    // What the last login had yet to hear came with the guild.
    later.Clear();
    laterLogs.Clear();
    applicantsLater = false;
    inviteLater = false;
    // Each login may bring one invitation of its own, so the mark goes back with the queues.
    invitedThisLogin = false;
}

// Puts the player into a sample guild without asking for a free place or for another guild that
// already holds the player. A name that no guild has throws.
void GuildAnswers::JoinAtStart(const std::string& guildName, EMemberPosition position) {
    AddMember(*Guild(guildName), server.player->baseInfo->guid, position);
}

// Sets the position in whichever guild holds the player, past the rights and the caps that the
// client's calls must keep. A player without a guild is passed over in silence.
void GuildAnswers::SetPosition(Guid player, EMemberPosition position) {
    for (const auto& [guid, data] : guilds)
        if (const Ref<UnionMemberData> member = MemberOf(*data, player))
            member->position = position;
}

// Looks by the name a guild has now, not the one it was made with: after ChangeRanking,
// "JadeRiver" is found no more and "Jade_Delta" is.
Ref<UnionData> GuildAnswers::Guild(const std::string& name) const {
    for (const auto& [guid, data] : guilds)
        if (data->name.str() == name)
            return data;
    throw Error(ErrorKind::MissingKey, "no sample guild " + name);
}

Ref<PlayerInfo> GuildAnswers::Player(const std::string& name) const {
    if (const Ref<PlayerInfo> player = server.Get<OtherPlayers>()->Find(name))
        return player;
    throw Error(ErrorKind::MissingKey, "no sample player " + name);
}

PlayerInfoState GuildAnswers::StateOf(Guid guid) const {
    return server.Get<OtherPlayers>()->StateOf(guid);
}

// Worked out by a search each time and not remembered, so it is right straight after a joining, a
// leaving or a kick. Callers must allow for null.
Ref<UnionData> GuildAnswers::OwnGuild() const {
    const Guid me = server.player->baseInfo->guid;
    for (const auto& [guid, data] : guilds)
        if (MemberOf(*data, me))
            return data;
    return nullptr;
}

// Makes a copy of the values as they stand. An invitation or a ranking entry that holds one does
// not follow later changes of the guild, so it has to be taken after the changes it should show.
Ref<UnionSimpleData> GuildAnswers::Simple(const UnionData& data) const {
    const auto simple = New<UnionSimpleData>();
    simple->guid = data.guid;
    simple->name = data.name;
    simple->level = data.level;
    simple->memberCount = data.members.Count();
    simple->approveType = data.approveType;
    simple->applyNeedLevel = data.applyNeedLevel;
    simple->numID = data.numID;
    simple->UpLevelSecond = 1000 + data.numID;
    return simple;
}

Ref<PlayerInfo> GuildAnswers::AddPlayer(const std::string& name, int appId, bool isOnline, DateTime lastOffline) {
    // The running number shapes the player: n = 1 gives level 13, head image 27 and display 1002.
    // Levels run from 12 to 51 and displays from 1001 to 1006 before they repeat. A player added
    // between the others in the constructor therefore alters all who are made after.
    const int n = ++added;
    // Each plays with three heroes of its own level, which make its battle value.
    const int level = 12 + n % 40;
    return server.Get<OtherPlayers>()->Named(name, {.appId = appId,
                                                    .level = level,
                                                    .online = isOnline,
                                                    .lastOffline = lastOffline,
                                                    .headImage = FirstHead + n % Heads,
                                                    .display = 1001 + n % 6,
                                                    .heroes = {.count = 3, .level = level}});
}

// The rank picks the player, so the same rank gives the same one again. Whoever calls this for a
// new member must use each rank once.
Ref<PlayerInfo> GuildAnswers::FromRoster(int rank, DateTime lastOffline) {
    const Ref<PlayerInfo> player = server.Get<OtherPlayers>()->Ranked(rank);
    server.Get<OtherPlayers>()->SetAway(player->guid, lastOffline);
    return player;
}

// The number makes the id, so it must not have been used before; callers take it from nextNumID
// and raise that. The guild starts without members, and its creator has to add a chairman.
Ref<UnionData> GuildAnswers::AddGuild(const std::string& name, int numID, int level, EApproveType approve,
                                      int applyNeedLevel) {
    const auto data = New<UnionData>();
    data->guid = GuildGuid(numID);
    data->name = name;
    data->numID = numID;
    data->level = level;
    data->approveType = approve;
    data->applyNeedLevel = applyNeedLevel;
    data->createTime = Now().AddDays(-30);
    // Both counts of the day start at the number of members that the level holds, as OnRefresh
    // sets them again later.
    data->LeftContributeNumber = Cap(level);
    data->TodayContributeGetFundLimitCount = Cap(level);
    guilds.Add(data->guid, data);
    return data;
}

// For the samples: the contribution follows the order of joining, so the first member gets 10 and
// the third 30. Members who come in through Join alone do not get this value.
void GuildAnswers::AddMember(UnionData& data, Guid player, EMemberPosition position) {
    const Ref<UnionMemberData> member = Join(data, player, position);
    member->ContributeValue = 10 * data.members.Count();
}

// Adds the member without any test. The cap, the cool-down and a membership elsewhere are for the
// caller to check, and a player joined twice would be listed twice.
Ref<UnionMemberData> GuildAnswers::Join(UnionData& data, Guid player, EMemberPosition position) {
    const PlayerInfoState state = StateOf(player);
    const auto member = data.members.Add(New<UnionMemberData>());
    member->plyNetID = ObjectNetGuid::make(state.info ? state.info->app_id : Lowmere, player);
    member->position = position;
    // The records are made anew at each joining and are not carried over from a former guild.
    // FightBoss counts on them being there, as it uses them without a test for null.
    member->PersonBattleBossData = BossRecordsOf(player);
    // A player who joins a guild has no application waiting at another.
    for (auto& [guid, waiting] : applicants)
        waiting.RemoveAll([&](const Ref<PlayerApplyData>& entry) { return entry->applyPlyNetID.guid == player; });
    return member;
}

void GuildAnswers::OnRefresh(int refreshId) {
    // At the refresh rows of the guild's values.
    const bool contributions = refreshId == Value(rows::UnionContributeRefreshID, rows::DayRefreshOtherwise);
    const bool bosses = refreshId == Value(rows::UnionPersonBattleBossRefreshID, rows::DayRefreshOtherwise);
    // The two refresh ids fall back on the same value, so one refresh may be both. Each part below
    // therefore tests its own flag, and neither excludes the other.
    const Ref<UnionData> own = OwnGuild();
    for (const auto& [id, data] : guilds) {
        // The day's contributions start again, and with them the ones that add to the fund.
        if (contributions) {
            data->LeftContributeNumber = Cap(data->level);
            data->TodayContributeGetFundLimitCount = Cap(data->level);
            for (const Ref<UnionMemberData>& member : data->members)
                member->TodayContributeNumber = 0;
            if (data == own) {
                // The reset is done for all guilds, but the client is told of the player's own and
                // of no other.
                const auto refresh = New<UnionDataChangeBase>();
                refresh->dataType = EUnionChangeDataType::Refresh;
                gate.Push(IUnionClient::NotifyUnionDataChange, refresh);
            }
        }
        // The day's star is paid by the day's records, before they go.
        if (bosses)
            PayStar(*data);
        for (const Ref<UnionMemberData>& member : data->members)
            if (bosses && member->PersonBattleBossData)
                for (const auto& [type, boss] : member->PersonBattleBossData->AllBossBattleData)
                    if (boss)
                        boss->DayClear();
    }
}

// Gives the sample damage: Briar starts with 320 and 200 on level 2 bosses, the player with 0 and
// 50 on level 1. Anyone else gets an empty set of records and not null.
Ref<UnionPersonBattleData> GuildAnswers::BossRecordsOf(Guid player) {
    const auto records = New<UnionPersonBattleData>();
    const auto add = [&](int type, int level, double damage) {
        const auto record = New<UnionPersonBattleBossData>();
        record->type = type;
        record->BossLevel = level;
        record->MaxDamage = damage;
        // A record without damage counts as not challenged, so the player's first boss starts as
        // not fought and the second, with 50, as fought.
        record->isChallenge = damage > 0;
        records->AllBossBattleData.Add(type, record);
    };
    const Ref<PlayerInfo> sample = server.Get<OtherPlayers>()->Find(player);
    if (sample && sample->name.str() == "Briar") {
        add(1, 2, 320);
        add(2, 2, 200);
    } else if (player == server.player->baseInfo->guid) {
        add(1, 1, 0);
        add(2, 1, 50);
    }
    return records;
}

// Nothing is changed until the stage and the team have both been found good, so a null answer
// leaves the records and the seed as they were. After the fight the record is raised first and the
// rewards are worked out from it.
Ref<PersonBattleResult> GuildAnswers::FightBoss(int type) {
    const Ref<UnionData> own = OwnGuild();
    const Ref<UnionMemberData> self = own ? MemberOf(*own, server.player->baseInfo->guid) : nullptr;
    if (!self)
        return nullptr;
    const Ref<UnionPersonBattleData> records = self->PersonBattleBossData;
    Ref<UnionPersonBattleBossData> record = records->GetBossDataByBossType(type);
    // A boss without a record is met at level 1. The record itself is made after the fight, so a
    // type that has no stage never gets one.
    const int level = record ? record->BossLevel : 1;
    const SampleTable& monsters = server.Table("UnionMonster");
    int stage = 0;
    bool higher = false;
    // One pass over the rows of this type finds the stage for the present level and whether a
    // higher level exists. With levels 1 to 3 and a record at 3, the stage is that of level 3 and
    // higher stays false.
    for (const int id : monsters.ids()) {
        if (monsters.Int(id, "monster_type") != type)
            continue;
        if (monsters.Int(id, "monster_level") == level)
            stage = monsters.Int(id, "stage_id");
        higher = higher || monsters.Int(id, "monster_level") > level;
    }
    const Ref<BattleAnswers> battles = server.Get<BattleAnswers>();
    const PlayerTeam team = battles->Team(team::TeamMapType::UnionPersonBattle);
    if (stage == 0 || !battles->HasStage(stage) || team.refusal != TeamRefusal::None)
        return nullptr;
    FightSetup setup;
    setup.stageID = stage;
    setup.sceneType = battle::PlaceSceneType::UnionPerson;
    setup.team = team.fighters;
    // One seed serves both the waves and the fight, and the next fight gets another.
    setup.seed = battles->nextSeed++;
    setup.waves = battles->StageWaves(stage, setup.seed);
    const auto result = New<PersonBattleResult>();
    result->fightData = battles->Fight(setup);

    if (!record) {
        record = New<UnionPersonBattleBossData>();
        record->type = type;
        record->BossLevel = level;
        records->AllBossBattleData.Add(type, record);
    }
    const SampleTable& levels = server.Table("UnionDamageReward");
    int maxLevel = 0;
    // The levels passed are counted before this fight's damage is entered and again in the loop
    // below, and the difference is what the fight pays. If the count goes from 2 to 4, levels 3
    // and 4 are paid. A fight that does not beat the best damage changes no total and pays
    // nothing, so the first count must stay ahead of the change.
    const List<int> totals = RunningTotals(maxLevel);
    // A level pays once it is passed, the top one when the total reaches the sum of all of them.
    const int before = DamageLevelsPassed(totals, records->GetSumDamage());
    // The best damage of the day counts; beating the boss meets it at its next level.
    record->MaxDamage = std::max(record->MaxDamage, result->fightData->GetCampAllDamage(1));
    record->isChallenge = true;
    // At the top level the boss stays where it is, since a level without a row would have no stage
    // and the next fight would be refused.
    if (higher && Won(*result->fightData))
        ++record->BossLevel;
    result->bossData = record;
    const Ref<RewardAnswers> rewards = server.Get<RewardAnswers>();
    // The fight stands whatever its rewards: a level's reward that would not be booked whole is not booked, and the
    // answer does not name that level as rewarded. The record has changed by now, so a reward of no type is left out,
    // with a line, rather than the answer.
    for (int reached = before + 1; reached <= DamageLevelsPassed(totals, records->GetSumDamage()); ++reached) {
        // Several rows may carry the same damage level. Their rewards are gathered into one list,
        // so that the level is booked as a whole or not at all.
        List<Reward> given;
        for (const int id : levels.ids())
            if (levels.Int(id, "damage_level") == reached)
                given.AddRange(rewards->RewardsAtTurn(levels.Int(id, "personal_reward_id")));
        // The loop goes on to the next level, which may still fit. The damage stays entered, so a
        // later fight counts the level left out as already passed and does not offer it again
        // while that damage stands.
        if (!rewards->Fits(given))
            continue;
        result->RewradLevels.Add(reached);
        // The client shows these itself when it is back on the boss window.
        rewards->Book(given);
    }
    return result;
}

// Compares the player's id alone and leaves out the app id, which the full net id also holds.
Ref<UnionMemberData> GuildAnswers::MemberOf(const UnionData& data, Guid player) const {
    for (const Ref<UnionMemberData>& member : data.members)
        if (member->plyNetID.guid == player)
            return member;
    return nullptr;
}

// A level without a row gives 0, and as callers compare with Count() >= Cap, such a guild counts
// as full and takes nobody.
int GuildAnswers::Cap(int level) {
    const SampleTable& levels = server.Table("UnionLevel");
    return levels.HasRow(level) ? levels.Int(level, "people_num") : 0;
}

// Each type has a block of rows: type 2 with at = 3 reads row FirstContribution + ContributionRows
// + 3. The places are 0 for the currency paid, 1 for its amount, 2 for the points, 3 for the
// currency received, 4 for its amount and 5 for the fund. The type must be 1 or 2, as it also
// picks the fallback.
int GuildAnswers::ContributionValue(int type, int at) const {
    return server.Value(rows::FirstContribution + (type - 1) * rows::ContributionRows + at,
                        rows::ContributionOtherwise[type - 1][at]);
}

int GuildAnswers::Value(int row, int otherwise) const {
    return server.Value(row, otherwise);
}

bool GuildAnswers::Allows(EMemberPosition position, const char* column) const {
    const SampleTable& positions = server.Table("UnionPosition");
    const int id = static_cast<int>(position);
    // The column is tested before it is read, as ColumnOf may have given null. A position without
    // a row is refused, and so is any cell other than 1.
    return positions.HasRow(id) && column && positions.Int(id, column) == 1;
}

bool GuildAnswers::Allows(EMemberPosition position, EUnionOperPermission permission) const {
    // Every position that has a row may leave and read the log.
    if (permission == EUnionOperPermission::ExitUnion || permission == EUnionOperPermission::LookUnionLog)
        return server.Table("UnionPosition").HasRow(static_cast<int>(position));
    return Allows(position, ColumnOf(permission));
}

bool GuildAnswers::IsPositionFull(const UnionData& data, EMemberPosition position) const {
    const PositionCaps caps{.viceChairman = Value(rows::ViceChairmanCap, rows::ViceChairmanCapOtherwise),
                            .elite = Value(rows::EliteCap, rows::EliteCapOtherwise),
                            .member = Value(rows::MemberCap, rows::MemberCapOtherwise)};
    // Counts those who hold the position now, before any change is made. The rule is called with
    // guild:: in front because the plain name would find this method and hide it.
    int holders = 0;
    for (const Ref<UnionMemberData>& member : data.members)
        holders += member->position == position ? 1 : 0;
    return guild::IsPositionFull(CapOf(position, caps), holders);
}

ECheckOperResult GuildAnswers::OnGuild(EUnionOperPermission permission) {
    const Ref<UnionData> own = OwnGuild();
    if (!own)
        return ECheckOperResult::OperError_PlayerNotHaveUnion;
    // Not null, because OwnGuild found the guild by this very membership.
    const Ref<UnionMemberData> self = MemberOf(*own, server.player->baseInfo->guid);
    return RefusalOf(GuildOperation{.permission = permission,
                                    .isMember = true,
                                    .position = self->position,
                                    .granted = Allows(self->position, permission),
                                    .memberNum = own->members.Count()});
}

// Gathers the facts and leaves the verdict to RefusalOf. The target need not be in the guild, as
// an invitation asks about a player from outside.
ECheckOperMemberResult GuildAnswers::OnMember(Guid target, EUnionOperMemberPermission permission) {
    const Ref<UnionData> own = OwnGuild();
    if (!own)
        return ECheckOperMemberResult::OperError_OperPlayerNotHaveUnion;
    const Guid me = server.player->baseInfo->guid;
    const Ref<UnionMemberData> self = MemberOf(*own, me);
    const Ref<UnionMemberData> other = MemberOf(*own, target);
    MemberOperation asked{.permission = permission,
                          .actorIsMember = true,
                          .granted = Allows(self->position, ColumnOf(permission)),
                          .samePlayer = target == me,
                          .targetIsMember = other != nullptr,
                          .actor = self->position};
    // Whether there is room above and below the target's position matters for a move up or down.
    // For a target outside the guild there is no position to ask about, and the fields keep their
    // defaults.
    if (other) {
        asked.target = other->position;
        asked.aboveFull = IsPositionFull(*own, Above(other->position));
        asked.belowFull = IsPositionFull(*own, Below(other->position));
    }
    return RefusalOf(asked);
}

// The answer depends on the version the client names. After ChangeRanking, a client at version 1
// gets the list of changes and version 2. Asking again with 2, it hears that nothing is new, by an
// empty change list. A client at any other version gets the full list.
Ref<RankingDataResult> GuildAnswers::Ranking(uint64_t version) {
    const auto result = New<RankingDataResult>();
    result->selfRanking = SelfPlace();
    if (version == 1 && rankingVersion == 1 && !rankingChanges.IsEmpty()) {
        result->isChange = true;
        result->changeList = rankingChanges;
        // The version rises when the changes are handed over and not when they are made, so they
        // are given out once. A client that comes with version 1 after that gets the full list.
        result->version = ++rankingVersion;
        return result;
    }
    if (version == rankingVersion) {
        result->isChange = true;
        result->version = rankingVersion;
        return result;
    }
    for (const auto& [guid, data] : guilds)
        result->rankingList.Add(Simple(*data));
    result->version = rankingVersion;
    return result;
}

// Prepares one change of each kind for the next ranking: a guild renamed and raised, one that has
// grown and one that is gone. It can run once, as the names it looks for are no longer there
// afterwards and Guild would throw.
void GuildAnswers::ChangeRanking() {
    const Ref<UnionData> jade = Guild("JadeRiver");
    jade->name = "Jade_Delta";
    jade->level += 1;
    const auto renamed = New<RankingUnionOtherInfoChange>();
    // Taken after the name and the level have changed, since the copy would otherwise show the old
    // ones.
    renamed->simpleData = Simple(*jade);
    // The eight who join are of the server's roster, whom no other guild holds.
    const Ref<UnionData> kite = Guild("KiteHill");
    // Runs over the last eight ranks of the roster, from RosterSize - 8 to RosterSize - 1, while
    // the constructor takes its members from rank 200 upwards.
    for (int rank = OtherPlayers::RosterSize - 8; rank < OtherPlayers::RosterSize; ++rank)
        Join(*kite, server.Get<OtherPlayers>()->Ranked(rank)->guid, EMemberPosition::Member);
    const auto moved = New<RankingUnionRankingInfoChange>();
    moved->simpleData = Simple(*kite);
    const auto dropped = New<RankingUnionRemoveChange>();
    // The id is noted while the guild can still be found by name, and the removal then goes by the
    // noted id.
    dropped->unionGuid = Guild("LumenWay")->guid;
    guilds.Remove(dropped->unionGuid);
    rankingChanges = {renamed, moved, dropped};
}

// The place is one more than the number of guilds ahead, and -1 without a guild.
int GuildAnswers::SelfPlace() {
    const Ref<UnionData> own = OwnGuild();
    if (!own)
        return -1;
    int place = 1;
    for (const auto& [guid, data] : guilds) {
        if (data == own)
            continue;
        // The level weighs more than the members as long as a guild has fewer than 1000 of them:
        // level 2 with 3 members makes 2003 and beats level 1 with 40, which makes 1040. On equal
        // sums the lower number, the older guild, stands ahead.
        const int a = data->level * 1000 + data->members.Count();
        const int b = own->level * 1000 + own->members.Count();
        if (a > b || (a == b && data->numID < own->numID))
            ++place;
    }
    return place;
}

// Names the player as the one who acted, so it fits only changes that the player's own calls have
// made.
void GuildAnswers::PushLater(Ref<UnionDataChangeBase> change) {
    change->operPlyNetID = server.player->baseInfo->netID();
    later.Add(std::move(change));
}

void GuildAnswers::SendLater() {
    // The queue is emptied before anything is sent, so a change queued meanwhile waits for the
    // next poll. Clear follows because moving a list out does not by itself promise that it is
    // left empty.
    const List<Ref<UnionDataChangeBase>> due = std::move(later);
    later.Clear();
    for (const Ref<UnionDataChangeBase>& change : due)
        gate.Push(IUnionClient::NotifyUnionDataChange, change);
    const List<Ref<UnionLogDataBase>> logs = std::move(laterLogs);
    laterLogs.Clear();
    for (const Ref<UnionLogDataBase>& entry : logs)
        gate.Push(IUnionClient::NotifyAddUnionLog, entry);
    // Reads the flag and resets it in one step, so the notice goes out once however many polls
    // follow.
    if (std::exchange(applicantsLater, false))
        gate.Push(IUnionClient::NotifyPlayerApplyToJoinUnion);
    if (std::exchange(inviteLater, false))
        Invite();
}

// The value is in days and the rule wants seconds, so 1 day becomes 86400. Founding, applying and
// accepting an invitation all ask this.
bool GuildAnswers::InCoolDown() const {
    return InExitCoolDown(db->lastExitUnionTime,
                          SecondsOfDays(Value(rows::exitUnionCoolDownTime, rows::ExitCoolDownDaysOtherwise)), Now());
}

// Completes the entry and stores it in the guild. With tell set, it is also queued for the client.
// It is left unset for the entries that arrive with a founded guild and for a guild that the
// player has just left.
void GuildAnswers::Record(UnionData& data, Ref<UnionLogDataBase> entry, ObjectNetGuid who, EUnionLogTagType tag,
                          bool tell) {
    entry->operPlyNetID = who;
    entry->time = Now();
    entry->tagType = tag;
    entry->guid = Guid::Parse(Format("00000042-0000-4000-a000-{0:D12}", ++logged));
    data.unionLogs.Add(entry);
    if (tell)
        laterLogs.Add(entry);
}

void GuildAnswers::OnNewDay(DateTime today) {
    // An entry exactly LogDaysKept days old is kept, and one older by any amount goes.
    const DateTime oldest = Now().AddDays(-LogDaysKept);
    const Ref<UnionData> own = OwnGuild();
    for (const auto& [id, data] : guilds) {
        // The ids are gathered before the entries are removed, since the client is told by id
        // which to drop. That is needed for the player's own guild alone; the others are cleared
        // without a word.
        List<Guid> gone;
        for (const Ref<UnionLogDataBase>& entry : data->unionLogs)
            if (entry->time < oldest)
                gone.Add(entry->guid);
        if (gone.IsEmpty())
            continue;
        data->unionLogs.RemoveAll([&](const Ref<UnionLogDataBase>& entry) { return entry->time < oldest; });
        if (data == own)
            gate.Push(IUnionClient::NotifyRemoveUnionLog, gone);
    }
}

List<int> GuildAnswers::RunningTotals(int& maxLevel) const {
    // By the client's rule, over the rows in the table's order, each read by the client's binding.
    const SampleTable& levels = server.Table("UnionDamageReward");
    // A row that the binding cannot give is left out of the sum, so the totals may have fewer
    // steps than the table has rows.
    List<DamageLevelRow> rows;
    for (const int id : levels.ids())
        if (const Ref<UnionDamageReward_ITEM> row = ClientRow<UnionDamageReward_ITEM>(levels, id))
            rows.Add({.level = row->damage_level, .need = row->need_damage});
    return DamageLevelTotals(rows, maxLevel);
}

void GuildAnswers::PayStar(const UnionData& data) {
    // The places in this list must match those in data.members, because the star comes back as an
    // index. A member without records therefore adds 0 and is not skipped.
    List<double> damages;
    for (const Ref<UnionMemberData>& member : data.members)
        damages.Add(member->PersonBattleBossData ? member->PersonBattleBossData->GetSumDamage() : 0);
    const int star = StarOf(damages);
    const Ref<MailAnswers> mail = server.Get<MailAnswers>();
    // The negative star, meaning none, has to be ruled out before it is used as an index. The mail
    // goes to the player alone, so a star who is someone else ends it here.
    if (star < 0 || data.members[star]->plyNetID.guid != server.player->baseInfo->guid || !mail)
        return;
    int maxLevel = 0;
    const List<int> totals = RunningTotals(maxLevel);
    // The reward goes by the star's own damage and not by that of the whole guild.
    const int level = DamageLevelOf(totals, maxLevel, damages[star]);
    const SampleTable& levels = server.Table("UnionDamageReward");
    const SampleTable& mails = server.Table("mail");
    const SampleTable& texts = server.Table("en/mail_s");
    const int row = Value(rows::UnionPersonBattleMaxDamageMailID, rows::StarMailOtherwise);
    // Without its mail row, or its texts, the server has no mail to send.
    if (!mails.HasRow(row) || !texts.HasRow(mails.Int(row, "title")) || !texts.HasRow(mails.Int(row, "content")))
        return;
    // The first row of that level gives the reward and ends the search, so one mail is sent at
    // most. A level without a row sends none.
    for (const int id : levels.ids())
        if (levels.Int(id, "damage_level") == level) {
            mail->Send(texts.Text(mails.Int(row, "title"), "title"), texts.Text(mails.Int(row, "content"), "text"),
                       server.Get<RewardAnswers>()->RewardsAtTurn(levels.Int(id, "gift_reward_id")));
            return;
        }
}

void GuildAnswers::Invite() {
    // Asked again here because the player may have joined or founded a guild between the look at
    // the list and this poll.
    if (OwnGuild())
        return;
    // Goes by the list and not by the state, so a guild whose invitation was refused or is still
    // open is passed over.
    const auto invitedBy = [&](Guid guild) {
        for (const auto& [guid, entry] : db->inviteDic)
            if (entry->simpleUnion && entry->simpleUnion->guid == guild)
                return true;
        return false;
    };
    for (const auto& [guid, data] : guilds) {
        // The chairman signs the invitation, so a guild without one cannot send any. It must also
        // have a free place and ask for no more than the player's level, or accepting or applying
        // would lead nowhere.
        const int chair = data->members.FindIndex(
            [](const Ref<UnionMemberData>& member) { return member->position == EMemberPosition::Chairman; });
        if (chair < 0 || data->members.Count() >= Cap(data->level) ||
            data->applyNeedLevel > server.player->baseInfo->level || invitedBy(guid))
            continue;
        const auto entry = New<InviteUnionInfo>();
        entry->guid = Guid::Parse(Format("00000041-0000-4000-b000-{0:D12}", ++invited));
        entry->inviterNetID = data->members[chair]->plyNetID;
        entry->simpleUnion = Simple(*data);
        entry->inviteTime = Now();
        db->inviteDic.Add(entry->guid, entry);
        gate.Push(IUnionClient::NotifyRecieveInviteInfo, entry);
        // The first guild that fits is enough; the others are left for a later login.
        return;
    }
}

void GuildAnswers::Contribute(UnionData& own, UnionMemberData& self, int type) {
    // The points count for the member even when the fund gets nothing, so they are added outside
    // the test below.
    self.ContributeValue += ContributionValue(type, 2);
    ++self.TodayContributeNumber;
    // Only the day's first contributions, as many as the level holds members, add to the fund.
    if (own.LeftContributeNumber >= 1) {
        own.UnionFund += ContributionValue(type, 5);
        const auto fund = New<UnionLongDataChange>();
        fund->dataType = EUnionChangeDataType::UnionFund;
        fund->value = own.UnionFund;
        PushLater(fund);
    }
    // Goes on falling below 0 once the day's share is used up. With a cap of 2, the first two
    // contributions find 2 and 1 and add to the fund, while the third finds 0 and does not.
    --own.LeftContributeNumber;
    const auto given = New<UnionMemberContributeChange>();
    given->dataType = EUnionChangeDataType::MermberContribute;
    given->targetMember = self.plyNetID;
    // The new total is sent and not the increase, as with the fund above.
    given->nowContributeValue = self.ContributeValue;
    PushLater(given);
}

// The level after the present one must have a row too, which stops the guild at the table's last
// level. The cost is read from the row of the level it leaves.
bool GuildAnswers::UpLevel() {
    const Ref<UnionData> own = OwnGuild();
    const Ref<UnionMemberData> self = own ? MemberOf(*own, server.player->baseInfo->guid) : nullptr;
    const SampleTable& levels = server.Table("UnionLevel");
    if (!self || !Allows(self->position, EUnionOperPermission::Upgrade) || !levels.HasRow(own->level) ||
        !levels.HasRow(own->level + 1))
        return false;
    // Read checked: a cost of no number would read as 0, and the level would be free; one below 0 would raise the
    // fund with the level.
    const std::optional<int> cost = levels.Number(own->level, "upgrade_money_num");
    if (!cost)
        return false;
    if (*cost < 0) {
        console::Error(Format("table UnionLevel, row {0}, column upgrade_money_num: {1} is below 0; what reads it is "
                              "refused",
                              own->level, *cost));
        return false;
    }
    // A fund equal to the cost is enough. With 500 in the fund and a cost of 300, 200 remain and
    // the level goes up by one.
    if (own->UnionFund < *cost)
        return false;
    own->UnionFund -= *cost;
    // The day's contribution counts stay at the old level's number until the next OnRefresh, while
    // Cap gives the larger or smaller membership of the new level at once.
    ++own->level;
    const auto fund = New<UnionLongDataChange>();
    fund->dataType = EUnionChangeDataType::UnionFund;
    fund->value = own->UnionFund;
    PushLater(fund);
    // The message has the kind of change but no level in it, and it follows the new fund in the
    // queue.
    const auto raised = New<UnionDataChangeBase>();
    raised->dataType = EUnionChangeDataType::LevelUp;
    PushLater(raised);
    return true;
}

} // namespace game::standin
