#pragma once

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyTemplates.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/MainLineBattlePreviewLogic.h"
#include "modes/main_line/api/Tables.h"
#include "records/battle/Enums.h"
#include "records/main_line/MainLineData.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game {
class SceneBase;
}

namespace game::dispatch {
class IAppointMissionClientLogic;
}

namespace game::replay {
class IBattleClientLogic;
}

namespace game::main_line {

/// The stage on which the player sits and the time from which its boss may be challenged, as the server pushes
/// them; and the boss challenge, from the request through the replay back to the main scene and its dialogues.
class MainLineLogic final : public PlayerLogicPublicSingleton<MainLineLogic>, public IMainLineLogic {
public:
    // Pushes.
    void InitData(const Ref<InitPushData>& data);
    void NowMainData(int levelID, int leftSecond);
    void ResetLeveldata(const Ref<MainLineLevelData>& data);
    void UpdateFinalFetchExpSecond(int second);

    void EditMainLineTeam() override;
    int GetNextUnLockOnhookStage() const override;
    int GetNextUnLockOnhookStage(int onhookID) const override;
    void StartMainLineFight() override { StartFight(); }
    Ref<OnhhokLevelData> GetOnhookLevelData(int onhookID) const override;
    void HideMainlineUI() override { OnHideMainLineUIEvent.Raise(false); }
    void HideMainlineUI_GreenBG() override { OnHideMainLineUIEvent.Raise(true); }
    int OnHookStageID() const override { return currentLevelID; }
    bool isMainLineStageOver(int MainLineOnhookID) const override;

    int currentStageID() const override;
    int Last_OnHookStageID() const;
    int OhHookStageID_old() const { return oldOnhookID; }
    /// The boss may not be challenged yet.
    bool GetIsFight() const;
    /// The battle stage of that row, or -1; the battle's main-line stage resolver.
    int GetMainLineStageIDEvent(int onhookID) const;

    void StartFight() override;
    /// Sends the challenge, at most once in 10 seconds, and enters the replay of its answer.
    Task<> EnterFight();
    /// The template ids of the main-line team, slot by slot, 0 for an empty slot; none without the team.
    std::optional<List<int>> GetRandomHerosInCurrentTeam() const;
    void UpdateOnHookTeam(bool isForce) override;
    void StartGetGoldAndExp() override;
    void ShowMainlineUIEvent() override { OnShowMainlineUIEvent.Raise(); }
    void FightVictroyEnterMainline() override { OnFightVictroyEnterMainline.Raise(); }

    const Ref<RewardSet>& awardSet() const override { return _awardSet; }
    const Ref<onhook_ITEM>& onhook() const override { return _onhook; }
    int leftSecond() const override { return _leftSecond; }
    int leftSecondUpdateTime() const override { return _leftSecondUpdateTime; }
    bool isCurrentLevelVictory() const override { return _isCurrentLevelVictory; }
    bool IsHaveChangeSceneTalk() const override { return _isHaveChangeSceneTalk; }
    bool isAlreadyStart() const { return _isAlreadyStart; }
    const money::BuyMoneyNowData& buyMoneyData() const { return _buyMoneyData; }
    /// The pre-battle window's logic of the current challenge.
    const Ref<MainLineBattlePreviewLogic>& previewLogic() const { return logic; }
    Ref<dispatch::IAppointMissionClientLogic> appointMissionClientLogic() const override;

    Event<> OnFightVictroyEnterMainline;

    Ref<RewardSet> fightDrops;

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnStart() override;

    void OnMoneyChange(money::Currency changed);
    void CloseMainLineNextFrame();
    void UpdateTeam(team::TeamMapType teamID);
    void OpenPreview();
    void PreviewFight();
    void AddBattleOverHandlers();
    /// Leaves the main line for the fight, to come back through the round trip; false, and logged, without a fight.
    bool PlayFight(const Ref<replay::IBattleClientLogic>& battle, const Ref<battle::PlaceFightData>& fight);
    void FightOver();
    void ChangeScene();
    void HandleTalk();

    Ref<RewardSet> _awardSet = New<RewardSet>();
    int currentLevelID = 0;
    int oldOnhookID = 1;
    int _leftSecond = 0;
    int _leftSecondUpdateTime = 0;
    bool _isCurrentLevelVictory = false;
    Ref<battle::PlaceFightData> currentFightData;
    Ref<onhook_ITEM> _onhook;
    bool _isAlreadyStart = false;
    money::BuyMoneyNowData _buyMoneyData;
    bool _isHaveChangeSceneTalk = false;
    bool FightCD = false;
    Ref<MainLineBattlePreviewLogic> logic;
    Weak<dispatch::IAppointMissionClientLogic> _appointMissionClientLogic;
};

} // namespace game::main_line
