#pragma once

// The player's arena: the state that the server pushes, the opponents it offers, the challenge from the pre-battle
// window through the replay back to the arena, the ranking list with its likes, and the records of past battles with
// their replays. The screens read it through IArenaLogic and listen to its events; it knows none of them.
//
// A challenge goes: idle, locking the opponent, then either the box for changed opponents (and confirming) or the
// battle; the battle goes: replay, reward pop-up, "ArenaFightVictory", the main scene, "ArenaMain". Nothing blocks a
// second challenge while one is pending: the server decides.

#include "modes/arena/api/IArenaLogic.h"
#include "records/arena/DBArenaData.h"
#include "records/battle/Enums.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game {
class SceneBase;
}

namespace game::arena {

class ArenaLogic final : public PlayerLogicPublicSingleton<ArenaLogic>, public IArenaLogic {
public:
    // State for everyone.
    int Ranking() const override { return ranking; }
    int historicHighRenQi() const override { return likeCountSum; }
    int64_t MyBattleValue() const override;
    bool IsTeamCanBattle() const;

    // The bubble that announces the arena.
    void OpenBubble() override;
    void CloseArenaBubble() override;

    void C_RefreshChallengePlayers() override { FetchOpponents(false); }
    void C_RequestChallengePlayers() override { FetchOpponents(true); }

    // Challenges.
    Task<> C_StartBattleLockedPlayer(int pos, Guid ply) override;
    Task<> C_StartBattleConfirm(Guid plyGuid);

    void RequestRankingList(Action<> shown) override;
    Task<bool> DianZan(Guid plyGuid, Action<> liked = {}) override;

    void C_GetBattleRecordDatas() override { HandleRecordDatas(); }
    void C_ViewBattleRecord(Guid guid) override { HandleRecord(guid); }
    void ViewBattle(const Ref<battle::PlaceFightData>& fightData);

    int GetHonorShopRedData() const;
    int GetRankListRedData() const { return leftDianZanCount; }

    int ranking = -1;
    int RefreshSceond = -1;
    int likeCountSum = 0;
    Ref<DBArenaData> initData;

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
