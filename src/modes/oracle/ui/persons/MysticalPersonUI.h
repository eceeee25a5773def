#pragma once

// The window of a mystical person met on the board: the dialogue's backdrop, and what the dialogue cannot show itself:
// the diviner's progress bar and foretelling, the merchant's goods, the item the cacodemon takes, and the shop.

#include "base/Callback.h"
#include "engine/scene/Routine.h"
#include "modes/oracle/ui/persons/MysticalPersonBase.h"
#include "ui/windows/View.h"

namespace game {
class UINodeSliderTextTween;
class UINodeMoveToTween;
class UINodeFadeTween;
} // namespace game

namespace game::oracle {

class MysticalPersonUI final : public View {
public:
    static constexpr const char* UINAME = "MysticalPersonUI";
    static constexpr const char* ShopItemPath = "UI/Oracle/MysticalPersonShopSkillItem";

    static void Describe(Class<MysticalPersonUI>& c);

    void Show() override;

    void MysticalPersonInteractResult(const oracle::MysticalPersonInteractResult& result);
    void ShowInteracting(const std::string& interactName, Action<int> fullCallBack);
    void ShowMerchantReward(const oracle::MysticalPersonInteractResult& result);
    void ShowDivinerReward(const oracle::MysticalPersonInteractResult& result);
    void CloseDivReward();
    void ShowCacodemonInteractResult(const oracle::MysticalPersonInteractResult& result);
    Task<> InitMysticalPersonShopUI();
    void RefreshShopMoneyCount();
    /// The farewell talk, then the person leaves.
    void ShowFareWellTalkAndLeave();

    Ref<Node> bg;
    Ref<UINodeSliderTextTween> InteractingSlider;
    Ref<Label> InteractingName;
    Ref<Node> MerchantReward;
    Ref<Node> MerchantBigReward;
    Ref<Image> MerchantBigRewardItemIcon;
    Ref<Label> MerchantBigRewardItemName;
    Ref<Node> MerchantSmallReward;
    Ref<UINodeMoveToTween> MerchantSmallRewardMoveTween;
    Ref<UINodeFadeTween> MerchantSmallRewardFadeTween;
    Ref<Node> DivinerReward;
    Ref<Node> MonsterReward;
    Ref<Node> BoxReward;
    Ref<Node> CacodemonObj;
    Ref<Image> CacodemonSkillItemIcon;
    Ref<UINodeMoveToTween> CacodemonMoveTween;
    Ref<UINodeFadeTween> CacodemonFadeTween;
    Ref<Node> shopObj;
    Ref<Label> shopMoneyTxt;
    Ref<Image> shopMoneyIcon;
    Ref<Node> shopItemRoot;
    Ref<OracleMapGrid> oracleMapGrid;
    OracleEnum::MysticalPersonType mysticalPersonType = OracleEnum::MysticalPersonType::None;
    Ref<MysticalPersonBase> mysticalPerson;

private:
    void CreateImp() override;

    /// The price of the next trade and the player's diamonds.
    MysticalOptionArgs MerchantArgs(bool shortened) const;
    Routine MerchantAgain();
    Routine DivinerSequence(OracleEnum::eOracleGridType type);
    Routine DivinerAgain();
    Routine CacodemonSequence();
    bool CanDivineAgain() const;

    bool listening = false;
};

/// One item of the shop.
class MysticalPersonShopSkillItem final : public UIItemWidget {
public:
    static void Describe(Class<MysticalPersonShopSkillItem>& c);

    void Init(int pos, int skillID, Action<> refreshShopMoneyCountEvent);
    Task<> OnClickBuyBtn();

    Ref<Label> ItemName;
    Ref<Label> ItemDesc;
    Ref<Label> FuncMsg;
    Ref<Image> ItemIcon;
    Ref<Node> BuyBtn;
    Ref<Node> HasBuyObj;
    Ref<Label> ItemPrice;
    int pos = 0;
    int skillID = 0;
    Action<> refreshShopMoneyCountEvent;

private:
    bool buying = false;
};

} // namespace game::oracle
