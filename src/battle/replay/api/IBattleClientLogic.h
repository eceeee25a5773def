#pragma once

// The one way into a battle, for every mode: its request, then the round trip of `BattleRoundTrip.h`, which listens
// for the end of the replay (`BattleOverEvent`, where the mode shows its result, usually with `ShowBattleOverUI`) and
// for the scene that follows (`OnBattleOverSceneHandle`), and brings the mode's window back once that has loaded.
//
// The record handed in stays untouched: the replay plays a deep copy of it. Closing the result window clears the
// field, creates "MainScene" and raises `OnBattleOverSceneHandle` with it. A mode with a result window of its own
// calls `OverBattleScene` when that closes.

#include "base/Callback.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "battle/replay/api/BattleHooks.h"
#include "records/battle/Enums.h"

namespace game {
class Node;
class RewardSet;
class RewardGroupSet;
class SceneBase;
} // namespace game

namespace game::drop {
class DropNetData;
struct DropData;
} // namespace game::drop

namespace game::battle {
class PlaceFightData;
class BattleRaidData;
class BattleMonsterProChangeData;
} // namespace game::battle

namespace game::replay {

using battle::PlaceFightData;
using battle::PlaceSceneType;

constexpr Guid BattleLogicId{"19827EAC-81FE-4CBA-A782-A7E58FF7DDCB"};

/// Skip mode of a battle: the stage's own skip flag decides, skipping is shown and free, or not offered.
constexpr int JumpByStage = -1;
constexpr int JumpOff = 0;
constexpr int JumpFree = 1;

class IBattleClientLogic {
public:
    virtual ~IBattleClientLogic() = default;

    /// Raised with the record's scene type when a replayed battle has ended (not for test raids).
    Event<PlaceSceneType> BattleOverEvent;
    /// Raised when the field has been cleared, with the scene loaded next (null on the idle fields).
    Event<const Ref<SceneBase>&> OnBattleOverSceneHandle;
    // Supplied by other features; the last one added answers. Without one: false, 0, false.
    Event<bool(int)> GetMainLineOverEvent;
    Event<int(int)> GetMainLineStageIDEvent;
    Event<bool()> GetIsJumpEvent;
    /// The HUD's round banner has finished.
    Event<> UIEndEvent;
    Event<> OnShowGMUIEvent;
    /// True when a plain green background is wanted.
    Event<bool> OnHideGMUIEvent;

    /// Does nothing without a field.
    virtual void OverBattleScene() = 0;

    // Previews of a stage's monsters. Null, an empty list or 0 for an unknown stage.
    virtual List<int> GetStageFirstMonsters(int stageID) = 0;
    virtual List<List<Ref<BattleMsgData>>> GetStageMonsters(int stageID, int raidStageLv) = 0;
    virtual List<List<Ref<BattleMsgData>>>
    GetStageMonsters(int stageID, const Ref<battle::BattleMonsterProChangeData>& battleMonsterPro, int raidStageLv) = 0;
    virtual List<Ref<BattleMonsterShowData>> GetStageBossMonsters(int stageID) = 0;
    virtual int GetStageMonsterWave(int stageID) = 0;

    virtual void InBattleScene(const Ref<PlaceFightData>& data) = 0;
    /// Forces skipping on (free) or off.
    virtual void InBattleScene(const Ref<PlaceFightData>& data, bool isJump) = 0;
    /// Only while a field and its sequencer exist: replays another record on the same field.
    virtual void FightInBattleScene(const Ref<PlaceFightData>& data) = 0;
    /// "stand" when the skill has no action timeline.
    virtual std::string GetSkillActionName(int skillID) = 0;

    // The idle show fights of the main screen and the dungeon screen, under `parent`.
    virtual Ref<BattleDxcHookAction> AddDxcHook(int id, const List<int>& heroTmpIDs, int monsterId, bool isBoss,
                                                Action<> loadSuc, Action<int> monsterDie, const Ref<Node>& parent) = 0;
    virtual Ref<BattleMainLineHookAction> AddMainLineHook(int stageID, const List<int>& heroTmpIDs, Action<> loadSuc,
                                                          const Ref<Node>& parent) = 0;

    // Test raids of the debug console. Their end opens the victory window with an empty drop.
    virtual Task<> InTestRaid(Ref<battle::BattleRaidData> data, bool noDie) = 0;
    virtual void InShowRaid(int id, bool noDie) = 0;

    // The result window: "BattleVictoryUI" for a victory, else "BattleDefeatUI". Nothing without a record.
    virtual void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData) = 0;
    virtual void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<drop::DropNetData>& dropData,
                                  const List<int>& rewardIDs) = 0;
    virtual void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardSet>& reward) = 0;
    virtual void ShowBattleOverUI(const Ref<PlaceFightData>& data, const Ref<RewardGroupSet>& reward) = 0;
    virtual void ShowBattleStaticsUI(const Ref<PlaceFightData>& data) = 0;

    virtual void SetRadaDaFaileUIBtnVisible(bool b) = 0;
    virtual void HideGMUI() = 0;
    virtual void HideGMUI_GreenBg() = 0;
    /// Shown inside the next victory window, which takes it.
    virtual void AddBattleVictoryWidget(const Ref<Node>& widget) = 0;

    // What the HUD, the result windows and the stage read.
    virtual Ref<PlaceFightData> placeFightData() const = 0;
    virtual bool isTest() const = 0;
    virtual int forceJumpFlage() const = 0;
    virtual bool backPlay() const = 0;
    virtual bool radaDaFaileUIBtnVisible() const = 0;
    /// Taken by the victory window: it clears the reference.
    virtual Ref<Node> TakeBattleVictoryWidget() = 0;
    virtual bool GetMainLineOver(int id) = 0;
    virtual int GetMainLineStageID(int id) = 0;
    virtual bool GetPrivilegeIsJump() = 0;
    /// The replay button of the result windows: the same record again from the start.
    virtual void BackPlay() = 0;
    virtual void DoUIEndEvent() = 0;
    virtual void ShowGMUIEvent() = 0;
};

} // namespace game::replay
