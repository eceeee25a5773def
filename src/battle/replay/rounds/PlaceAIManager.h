#pragma once

// The round sequencer of a replay. It reads the record half-round by half-round, decides which attack record starts
// when, hands each to its attacker's controller, paces the battle, switches camps and waves, reconciles the fighters
// with the record after each half-round, and ends the battle with the recorded winner. The controllers play the
// animations; the sequencer only decides order and timing. The field drives it once a frame and owns its life.
//
//   SetDataOver -> RundChange -> { NowAddRound -> attack steps -> CheckNoAction -> OneRoundOver -> pause } ...
//
// PlaceAIManager.cpp has the half-rounds and the order of attacks, PlaceAIManagerTable.cpp the table of fighters,
// the snapshots and the lookups.

#include "battle/replay/api/IRoundSequencer.h"
#include "battle/rules/fighter/RoleSkillDelegate.h"
#include "framework/Singleton.h"
#include "records/battle/record/PlaceFightData.h"

namespace game::replay {

class PlaceRoleAIData;
class PlaceFightManager;

using Controllers = Dict<int, Ref<PlaceRoleAIData>>;
using Records = List<Ref<battle::PlaceFightRoundData>>;

class PlaceAIManager final : public Singleton<PlaceAIManager>, public IRoundSequencer {
public:
    explicit PlaceAIManager(const Ref<PlaceFightManager>& field);

    // IRoundSequencer
    Ref<IFighterAI> GetAllAIData(int slot, int camp) const override;
    Ref<IFighterAI> GetAIData(int slot, int camp) const override;
    void DoGameOver() override;
    Ref<stage_ITEM> StageItem() const override;
    int stageID() const override { return placeFightData ? placeFightData->stageID : 0; }
    Ref<battle::PlaceFightData> ServerPlaceFightData() const override { return placeFightData; }
    int nowRound() const override { return _nowRound; }
    int waveAddRound() const override { return _waveAddRound; }

    // The half-rounds.
    void PlaceFightData(const Ref<battle::PlaceFightData>& data);
    void SetDataOver();
    void Excute(float t);
    void OneRoundEffectOver();
    bool GetNowRoundFightIsOver() const;
    /// The record of that kind for the controller, which it marks taken; null when there is none.
    Ref<battle::PlaceFightRoundData> GetRoundAttack(const PlaceRoleAIData& rData, battle::PlaceRoleFightType type,
                                                    int connectID);
    bool DoAttackHelp(const Ref<PlaceRoleAIData>& data, const Ref<PlaceRoleAIData>& targetData);
    bool DoComboSkill(const Ref<PlaceRoleAIData>& data, const Ref<PlaceRoleAIData>& targetData);
    void DoAllEndAttack();

    // The table of fighters.
    Ref<PlaceRoleAIData> AddRoleAi(const Ref<PlaceRoleAIData>& controller, bool isAdd);
    void AddRoleAi(const Ref<PlaceRoleAIData>& aiData);
    void ReadyRemoveRoleAIData(const Ref<PlaceRoleAIData>& data);
    Ref<PlaceRoleAIData> RemoveRoleAIData(const Ref<PlaceRoleAIData>& data);
    void ChangeRoleAIIndex(const Ref<PlaceRoleAIData>& data, int newId);
    void WaveEnd() { deadcamp2.Clear(); }
    void MonsterAllStart();
    void DoAllRoleSkill(const std::function<void(battle::RoleSkill&)>& action);
    bool CheckServerRoleRemove(int id, int startID, int camp, int onlyID) const;
    double GetServerRoleMinHp(const PlaceRoleAIData& aiData) const;
    void CheckServerRoleRoundData();
    /// Sets every property that the snapshot has and the fighter's differs in, through the controller.
    void CheckServerRolePro();

    // Lookups.
    Ref<PlaceRoleAIData> Living(int id, int camp) const;
    Ref<PlaceRoleAIData> AllAIData(int id, int camp) const;
    Ref<battle::RoleSkill> GetRoleSkill(int id, int camp) const;
    int GetCampCount(int camp) const;
    static int GetFirstId(int id) { return (id - 1) % 3 + 1; }
    Records GetRoleRoundSkillDatas(const battle::RoleSkill& skill) const;
    List<Ref<battle::PlaceFightRoundSkillData>> GetRoleRoundSkillParts(const battle::RoleSkill& skill) const;
    Ref<battle::PlaceFightRoundSkillData> FindRoundSkillData(int id, int camp, int skillid) const;
    bool GetRoleIsBeAttack(const PlaceRoleAIData& rData);
    void DoPlaceFightRoundData(const Ref<battle::PlaceFightRoundData>& rData);
    /// The fallback choice where no record names the targets, added to `into`; `ignoreRole` is not used.
    void GetActionTarget(const Ref<battle::RoleSkill>& s, battle::ActionTargetType t,
                         const Ref<battle::RoleSkill>& ignoreRole, battle::Fighters& into) const;
    Ref<PlaceRoleAIData> FindAITarget(const PlaceRoleAIData& own) const;

    const Controllers& Camp(int camp) const { return camp == 1 ? oneCamps : twoCamps; }
    const Controllers& Dead(int camp) const { return camp == 1 ? deadcamp1 : deadcamp2; }
    int nowCampId() const { return _nowCampId; }
    int roundId() const { return _roundId; }
    bool isWater() const { return _water; }

    float rundOffsetTimeing = 0;        // the field adds a second when a copy comes back
    int waveStartFlage = 1;             // 1 a normal wave, 2 a boss wave; -1 once signalled
    static constexpr bool isPve = true; // each camp's attack steps wait the pause of their own camp

private:
    Controllers& CampOf(int camp) { return camp == 1 ? oneCamps : twoCamps; }
    Controllers& DeadOf(int camp) { return camp == 1 ? deadcamp1 : deadcamp2; }
    Ref<PlaceRoleAIData> ControllerOf(const battle::PlaceFightRoundData& record) const;

    bool SetRoundData();
    void LoadRoundResources();
    void NowAddRound();
    void RundChange();
    void OneRoundOver();
    void AttackChange();
    bool DoStartAttack();
    bool DoAllDefenseHelp();
    bool GetNoAction();
    void CheckNoAction();
    bool DoAgainAttacks();
    bool DoFightBacks();
    bool DoEndAttacks();
    void CheckRoundError();
    void ForceOneRoundOver();
    void ShowWater(float t);
    void ShowStartUIEffect();
    void ShowHudRound();

    bool DoDeads(int camp);
    bool DoServerRoleRemove();
    void DoAllFightOverTrigger(battle::FightResult fightResult);
    float GetNowCampDeadTime() const;
    Ref<battle::PlaceRoundData> LastRoundData() const;
    /// The server's snapshot of the fighters after the last round; null without a record or one for that round.
    const List<Ref<battle::PlaceRoleRoundData>>* LastRoleSnapshot() const;
    /// Visits, in the snapshot's order, each entry whose fighter still stands as the same card, with that fighter.
    void ForEachStanding(
        const std::function<void(const battle::PlaceRoleRoundData&, const Ref<PlaceRoleAIData>&)>& visit) const;

    const Weak<PlaceFightManager> field;
    Controllers oneCamps, twoCamps, deadcamp1, deadcamp2;
    Controllers* nowCamps = nullptr;
    int _nowCampId = 1;
    Ref<battle::PlaceFightData> placeFightData;
    Records nowPlaceFightRoundDatas;
    Records againAttackDatas, endAttackDatas, startAttackDatas;
    Dict<int, Records> fightBackDatas;
    Dict<int, List<Ref<battle::PlaceFightRoundSkillData>>> roundRoleSkillDatas; // by key of attacker
    Dict<int, Records> roundRoleRecords;
    List<Ref<PlaceRoleAIData>> removeDatas;
    List<Ref<PlaceRoleAIData>> frameControllers; // kept, for the walk of a frame
    Dict<int, int> campDeadNum;

    float attackOffsetTimeing = 0;
    int _waveAddRound = 0;
    int _roundId = 0;
    int attackId = 1;
    bool _water = false;
    int _maxWave = 1;
    int _nowWave = 0;
    bool _roundResEnd = false;
    int noActionNum = 0;
    bool noBehavior = false;
    float noBehaviorTime = 0;
    bool roundAttackOver = false;
    bool isEffect = false;
    float denEffectTime = -1;
    float minRoundTime = 4;
    int _nowRound = 1;
    float roundNoBehaviorTime = 0;
};

} // namespace game::replay
