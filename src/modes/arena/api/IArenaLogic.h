#pragma once

// The arena as other features see it. Every client has the arena, so they take it with
// GetPlayerLogic<IArenaPublicLogic>(). The arena's own screens take IArenaLogic with GetPlayerLogic<IArenaLogic>():
// they read its state, listen to its events and ask it for what the server must answer.

#include "base/Callback.h"
#include "base/Guid.h"
#include "base/Task.h"
#include "modes/arena/api/ArenaSets.h"

namespace game::arena {

constexpr Guid ArenaLogicId{"93ECF4E2-B690-42F0-859C-A2B4AD45152C"};

class IArenaPublicLogic {
public:
    virtual ~IArenaPublicLogic() = default;

    /// The player's place; -1 until the server has sent the arena state.
    virtual int Ranking() const = 0;
    /// The likes the player has received in all.
    virtual int historicHighRenQi() const = 0;
    /// Shows the bubble that announces the arena, if it is due.
    virtual void OpenBubble() = 0;
    /// The bubble goes for this session; the next login shows it again.
    virtual void CloseArenaBubble() = 0;
};

class IArenaLogic : public IArenaPublicLogic {
public:
    /// The value of the attack team; 0 without it.
    virtual int64_t MyBattleValue() const = 0;
    /// On the game clock.
    static int ClockSecond();

    // Opponents. The window's opening fetch is silent when too soon; its refresh button's shows 500.
    virtual void C_RefreshChallengePlayers() = 0;
    virtual void C_RequestChallengePlayers() = 0;

    virtual Task<> C_StartBattleLockedPlayer(int pos, Guid ply) = 0;

    // The ranking list, as the screens ask for it: the list's changes since the version held, and a like.
    virtual void RequestRankingList(Action<> shown) = 0;
    virtual Task<bool> DianZan(Guid plyGuid, Action<> liked = {}) = 0;
    void DianZanScussess() { DianZanScussessEvent.Raise(); }
    void ResetQianMing(Guid ply) { OnQianMingReset.Raise(ply); }
    void CheckPlayerTeam(const ArenaPlayerData& player) { CheckPlayerTeamAction.Raise(player); }

    // Records and replays.
    virtual void C_GetBattleRecordDatas() = 0;
    virtual void C_ViewBattleRecord(Guid guid) = 0;

    Ref<DBBattleRecordSimpleData> currentBattleRecordData;
    int leftDianZanCount = 0;
    std::string myTalkContent;
    int challenegLimitSecond = -1;
    /// The likes given, by player. Absent until the server sends some or the player likes someone.
    std::optional<Dict<Guid, int>> DianZanDic;
    Ref<ChallengePlayersSet> playersSet = New<ChallengePlayersSet>();
    Ref<BattleRecordMgr> recordMgr = New<BattleRecordMgr>();
    Ref<RankingListSet> rankingListSet = New<RankingListSet>();

    Event<int> UpdateMyRankingEvent;
    Event<const List<ArenaPlayerData>&> UpdateChallengePlayerEvent;
    Event<const List<Ref<DBBattleRecordSimpleData>>&> UpdateBattleSimpleRecordEvent;
    Event<> OpenRecordUIEvent;
    Event<> DianZanScussessEvent;
    Event<> ChallengeReturm;
    Event<Guid> OnQianMingReset;
    /// The main window shows the card of the player.
    Event<const ArenaPlayerData&> CheckPlayerTeamAction;
};

} // namespace game::arena
