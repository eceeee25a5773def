#pragma once

#include "records/guild/CheckResults.h"
#include "records/guild/PersonBattle.h"
#include "records/guild/Ranking.h"
#include "records/guild/UnionData.h"
#include "records/guild/UnionDataChange.h"
#include "records/guild/UnionLog.h"
#include "records/player/PlayerInfo.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The game server's and the guild centre's (app 7) guild answers. Its players are those of OtherPlayers: Aster, Briar,
/// Cobalt, Dune, Heath and Gale are the player's friends' players too. The player starts without a guild and with three
/// invitations over two days, one from a guild that is gone. The guilds are numbered from the first number of the
/// guild's values (1 in the sample): "SilverOaks" (the first, level 2) has Aster the chairman, Briar, Cobalt and Dune;
/// "EmberWatch" (the second) takes anyone at once; "HighTide" (the third) is full and wants level 40; twelve more
/// guilds fill the ranking; their members besides the chairmen are the server's roster's. A guild the player founds has
/// the next number, and Fern and Gale applying. A player without a guild is recommended the first guilds, as many as
/// the values say. The centre refuses by the position rows it reads, and acts only on members below the actor; it
/// answers first and pushes nothing to the actor about the actor's own changes. Briar's boss damages add up to 520; the
/// player's first boss is at level 1 with no damage, the second has taken 50. A boss fight is the guild boss team (at
/// first the main line's heroes) against the waves of the boss's stage at the player's level of it: its damage is the
/// best of the day when higher, a victory raises the boss a level, and the damage levels it passes pay their personal
/// rewards, the top one when the total reaches the sum of all the levels' damages.
///
/// What the server does by itself, by the guild's value and refresh rows:
/// - At the contributions' refresh row it starts every guild's day of contributions again and tells the player's
///   client so with the guild's `Refresh` change, which starts the client's copy's day again too.
/// - At the boss records' refresh row, before it clears the day's records, each guild's star of the day (the first of
///   the members with the greatest total damage above 0, as the boss window names it) is sent the reward set of the
///   day's star of the damage level that the star's total stands at, by the mail row of the values (111). Only the star
///   receives it, as the rules' help says; a star of the roster has no mailbox here, so only the player's is sent.
/// - The log of a guild holds who did what to whom, and when, in the kinds that a log entry has: promotions,
///   demotions, hand-overs, expulsions and exits go in the member log, a founding and its first chairman in the event
///   log (contributions and joins have no kind of entry). The player's client is told of each entry that an answer
///   does not carry itself, after that answer; entries older than a week (the guild's log retention) go at midnight,
///   and the client is told which.
/// - When the player founds a guild, Fern and Gale apply to it at once; the client is told after the answer, and the
///   saved flag of the applicants' badge is set until the client clears it.
/// - The first time in a login that a player without a guild is recommended guilds, he is invited, after that answer,
///   by the chairman of the first guild, in the server's order, that has room, takes the player's level and has no
///   invitation of his kept (in the sample, AmberVale's Osmund): at most one invitation a login, and one from each
///   guild until joining a guild clears them all.
/// - Inside the exit cool-down of the values (4304, in days) the player may not found a guild, apply to one or accept
///   an invitation: founding is answered `Error_AlreadyInCD` and costs nothing. A member of a guild applies to or
///   accepts into no other: he is answered `Error_PlayerIsJoinUnion`.
/// - An application needs the guild's level of applicants, whatever the client's copy of the guild says
///   (`Error_LevelNotEnough`), and a guild keeps one application of a player: a second one while the first waits is
///   answered `Error_AlreadyApply`; joining any guild takes the player's applications away. A guild with as many
///   members as its level holds approves no applicant
///   (`ApprovePlyError_UnionIsFull`); the application stays.
/// - A rename is saved with the player's block, and inside the rename cool-down of the values (4312, in days) the
///   next one is answered `ModifyNameError_InCoolDownTime` and costs nothing.
class GuildAnswers final : public Answers {
public:
    explicit GuildAnswers(GameServer& server);

    void PushOnSelection() override;
    /// The day's reset of the boss records, the client's as well: every member's best damage and fights of the day go.
    void OnRefresh(int refreshId) override;
    /// The log entries older than the retention go.
    void OnNewDay(DateTime today) override;
    /// No invitation has come yet; the server's own invitation of a player without a guild comes as it would.
    void OnNewCharacter(DateTime named) override;

    static constexpr int CenterApp = 7;
    static constexpr int BossTeamID = 8;

    /// The player is in that guild at the next selection, in that position.
    void JoinAtStart(const std::string& guildName, guild::EMemberPosition position);
    /// Changes a position without telling the client.
    void SetPosition(Guid player, guild::EMemberPosition position);
    Ref<guild::UnionData> Guild(const std::string& name) const;
    Ref<PlayerInfo> Player(const std::string& name) const;
    /// Any named player's, or the player's own.
    PlayerInfoState StateOf(Guid guid) const;
    /// The guild whose member the player is; null without one.
    Ref<guild::UnionData> OwnGuild() const;
    Ref<guild::UnionSimpleData> Simple(const guild::UnionData& data) const;

    const Ref<guild::UnionPublicDatas> db;
    Dict<Guid, Ref<guild::UnionData>> guilds;
    Dict<Guid, List<Ref<guild::PlayerApplyData>>> applicants;
    /// For tests: JadeRiver is renamed Jade_Delta and rises a level, KiteHill takes in eight players, LumenWay is
    /// disbanded; the ranking's next version brings these changes.
    void ChangeRanking();
    /// The changes that the ranking's second version brings.
    List<Ref<guild::RankingUnionChangeBase>> rankingChanges;
    uint64_t rankingVersion = 1;

private:
    Ref<PlayerInfo> AddPlayer(const std::string& name, int appId, bool online, DateTime lastOffline);
    /// The roster's player of that rank, last online then.
    Ref<PlayerInfo> FromRoster(int rank, DateTime lastOffline);
    Ref<guild::UnionData> AddGuild(const std::string& name, int numID, int level, guild::EApproveType approve,
                                   int applyNeedLevel);
    /// A member of the sample, with a contribution of 10 for each member up to him.
    void AddMember(guild::UnionData& data, Guid player, guild::EMemberPosition position);
    /// A player who joins while the game runs, with no contribution yet.
    Ref<guild::UnionMemberData> Join(guild::UnionData& data, Guid player, guild::EMemberPosition position);
    Ref<guild::UnionMemberData> MemberOf(const guild::UnionData& data, Guid player) const;
    int Cap(int level);
    /// The value table's row, or the value that serves without it.
    int Value(int row, int otherwise) const;
    /// The row `at` of that kind of contribution (1 or 2), in the order of the guild's contribution rows.
    int ContributionValue(int type, int at) const;
    /// Whether the position table grants that column, or that operation, to the position; nothing without a row.
    bool Allows(guild::EMemberPosition position, const char* column) const;
    bool Allows(guild::EMemberPosition position, guild::EUnionOperPermission permission) const;
    bool IsPositionFull(const guild::UnionData& data, guild::EMemberPosition position) const;
    /// The centre's answer to an operation of the player's: the guild's rules, on the guild he is a member of.
    guild::ECheckOperMemberResult OnMember(Guid target, guild::EUnionOperMemberPermission permission);
    guild::ECheckOperResult OnGuild(guild::EUnionOperPermission permission);
    Ref<guild::RankingDataResult> Ranking(uint64_t version);
    int SelfPlace();
    /// Sends the push at the next poll, after the answer of the call being handled.
    void PushLater(Ref<guild::UnionDataChangeBase> change);
    void SendLater();
    void Contribute(guild::UnionData& own, guild::UnionMemberData& self, int type);
    Ref<guild::PersonBattleResult> FightBoss(int type);
    /// The sample boss records of a player: Briar and the player have fought already.
    Ref<guild::UnionPersonBattleData> BossRecordsOf(Guid player);
    bool UpLevel();
    /// Whether the player has left a guild within the exit cool-down of the values.
    bool InCoolDown() const;
    /// Writes the entry, of what that member did, into the guild's log; `tell` sends it to the player's client after
    /// the answer.
    void Record(guild::UnionData& data, Ref<guild::UnionLogDataBase> entry, ObjectNetGuid who,
                guild::EUnionLogTagType tag, bool tell);
    /// Mails the guild's star of the day the star's reward, when the star is the player.
    void PayStar(const guild::UnionData& data);
    /// The running totals of the damage levels' damages, in level order, and the highest level.
    List<int> RunningTotals(int& maxLevel) const;
    /// The invitation of a player without a guild, by the first guild that may.
    void Invite();

    List<Ref<guild::UnionDataChangeBase>> later;
    List<Ref<guild::UnionLogDataBase>> laterLogs;
    bool applicantsLater = false;
    int logged = 0;
    int invited = 0;
    bool inviteLater = false;
    bool invitedThisLogin = false;
    int added = 0;
    int nextNumID = 0;
};

} // namespace game::standin
