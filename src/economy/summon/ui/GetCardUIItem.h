#pragma once

// One banner's page of the summon window. Three stages, each a root: the front (`m_step1`: description, costs, the
// enter and draw buttons, timers), the orb (`m_step2`: the summon effect and its animations) and, for a Normal
// banner, the five fragment positions on a turning ellipse (`m_step3`); over them the reward view (`m_rewardObj`:
// the strip of drawn cards and the hero message).
//
// The panel never changes the banner: it sends the two requests and shows what the server pushes back, which the
// window hands it (SetData, UpdateChipMsg). GetCardUIItem.cpp holds creation, the data and the requests,
// GetCardUIItemReveal.cpp the orb, the reveal and the closing of results, GetCardUIItemChips.cpp the positions,
// costs and timers.

#include "economy/summon/Tables.h"
#include "engine/scene/Routine.h"
#include "ui/widgets/layout/EllipseCarousel.h"
#include "ui/windows/View.h"

namespace game {
class ClientStringByID;
class MoveEventNode;
class RawImage;
class RoutineHandle;
class Tween;
class UIEffect;
class UINodeFadeTween;
} // namespace game

namespace game::money {
class IMoneyLogic;
class MoneyIconUI;
class SC_Money_Item;
} // namespace game::money

namespace game::hero {
class IHeroLogic;
}

namespace game::summon {

class Banner;
class GetCardChooseItems;
class GetCardUI;
class ChipData;
class GetCardTenActivity;

class GetCardUIItem final : public UIItemWidget {
public:
    static void Describe(Class<GetCardUIItem>& c);
    using MoveNodeData = EllipseCarousel::MoveNodeData;

    // Called by the window.
    void SetPageIndex(int v) { page = v; }
    void SetData(const Ref<Banner>& data, const Ref<GetCardUI>& ui, bool isInit);
    bool GetIsReward() const;
    void UpdateChipMsg(int showpos);
    void UpdateGMRoots();
    bool CheckClose();
    /// Nothing to start.
    void DoStartTween() {}
    Ref<GetCardUI> getCardUI();

    // Bound in the template.
    void InStep2();
    Task<> BuyClickGetClip(int pos);
    Task<> AgainBuyClickGetClip(int pos);
    void Step2OnClick(const Ref<Node>& clicked);
    void OneSKip();
    void Skip();
    Task<> GiveUp();
    void RewardBack();
    void ShowGetCardMsgPos(int pos);
    void ShowChooseItems();
    void OpenRuleUI();
    void ShowActivityLun();
    void OnStep2Click() { Step2OnClick(m_step2); }

    // Also for the choose-ten screen.
    void InStep1();
    void HideChooseItems() { SetActive(m_chooseParent, false); }
    Routine ShowIdleBack();
    Task<> PlayEnd(int pos);
    void ShowChooseTenLeave();

    void GetClip(int pos);
    void InStep3();
    void ShowStep3();
    /// Hides the reward and the first two steps, and goes on to the third.
    void GoToStep3();

    // 30.109
    void ShowChipUIStatus(const Ref<ChipData>& chip, int showpos);
    void ShowRandomHeroImg(int pos, bool isEffect);
    void SyncMoneyItemData(const Ref<Object>&);
    void OnMoneyChanged(const Ref<money::SC_Money_Item>&) { SyncMoneyItemData(nullptr); }
    void ShowOpenConditionText();
    void SetPeriodInfo();
    void UpdatePeriod(float seconds);
    void UpdatePos(float seconds);

    // The template's references.
    Ref<Node> m_step1;
    Ref<Node> m_step2;
    Ref<Node> m_step3;
    Ref<Label> foreverOpenTxt;
    Ref<Label> timeLimitTxt;
    Ref<Label> m_des;
    Ref<money::MoneyIconUI> m_step2MoneyIcon;
    Ref<Label> m_step2MoneyNum;
    Ref<Label> m_step2ClickTipText;
    Ref<Node> m_step3Money;
    Ref<Label> m_step3MoneyNum;
    Ref<Label> m_step3MoneyNoNum;
    List<Ref<Node>> m_chipRoots;
    List<Ref<Node>> m_chipSmallParents;
    List<Ref<Node>> m_chipBigParents;
    List<Ref<Node>> m_chipSuipianParents;
    List<Ref<Image>> m_chipHeroFromImgs;
    List<Ref<Image>> m_chipHeroFromNameImgs;
    List<Ref<Image>> m_chipHeroFromBgImgs;
    List<std::string> m_chipHeroFromNames;
    List<Ref<RawImage>> m_chipHeroImgs;
    List<Ref<RawImage>> m_chipHeroBigImgs;
    List<Ref<Label>> m_chipHeroBigTxts;
    List<Ref<Node>> m_suipianItemParents;
    Ref<Node> m_rewardObj;
    Ref<Node> m_rewardParent;
    Ref<Node> m_heroParent;
    Ref<Image> m_rewardHeroBg;
    Ref<Node> m_step2bgParent;
    Ref<Node> m_step2OtherParent;
    Ref<Node> m_giveUpBtn;
    Ref<Node> m_overBtn;
    Ref<MoveEventNode> m_moveEvent;
    Ref<Label> m_tenBtnText;
    Ref<Node> m_oneRoot;
    Ref<Label> m_oneMoneyNum;
    Ref<money::MoneyIconUI> m_oneMoneyIcon;
    Ref<Node> m_inGetCardBtn;
    Ref<Node> m_inGetCardRedP;
    Ref<Label> m_resetTimeText1;
    Ref<Label> m_resetTimeText2;
    Ref<Node> m_oneSkipObj;
    Ref<Node> m_chooseParent;
    Ref<Node> m_chooseBtn;
    Ref<Label> m_chooseTextGroup;
    Ref<ClientStringByID> m_chooseLeftString;
    Ref<Node> m_effectParent;
    Ref<Node> m_step2DownRoot;
    Ref<Node> m_activityLunObj;
    Ref<Label> m_activityLunName;
    Ref<Label> m_textYouhui;
    Ref<Node> m_textYouhuiObj;
    Ref<Label> m_ssrUpText;
    Ref<Node> step1TemplateRoot;
    List<Ref<Node>> GMRoots;
    Ref<UIEffect> m_effectNode;
    Ref<Node> m_tenAgainObj;
    Ref<UINodeFadeTween> m_tenAgainTween;
    Ref<Node> m_againGetTenObj;
    Ref<Node> m_againGetOneObj;
    Ref<Label> m_again_oneMoneyNum;
    Ref<money::MoneyIconUI> m_again_oneMoneyIcon;
    Ref<Label> m_again_tenMoneyNum;
    Ref<money::MoneyIconUI> m_again_tenMoneyIcon;
    Ref<Label> m_again_textYouhui;
    Ref<Node> m_again_textYouhuiObj;
    Ref<UINodeFadeTween> m_chooseTenLeaveTween;

    // Tuning, in seconds unless said.
    float m_qiuTime = 2;
    float m_randomTime = 5;
    float m_xWidth = 300;
    float m_yHeight = 100;
    Vector2 m_centerPos{0, 0};
    float m_addAngle = 1;
    float m_dragScale = 0.033f;
    float m_showRewardTime = 1;
    float m_showIdleTime = 1;
    float m_oneSkipTime = 2;
    Vector2 m_rangeW{100, 143};
    Vector2 m_rangeY{100, -128};
    float m_backMaxTime = 4;

    // State.
    Ref<Banner> getCardDataItem;
    Ref<getCard_ITEM> getCardItem;
    Ref<getCard_s_ITEM> getCardsItem;
    Ref<hero::IHeroLogic> heroLogic;
    EllipseCarousel m_moveDatas;
    bool inSuipian = false;
    bool clickQiu = false;
    List<float> randomHeroTimes;
    Dict<int, List<int>> allRandomHeroIDs;
    float updateTickoff = 0;
    Ref<GetCardTenActivity> getCardTenActivity;
    float nowShowIdleTime = 0;
    bool mouseMoveing = false;
    Vector3 moveOffsetPos;
    Ref<money::IMoneyLogic> moneyLogic;
    Ref<Image> viewImg;
    int page = 0;
    bool showTenEffect = true;
    int showClipHerosPos = 0;
    Ref<Node> heroCard;
    bool getClip = false;
    int getClipPos = 0;
    Ref<Tween> step3tween;
    int lastSecond = -1;
    Ref<GetCardChooseItems> m_getCardChooseItems;
    bool fixEffectDepth = false;
    /// The draw in [0, max) that picks the other top-rarity animation; tests replace it.
    RandomSource random = SharedRandom();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    friend class GetCardChooseItems;

    void InitChooseItems();
    Routine ShowChooseAddCards();
    Routine ShowTenEffect(List<Ref<ChipData>> list);
    Routine ShowClipHeros(int pos);
    Routine ShowClipRewards(int pos);
    void ShowChipReward(const Ref<ChipData>& card);
    void ShowGetCardMsg(const Ref<ChipData>& card, bool effect);
    void DestoryHeroCard();
    void JumpIdleStand();
    Routine ChangeEffectCamera();
    Routine ReleaseClipLock();
    void StopReveal();
    void RefillRandomTimes();
    void UpdateStage(float seconds);
    void UpdateChips(float seconds);
    void UpdateReset();
    bool IsKind(GetType kind) const;
    const List<Ref<ChipData>>& Cards() const;
    void ShowIcon(const Ref<money::MoneyIconUI>& icon, int currency, int& shown);

    Weak<GetCardUI> ui;
    int tenCurrency = 3; // what m_step2MoneyIcon and m_oneMoneyIcon show
    int oneCurrency = 3;
};

} // namespace game::summon
