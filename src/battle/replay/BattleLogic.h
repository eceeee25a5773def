#pragma once

// The entry point of every battle: it keeps the record as received, plays a deep copy of it in the battle scene, and
// shows the result windows. IBattleClientLogic says how a mode uses it.

#include "battle/replay/api/IBattleClientLogic.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::replay {

class BattleLogic final : public PlayerLogicPublicSingleton<BattleLogic>, public IBattleClientLogic {
public:
    BattleLogic();

    void OverBattleScene() override;

    List<int> GetStageFirstMonsters(int stageID) override;
    List<List<Ref<BattleMsgData>>> GetStageMonsters(int stageID, int raidStageLv) override;
    List<List<Ref<BattleMsgData>>> GetStageMonsters(int stageID,
                                                    const Ref<battle::BattleMonsterProChangeData>& battleMonsterPro,
                                                    int raidStageLv) override;
    List<Ref<BattleMonsterShowData>> GetStageBossMonsters(int stageID) override;
    int GetStageMonsterWave(int stageID) override;

    void InBattleScene(const Ref<PlaceFightData>& data) override;
    void InBattleScene(const Ref<PlaceFightData>& data, bool isJump) override;
    void FightInBattleScene(const Ref<PlaceFightData>& data) override;
    std::string GetSkillActionName(int skillID) override;

    Ref<BattleDxcHookAction> AddDxcHook(int id, const List<int>& heroTmpIDs, int monsterId, bool isBoss,
                                        Action<> loadSuc, Action<int> monsterDie, const Ref<Node>& parent) override;
    Ref<BattleMainLineHookAction> AddMainLineHook(int stageID, const List<int>& heroTmpIDs, Action<> loadSuc,
                                                  const Ref<Node>& parent) override;

    Task<> InTestRaid(Ref<battle::BattleRaidData> data, bool noDie) override;
    void InShowRaid(int id, bool noDie) override;

    void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData) override;
    void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData,
                          const List<int>& rewardIDs) override;
    void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardSet>& reward) override;
    void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardGroupSet>& reward) override;
    /// The test raids' result, with an empty drop.
    void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropData>& dropData);
    void ShowBattleStaticsUI(const Ref<PlaceFightData>& data) override;

    void SetRadaDaFaileUIBtnVisible(bool b) override { _radaDaFaileUIBtnVisible = b; }
    void HideGMUI() override;
    void HideGMUI_GreenBg() override;
    void AddBattleVictoryWidget(const Ref<Node>& widget) override;

    Ref<PlaceFightData> placeFightData() const override { return _placeFightData; }
    bool isTest() const override { return _isTest; }
    void SetIsTest(bool test) { _isTest = test; }
    int forceJumpFlage() const override { return _forceJumpFlage; }
    bool backPlay() const override { return _backPlay; }
    bool radaDaFaileUIBtnVisible() const override { return _radaDaFaileUIBtnVisible; }
    Ref<Node> TakeBattleVictoryWidget() override;
    bool GetMainLineOver(int id) override;
    int GetMainLineStageID(int id) override;
    bool GetPrivilegeIsJump() override;
    void BackPlay() override;
    void DoUIEndEvent() override { UIEndEvent.Raise(); }
    void ShowGMUIEvent() override;

    /// The field has been cleared; `scene` is loaded next, or null on the idle fields.
    void StartOnBattleOver(const Ref<SceneBase>& scene);
    /// A replayed battle has ended.
    void DoOver();

    /// The record as received, for BackPlay.
    Ref<PlaceFightData> baseFightData;

private:
    /// Opens the victory window and hands it the result, or the defeat window with the record.
    template <class Fill>
    void ShowResult(const Ref<PlaceFightData>& data, bool defeatWithRecord, Fill fill);
    void EnterScene();

    Ref<PlaceFightData> _placeFightData;
    Ref<Node> battleVictoryWidget;
    int _forceJumpFlage = JumpByStage;
    bool _backPlay = false;
    bool _isTest = false;
    bool _radaDaFaileUIBtnVisible = false;
};

} // namespace game::replay
