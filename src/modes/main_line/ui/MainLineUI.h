#pragma once

#include "base/Dict.h"
#include "engine/scene/Routine.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

// clang-format off
namespace game { class IProgress; }
namespace game::map { class IMapUI; }
namespace game::money { class ITopMoneyTitle; }
namespace game::profile { class IPlayerUserLogic; }
namespace game::replay { struct BattleMainLineHookAction; }
// clang-format on

namespace game::main_line {

class BootyUI;
class DataViewUI;
class EarnningsUI;
class OnHookUI;
enum class MainLineEnum;

/// Keeps the sub-mode of its data, which the screen enters at creation.
class MainLineWindow final : public Window {
public:
    Task<> PrepareData() override;

    MainLineEnum mainLineEnum{};
};

/// The idle main line: the map with the player's marker on the current stage, the team's show fight, the reward
/// field, the boss button and the stage panel. It keeps nothing of the main line itself: the stage, the boss time, the
/// icons left over and the victory bookkeeping live in the logic, and each opening rebuilds what it shows from there.
/// The actions of its buttons are in MainLineUIActions.cpp.
class MainLineUI final : public View {
public:
    static void Describe(Class<MainLineUI>& c);

    // Walking
    /// Puts the marker on the place of that map row, or walks it there with input blocked.
    void GoToPoint(int mapnodeid, Action<> moveOver, float speed, bool isInit, const std::string& nextPlace);
    void PlayerArrive(float speed);
    void CheckHookAction();

    /// One drop of the idle fight: a gold and an experience icon fly in.
    void ShowReward(int id);
    /// Hold and release the running counters while rewards fly.
    void CloseGetRewardEventLister();
    void OpenGetRewardEventLister();
    /// After a fast battle.
    void SuZhan() { OnLevelUp(0, 0); }

    void UpdateStageMsg();
    void SetMapNodePoints();
    void SetLevelUpTime();
    void OnhookNextLevel();
    void ChallengeVictroyTalkOver();

    // The buttons
    void StartBattle();
    void SetTeam();
    void ShowHeroUI();
    void GetAwardTest();
    void OpenBooty();
    void GetBooty();
    void ShowEarnings();
    void CloseEarningsShow();
    void ShowFastBattleTip();
    void HideFastBattleTip();
    void EnterShiKongLieXi();
    void EnterDiXiaCheng();
    void EnterAppointMission();
    void EnterExplore();
    void EnterOracle();
    void ReturnMain();
    void ShowGMMainlineUI();
    void HideGMMainLineUI(bool isGreenBg);

    void ShowFastBattleBubble();
    bool IsEarningsShow() const;
    bool CloseEarningsShowFunc();

    Ref<OnHookUI> onhookUI;
    Ref<BootyUI> bootyUI;
    Ref<EarnningsUI> earningsUI;
    Ref<DataViewUI> dataView;
    Ref<Node> mapWindow;
    Ref<Node> touchBlock;
    Ref<Label> CurrentId;
    Ref<Label> CurrentLevel;
    Ref<Label> GoldEarnningsRateTxt;
    Ref<Label> GoldEarnningsRateAddition_Txt;
    Ref<Label> ExpEarnningsRateTxt;
    Ref<Label> ExpEarnningsRateAddition_Txt;
    Ref<Node> TopMoneyRoot;
    Ref<Node> fightRoot;
    Ref<Node> expRoot;
    Ref<Label> lvTxt;
    Ref<Node> WeiPaiEff;
    Ref<Node> RewardBtn;
    Ref<Node> FastBattleTip;
    Ref<Node> NextLevelNeedTimeObj;
    Ref<Label> NextLevelNeedTimeTxt;
    Ref<Node> MaxLevelOverObj;
    List<Ref<Node>> GMCloseUIs;
    Ref<Node> GMShowUIClick;
    Ref<Node> GreenBg;
    Ref<Node> FinishStageRewardRoot;
    /// Opaque, under the see-through page, until the window's camera draws the idle fight's field.
    Ref<Node> cover;

    /// The player's experience bar.
    Ref<IProgress> expSlider;
    Ref<money::ITopMoneyTitle> moneyTitle;
    Ref<map::IMapUI> mapUI;
    Ref<replay::BattleMainLineHookAction> hookAction;
    /// The experience still needed for the next level; 0 before it is known and at the level cap.
    int leftExp = 0;
    bool isMove = false;

private:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override {}
    void OnStart() override;
    void DestroyImp() override;
    bool OnBack() override;

    void CreateTopBar();
    void CreateMap();
    void InitUI();
    Routine CollectNextFrame();
    std::string NextPlaceOf(int onhookID) const;
    void ShowRates();
    void ShowStageRewards();
    void RecomputeLeftExp();
    void OnEnterNewOnhook(int) { OnLevelUp(0, 0); }
    void OnLevelUp(int, int);
    void UpdateLevel(int curLevel, int);
    void CloseTeamEdit();
    void UpdateOnhookTeam(const List<int>& ids);
    void ForceUpdateOnhookm(const List<int>& ids);
    Routine LoadOver();
    /// Widens the window camera's layers once it has one, so that it draws the idle fight's models too.
    Routine InitCamera();
    /// Shows the cover while the window's camera does not draw the idle fight's field yet.
    void CoverUntilTheFieldIsDrawn();
    void OnCamera(bool active);
    Routine PerSecond();
    void RefreshWeiPaiEffShow();
    void OnSystemOpenEvent(int id);
    void TearDownIdleFight();
    void EnterAndClose(std::string windowName);
    Task<> OpenThenClose(std::string windowName);

    Ref<profile::IPlayerUserLogic> playerLogic;
    Action<> moveToPoint;
    Dict<Ref<Node>, bool> GMUIDatasDic;
    List<int> nowList{0, 0, 0, 0, 0, 0, 0, 0, 0};
    bool isFirst = true;
    bool _initCamera = false;
};

} // namespace game::main_line
