/*
 * Fills the first-pay window once, when it is created, with a glow, the hero, the gift and one of
 * two buttons. The money paid in all picks the button: a player who has paid nothing is sent to
 * the diamond shop, and one who has paid may claim the gift. The claim runs through the pay shop
 * logic, and a true answer closes the window before the logic is told that the claim is over.
 */
#include "economy/pay_shop/ui/FirstPayUI.h"

#include "economy/pay_shop/PayShopClientLogic.h"
#include "economy/pay_shop/Values.h"
#include "economy/reward/api/IRewardLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/windows/UIMgr.h"

namespace game::pay_shop {

constexpr const char* Glow = "Ui_ChuanShuoLiuGuang_Ty_01";
constexpr int GlowDepth = 131;
constexpr int DiamondShopSwitch = 2301;

void FirstPayUI::Describe(Class<FirstPayUI>& c) {
    c.Base<View>();
    c.Field<&FirstPayUI::RewardRoot>();
    c.Field<&FirstPayUI::PayBtn>();
    c.Field<&FirstPayUI::FetchRewardBtn>();
    c.Field<&FirstPayUI::liHuiRoot>();
    c.Field<&FirstPayUI::effectRoot>();
    c.Field<&FirstPayUI::heroName>();
    c.Method<&FirstPayUI::GoToPayShop>();
    c.Method<&FirstPayUI::FetchFirstPayReward>();
}

void FirstPayUI::CreateImp() {
    InitUI();
}

void FirstPayUI::InitUI() {
    // The glow is decoration: without its root or the effect, the rest of the window is still
    // filled.
    if (effectRoot)
        if (const Ref<UIEffect> glow = UIEffectMgr::singleton()->CreateEffect(Glow, effectRoot))
            glow->SetDepth(GlowDepth);
    const Values& values = Values::Get();
    const Ref<TableMgr> tables = TableMgr::singleton();
    // Without the hero's rows there is no name and no painting.
    if (const Ref<hero_ITEM> hero = tables->_Hero->GetItemByID(values.FirstPayHero)) {
        if (const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(values.FirstPayHero))
            SetText(heroName, texts->real_name);
        // The painting takes two steps: the hero row gives a model id, and that model's row gives
        // the painting's name.
        if (const Ref<model_ITEM> model = tables->_Model->GetItemByID(hero->model))
            UIItemWidgetCreator::CreateCardModel2DByName(liHuiRoot, resources(), model->paintingName);
    }
    if (RewardRoot) {
        const Ref<reward::IRewardLogic> rewards = GetPlayerLogic<reward::IRewardLogic>();
        rewards->CreateRewardGrids(rewards->GetRewardSet(List{values.FirstPayRewardID}), RewardRoot, true);
    }
    // Exactly one button shows: a total of 0 shows PayBtn, a total of 6 shows FetchRewardBtn.
    const bool paid = GetPlayerLogic<IPayShopClientLogic>()->SumPayCount() > Decimal(0);
    SetActive(PayBtn, !paid);
    SetActive(FetchRewardBtn, paid);
}

void FirstPayUI::GoToPayShop() {
    SystemSwitchMgr::singleton()->SwitchToSystem(DiamondShopSwitch);
    UIMgr::singleton()->Close(FirstPayName);
}

// The window stays open while the claim is awaited, and a false answer leaves it open with its
// button.
Task<> FirstPayUI::FetchFirstPayReward() {
    if (co_await GetPlayerLogic<IPayShopClientLogic>()->FetchFirstPay())
        FetchOver();
}

void FirstPayUI::FetchOver() {
    UIMgr::singleton()->Close(FirstPayName);
    GetPlayerLogic<IPayShopClientLogic>()->FetchFirstRewardOver();
}

} // namespace game::pay_shop
