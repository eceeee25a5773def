#pragma once

// The player's arena: the state that the server pushes, the opponents it offers, the challenge from the pre-battle
// window through the replay back to the arena, the ranking list with its likes, and the records of past battles with
// their replays. The screens read it directly and listen to its events; it knows none of them.
//
// A challenge goes: idle, locking the opponent, then either the box for changed opponents (and confirming) or the
// battle; the battle goes: replay, reward pop-up, "ArenaFightVictory", the main scene, "ArenaMain". Nothing blocks a
// second challenge while one is pending: the server decides.

#include "battle/team/api/BattlePreviewLogic.h"
#include "modes/arena/api/IArenaLogic.h"
#include "records/arena/BattleRecords.h"
#include "records/arena/DBArenaData.h"
#include "records/arena/Ranking.h"
#include "records/battle/Enums.h"
#include "shell/helpers/ranking/VersionedRanking.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class SceneBase;
}

namespace game::arena {

/// The opponents of the last adopted fetch, in the server's order.
class ChallengePlayersSet : public Object {
public:
    /// Null keeps the list, with an error.
    void SetAllPlayers(const std::optional<List<ArenaPlayerData>>& players);
    /// Each changed entry replaces the one of the same place; one of another place is ignored.
    void UpdateChangePlayers(const List<ArenaPlayerData>& playerChangeList);
    /// Null when not listed.
    const ArenaPlayerData* Find(Guid plyGuid) const;

    List<ArenaPlayerData> challengePlayers;
};

/// The client's copy of the arena ranking, in the server's order; never re-sorted here.
class RankingListSet : public Object {
public:
    void InitRankingList(List<ArenaPlayerData> players);
    /// Applies changes in order; one naming a player not listed is skipped.
    void ResetRankingList(const List<Ref<AsyncArenaChangeBaseValue>>& changeList);
    /// A copy of the first entry of that player; false, and an empty entry, when there is none.
    bool TryGetArenaPlayer(Guid plyGuid, ArenaPlayerData& player) const;
    /// Counts one like more, today and in all.
    void DianZanPlayer(Guid plyGuid);

    uint64_t Version() const { return held.Version; }

    VersionedRanking held;
    /// Null until a whole list has arrived.
    std::optional<List<ArenaPlayerData>> rankingPlayers;

private:
    int IndexOf(Guid plyGuid) const;
};

/// The summaries of the player's battles and the battles already fetched in full.
class BattleRecordMgr : public Object {
public:
    void SetAllSimpleRecordData(const Ref<ClientBattleRecordSimpleData>& datas);
    void SetSimpleRecordElementDic(Dict<Guid, bool> dic) { SimpleRecordElementDic = std::move(dic); }
    bool IsHaveRecordVideo(Guid guid) const { return SimpleRecordElementDic.Get(guid, false); }
    Ref<DBBattleRecordSimpleData> GetSimpleRecordDta(Guid recordID) const;
    Ref<DBBattleRecordData> GetRecordData(Guid recordId) const;
    /// Keeps the first battle of a GUID.
    void AddRecordData(const Ref<DBBattleRecordData>& record);

    /// In the server's order.
    List<Ref<DBBattleRecordSimpleData>> simpleRecordData;
    List<Ref<DBBattleRecordData>> recordData;
    Dict<Guid, bool> SimpleRecordElementDic;
};

/// The pre-battle window of a challenge: the arena's attack team against the opponent's heroes.
class ArenaPreviewLogic final : public team::BattlePreviewLogic {
public:
    ArenaPreviewLogic(team::TeamMapType attackTeam, team::HeroBattleDataExts enemyHeros, bool isShowHp,
                      team::HeroProValues myProps, bool CanEditTeam)
        : BattlePreviewLogic(attackTeam, std::move(enemyHeros), isShowHp, std::move(myProps), CanEditTeam) {}

    void Return() override { BattlePreviewLogic::Return(); }
    void StartFight() override {
        if (starFightAction)
            starFightAction();
    }
    void ChangeMainTeamID(int id) override {}

    Action<> starFightAction;
};

class ArenaLogic final : public PlayerLogicPublicSingleton<ArenaLogic>, public IArenaPublicLogic {
public:
    // State for everyone.
    int Ranking() const override { return ranking; }
    int historicHighRenQi() const override { return likeCountSum; }
    /// The value of the attack team; 0 without it.
    int64_t MyBattleValue() const;
    bool IsTeamCanBattle() const;
    /// On the game clock.
    static int ClockSecond();

    // The bubble that announces the arena.
    void OpenBubble() override;
    void CloseArenaBubble() override;

    // Opponents. The window's opening fetch is silent when too soon; its refresh button's shows 500.
    void C_RefreshChallengePlayers() { FetchOpponents(false); }
    void C_RequestChallengePlayers() { FetchOpponents(true); }

    // Challenges.
    Task<> C_StartBattleLockedPlayer(int pos, Guid ply);
    Task<> C_StartBattleConfirm(Guid plyGuid);

    // The ranking list, as the screens ask for it: the list's changes since the version held, and a like.
    void RequestRankingList(Action<> shown);
    Task<bool> DianZan(Guid plyGuid, Action<> liked = {});
    void DianZanScussess() { DianZanScussessEvent.Raise(); }
    void ResetQianMing(Guid ply) { OnQianMingReset.Raise(ply); }
    void CheckPlayerTeam(const ArenaPlayerData& player) { CheckPlayerTeamAction.Raise(player); }

    // Records and replays.
    void C_GetBattleRecordDatas() { HandleRecordDatas(); }
    void C_ViewBattleRecord(Guid guid) { HandleRecord(guid); }
    void ViewBattle(const Ref<battle::PlaceFightData>& fightData);

    int GetHonorShopRedData() const;
    int GetRankListRedData() const { return leftDianZanCount; }

    int ranking = -1;
    Ref<DBBattleRecordSimpleData> currentBattleRecordData;
    int leftDianZanCount = 0;
    std::string myTalkContent;
    int RefreshSceond = -1;
    int challenegLimitSecond = -1;
    /// The likes given, by player. Absent until the server sends some or the player likes someone.
    std::optional<Dict<Guid, int>> DianZanDic;
    int likeCountSum = 0;
    Ref<ChallengePlayersSet> playersSet = New<ChallengePlayersSet>();
    Ref<BattleRecordMgr> recordMgr = New<BattleRecordMgr>();
    Ref<RankingListSet> rankingListSet = New<RankingListSet>();
    Ref<DBArenaData> initData;

    Event<int> UpdateMyRankingEvent;
    Event<const List<ArenaPlayerData>&> UpdateChallengePlayerEvent;
    Event<const List<Ref<DBBattleRecordSimpleData>>&> UpdateBattleSimpleRecordEvent;
    Event<> OpenRecordUIEvent;
    Event<> DianZanScussessEvent;
    Event<> ChallengeReturm;
    Event<Guid> OnQianMingReset;
    /// The main window shows the card of the player.
    Event<const ArenaPlayerData&> CheckPlayerTeamAction;

private:
    void BindPushes(PushTable& pushes) override;
    void OnStart() override;

    // Pushes.
    void Init(const Ref<DBArenaData>& data, int limitSecond, const Ref<ArenaExtraData>& extraData, int place);
    void RaningChange(int place);
    void OnArenaDefenseBattleValueChange(int64_t battleValue);
    void OnSystemOpen(int id);

    void FetchOpponents(bool byButton);
    bool CanChallenge(bool checkSelf, Guid ply) const;
    void HandleChangedPlayers(const StartBattleResult& result, int pos, Guid ply);
    void HandleBattleResult(const Ref<battle::PlaceFightData>& fightData, int limitSecond,
                            const Ref<DBBattleRecordSimpleData>& recordData);
    void EnterBattle(bool victory, const Ref<battle::PlaceFightData>& fightData);
    void OnChallengeOver();
    void OnRewardsClosed();
    void OnChallengeSceneLoaded();

    Task<> HandleRecordDatas();
    Task<> HandleRecord(Guid recordGuid);
    void OnReplayOver();
    void OnReplaySceneLoaded();

    bool challengeWon = false;
};

} // namespace game::arena
