#pragma once

#include "battle/team/api/BattlePreviewLogic.h"
#include "ui/windows/View.h"

namespace game {
class AButton;
class Label;
class Slider;
} // namespace game

namespace game::stage {
class RoleSimple;
}

namespace game::guild {

class UnionBattleSceneUI;
class UnionPersonBattleData;
class UnionPersonBattleUIData;

/// The guild bosses: one model per boss type at the player's level for it, a tap on which opens the pre-battle
/// window; the bar of the day's total damage with its reward level; the current level's rewards; and the guild's star
/// of the day. Opened after a fight, it shows the fought boss as it was, then as it is, and runs the bar from the
/// total before the fight.
class UnionPersonBattleBossUI final : public View {
public:
    static void Describe(Class<UnionPersonBattleBossUI>& c);

    void ClickModel(int type);
    /// What the pre-battle window of the last boss tapped fights with.
    Ref<team::BattlePreviewLogic> previewLogic;
    void EditTeam();
    void ShowTodayStar();
    void ShowRanking();
    void UnionTeamBattle();
    void ShowNowLevelReward();
    void HideNowLevelReward();
    List<Ref<Node>> CreateRegularRoot();
    static std::string CreateTimeStr(int value);

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void LoadScene();
    void LoadMonsters();
    Task<> RefreshTodayStar();
    void RefreshSlider();
    Task<> SetDamageSlider(double damage, bool isjump);
    Task<> ChangeMonster(int type, int modelID, Action<> over);
    Task<> ListenToClicks(int type, Task<Ref<stage::RoleSimple>> load);

    Ref<Node> topMoneyRoot;
    Ref<Node> sceneRoot;
    Ref<UnionBattleSceneUI> scenUI;
    Ref<Node> TodayStarRoot;
    Ref<Node> NoTodayStarObj;
    Ref<Node> todayStarHeadRoot;
    Ref<Label> todayStarName;
    Ref<Label> DamageTxt;
    Ref<Node> XiangQIng;
    Ref<Label> SumDamageTxt;
    Ref<Slider> SumDamageSlider;
    Ref<Label> levelProcess;
    Ref<Node> mask;
    Ref<Node> NowLevelRewardObj;
    Ref<Node> NowLevelRewardRoot;
    Ref<AButton> unionTeamBtn;
    Ref<AButton> unionRankingBtn;
    float sliderSpeed = 1.5f;

    Ref<UnionPersonBattleUIData> uiData;
    Ref<UnionPersonBattleData> bossData;
    int nowShowLevel = -1;
    Dict<int, Ref<Node>> TypeModelRootDic;
    Dict<int, Task<Ref<stage::RoleSimple>>> TypeModelDic;
};

} // namespace game::guild
