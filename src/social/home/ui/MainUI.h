#pragma once

#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/View.h"

// clang-format off
namespace game { class ICardModel; class IEventHandle; }
namespace game::activity { class EjectGiftData; }
namespace game::money { class SC_Money_Item; class TopMoneyItemUI; }
namespace game::profile { class IPlayerUserUI; }
// clang-format on

namespace game::home {

/// The hub, which lies under every other window: who the player is, what they own, and the way into each feature.
///
/// No entry checks whether its feature is unlocked; the lock widgets in the template do. A step that needs a logic
/// which the player lacks is skipped.
class MainUI final : public View {
public:
    static void Describe(Class<MainUI>& c);

    void LoseTopView() override;

    // The panel of further entries
    void OpenMore() { SetActive(moreRoot, true); }
    void CloseMore() { SetActive(moreRoot, false); }
    void InitUI() { CloseMore(); }
    /// Shows the backpack's entry alone, as the target of rewards that fly.
    void OpenBackPack();
    void CloseBackPack();

    // The entries, for the template's buttons
    /// Closes the panel first.
    void OpenUI(const std::string& uiName);
    void EnterFam();
    void EditTeam();
    void EnterPlotPlayBack();
    void EnterAdvanture();
    void EnterRadaDa();
    void EnterMainUI_ShiLian();
    void EntertArena();
    void EnterGetCard();
    void EnterHeroCenter();
    void EnterGridMain();
    void EnterKeepsake();
    void Divine();
    void EnterWalkMain();
    void EnterUnion();
    void Friends();
    void Mail();
    void OnClickChat();
    void ClickNotice();
    void OnClickMission();
    void SignIn();
    void LevelReward();
    void OnClickShop();
    void BugDemondBtn();
    /// In MainUIOffers.cpp.
    void OpenFirstPayUI();
    void OpenPrivilegeTip();
    void OpenSevenDiscount();
    void OpenGrowFund();
    void ClickEject();
    void OpenGongLueUrl();
    void ClickFanUrlBtn();

    // The display model, in MainUIModel.cpp
    void ClickPlayerModel(const Ref<ICardModel>& tm);
    Task<> ShowTalk(Ref<ICardModel> tm);
    void OnClickSwitch();
    void OnSelectEmotionE(LihuiAnim_Enum emotion);
    void OnSelectEmotion(const std::string&) {}
    void TalkOver() {}

    // Retired entries, which a downloaded template may still bind
    void EntertBattleScene() {}
    void PublicNotice() {}
    void System() {}
    void EnterDiXiaCheng() {}
    void AddDemond() {}
    void Recharge() {}
    void Ranking() {}
    void UpdateMoney() {}
    void OnClickIcon() {}

private:
    static void DescribeEntries(Class<MainUI>& c);

    void OnCreate() override;
    /// The hub is made the same way whether it is opened at once (from the scene) or awaited (from the tower's or
    /// the missions' way back), or it would lose its figure, its rank and the offers that its features set.
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEvent(const std::string& sevent, const Value& obj) override;
    void DestroyImp() override;
    void OnDestroy() override;

    void ShowModel(const Ref<ICardModel>& model);
    void ShowPlayer();
    void ShowMoney();
    void ChangeGoldCount(const Ref<money::SC_Money_Item>& item);
    void ShowMail();
    void MailCountChange(int count);
    void ShowBubbles();
    void ShowTrialFieldBubble();
    void OnSystemOpenEvent(int id);
    void ShowFirstPay();
    void FetchFirstPayReward() { SetActive(FirstPayBtn, false); }
    void ShowSevenDiscount();
    void RefreshGrowFunTiShi();
    void RunTime(const Ref<IEventHandle>&) { RefreshGrowFunTiShi(); }
    void RefreshDaoJiShi();
    void EjectGiftOpen(const Ref<activity::EjectGiftData>& data);
    void RefreshEjectTime(Guid guid, int left);
    void SetFanBtn();
    void HideModelButtons();
    static int WaitSecond();

    Ref<Node> notReadMailRoot;
    Ref<Label> notReadMailCount;
    Ref<Node> transInfoRoot;
    Ref<Node> playerRoot;
    Ref<Node> moreRoot;
    Ref<money::TopMoneyItemUI> goldItem;
    Ref<money::TopMoneyItemUI> zuanShiItem;
    Ref<Node> backPackBtn;
    Ref<Node> playerRiskRoot;
    Ref<Node> FirstPayBtn;
    Ref<Node> privilegeRoot;
    Ref<Node> MaskImg;
    Ref<Node> SevenDateDiscountObj;
    Ref<Node> GrowFundLeftDayObj;
    Ref<Label> LeftGrowFunDayTxt;
    Ref<Node> EjectBtn;
    Ref<Label> EjectTime;
    Ref<Node> fanUrlBtn;
    Ref<Node> btnSwitchModel;
    Ref<Node> emotionObj;

    Ref<IEventHandle> growFundHandle;
    Ref<IEventHandle> timeHandle;
    /// The run second (TimeMgr::runSecond) at which the switch and emotion buttons hide; 0 while they are hidden.
    int modleSwitchEnd = 0;
    int modelDisappear = 2;

    Weak<profile::IPlayerUserUI> playerUserUI;
    Weak<ICardModel> playerModel;
};

} // namespace game::home
