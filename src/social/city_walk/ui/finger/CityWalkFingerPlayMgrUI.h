#pragma once

// The finger game with a hero: rounds of rock, paper and scissors until one side has no hearts left. The server
// decides each round; the window shows the hands, takes the hearts when the player goes on, offers the tool that
// bans one pose for a round, and hands the match's gains to the event player at the end.

#include "base/Callback.h"
#include "engine/scene/Routine.h"
#include "records/city_walk/Enums.h"
#include "records/city_walk/Results.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"
#include "ui/windows/WindowData.h"

namespace game::money {
class MoneyIconUI;
class SC_Money_Item;
} // namespace game::money

namespace game::city_walk {

class CityWalkActionMainUI;
class RunningFingerEvent;
class XinWuItemUI;

class CityWalkFingerPlayUIData final : public WindowData {
public:
    static void Describe(Class<CityWalkFingerPlayUIData>& c);

    int heroID = 0;
    Weak<CityWalkActionMainUI> actionMain;
    Weak<Node> actionRoot;
};

/// The two hands: a shuffle of poses, then the poses of the round.
class CityWalkFingerPlayPoseActionUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkFingerPlayPoseActionUI>& c);
    static constexpr float ShuffleStep = 0.1f;
    static constexpr float ShuffleTime = 2.5f;

    void PlayCaiQuanAni(FingerPlayPose heroPos, FingerPlayPose playerPos, Action<> func);
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }

    Ref<Node> HeroRock, HeroSciccors, HeroPaper;
    Ref<Node> PlayerRock, PlayerSciccors, PlayerPaper;
    Event<> PlayOver{this};

private:
    void OnCreate() override;
    Routine Shuffle(FingerPlayPose heroPos, FingerPlayPose playerPos);
    static void ShowOnly(const List<Ref<Node>>& poses, int index);

    List<Ref<Node>> heroPoseList;
    List<Ref<Node>> playerPoseList;
    int index_Hero = 0;
    int index_Player = 0;
};

/// The hero's think bubble: the poses it may still play once a pose is banned.
class CityWalkHeroThinkUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkHeroThinkUI>& c);

    void Show(FingerPlayPose lockPose);
    void Hide();
    void ShowAllPose();
    void HideAllPose();

    Ref<Node> qiPao;
    List<Ref<Node>> RockLock;
    float effectTime = 0.5f;

private:
    Routine ShowLater(FingerPlayPose lockPose);
};

class CityWalkFingerPlayMgrUI final : public View {
public:
    static void Describe(Class<CityWalkFingerPlayMgrUI>& c);

    void StartCaiQuan_Rock() { StartCaiQuan(FingerPlayPose::Rock); }
    void StartCaiQuan_Scissors() { StartCaiQuan(FingerPlayPose::scissors); }
    void StartCaiQuan_Paper() { StartCaiQuan(FingerPlayPose::Paper); }
    void UseBanOnePoseTool();
    void RenShu();
    void Click();
    void OnUIClose() { Close(); }
    /// The back key leaves the game open, and so asks whether to quit.
    bool OnBack() override { return false; }

    int State() const { return state; }

    Ref<Node> PlayerPoseRoot;
    Ref<Node> FingerPlayToolObj;
    Ref<Label> banOnePoseToolTxt;
    Ref<money::MoneyIconUI> moneyICon;
    List<Ref<Node>> PlayerHearts;
    List<Ref<Node>> HeroHearts;
    List<Ref<Node>> playerHeartDi;
    List<Ref<Node>> HeroHeartDi;
    Ref<Node> playerXinEffect;
    Ref<Node> heroXinEffect;
    Ref<Node> playResultRoot;
    Ref<Node> vicObj;
    Ref<Node> pinObj;
    Ref<Node> defeatObj;
    Ref<Node> LianXuVicRoot;
    Ref<Image> LianXuVicTxt;
    List<Ref<Node>> CaiQuanAniHideObjs;
    Ref<Node> Mask;
    Ref<Node> RenShuBtn;
    Ref<Node> ResultWinObj;
    Ref<Node> ResultLoseObj;
    Ref<Label> ResultWinScoreTxt;
    Ref<Label> ResultLoseScoreTxt;
    Ref<Node> gridRoot;
    Ref<Node> TouMingItemGridRoot;
    Ref<Node> FingerGuideMinusHeartRoot;
    Ref<CityWalkHeroThinkUI> heroThinkMgr;
    Ref<CityWalkFingerPlayPoseActionUI> FingerPlayAction;
    float aniWaitTime = 0.3f;

private:
    struct HeartCaluateData {
        bool isPlayer = false;
        int count = 0;
    };

    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnStart() override;

    Ref<RunningFingerEvent> Running() const;
    void RefreshToolCost();
    void OnMoneyChange(const Ref<money::SC_Money_Item>& item);
    void StartCaiQuan(FingerPlayPose pose);
    Task<> PlayRound(FingerPlayPose pose);
    void FingerActionOver();
    void PrepareNextFingerPlay();
    Task<> UseToolAsync();
    Routine MinusHeart(bool isPlayer, int count);
    void RestartHands();
    void SetXinWus();
    bool PlayTalk(int talkID, Action<> onEnd);
    void Over(bool isRenShu);
    Task<> OverAsync(bool isRenShu);
    void HandleOver();
    /// The end panel, and the match's gains handed to the event player.
    void ShowOverRewards(const Ref<CityWalkActionMainUI>& main);

    Ref<CityWalkFingerPlayUIData> data;
    int state = 0;
    int heroID = 0;
    Ref<FingerPlayResultData> playResultresult;
    int myScore = 0;
    int heroScore = 0;
    bool IsVictroy = false;
    bool isOver = false;
    std::optional<HeartCaluateData> heartCalateData;
    List<Ref<XinWuItemUI>> XinWuList;
};

} // namespace game::city_walk
