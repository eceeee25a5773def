#include "economy/summon/ui/GetCardRounds.h"

#include "base/Numeric.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "engine/scene/Routine.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "ui/widgets/text/TextImage.h"

namespace game::summon {

namespace {
constexpr int RoundName = 3641, PriceBefore = 3643, PriceNow = 3644;
}

void GetCardActivityUI::Describe(Class<GetCardActivityUI>& c) {
    c.Base<View>();
    c.Field<&GetCardActivityUI::m_itemRoot>();
}

void GetCardActivityUI::CreateImp(const Value& val) {
    const Ref<Banner> banner = val.Get<Ref<Banner>>();
    const Ref<getCard_ITEM> row = banner ? banner->tmp() : nullptr;
    if (!banner || !banner->activity() || !m_itemRoot)
        return;
    for (const Ref<GetCardTenRoundUnit>& unit : banner->activity()->roundUnitList)
        if (unit)
            AddWidget<GetCardActivityItem>("UI/GetCard/GetCardActivityItem", m_itemRoot)
                ->SetData(row ? row->moneyValue : 0, unit);
}

void GetCardActivityItem::Describe(Class<GetCardActivityItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GetCardActivityItem::m_textLun>();
    c.Field<&GetCardActivityItem::m_textStart>();
    c.Field<&GetCardActivityItem::m_textNow>();
    c.Field<&GetCardActivityItem::m_itemRoot>();
    c.Field<&GetCardActivityItem::m_itemName>();
    c.Field<&GetCardActivityItem::m_textYouhui>();
    c.Field<&GetCardActivityItem::m_textYouhuiObj>();
    c.Field<&GetCardActivityItem::m_itemContainer>();
    c.Field<&GetCardActivityItem::m_heroSize>();
}

void GetCardActivityItem::SetData(int cost, const Ref<GetCardTenRoundUnit>& unit) {
    if (!unit)
        return;
    SetText(m_textLun, ClientText(RoundName, unit->roundIndex));
    double scale = 1;
    if (unit->cutOff >= 0) {
        SetText(m_textYouhui, unit->cutOff);
        SetActive(m_textYouhuiObj, true);
        scale = unit->cutOff / 100.0;
    }
    startCost = cost;
    nowCost = static_cast<int>(RoundToEven(scale * cost));
    if (scale == 1) {
        SetActive(m_textStart, false);
        SetActive(m_textYouhuiObj, false);
    }
    std::string count;
    Ref<RewardSet> rewards;
    if (reward::RewardPublicPlugin::GetRewardsByID(unit->rewardID, rewards) && rewards && m_itemRoot) {
        const Ref<reward::IRewardLogic> display = GetPlayerLogic<reward::IRewardLogic>();
        for (const Ref<ICountableGrid>& grid : display->CreateRewardGrids(rewards, m_itemRoot, false)) {
            if (!grid)
                continue;
            if (As<hero_widgets::IHeroHeadCard>(grid))
                grid->SetWH({m_heroSize, m_heroSize});
            else
                grid->SetWH(m_itemRoot->size());
            grid->OnlyShowIcon();
        }
        if (rewards->Count() > 0)
            count = "x" + std::to_string((*rewards)[0].count);
    }
    SetText(m_itemName, count);
    SetActive(m_itemContainer, !count.empty());
}

void GetCardActivityItem::OnStart() {
    ShowCosts();
    StartRoutine(ShowCostsAfterFrame());
}

void GetCardActivityItem::ShowCosts() {
    if (m_textStart)
        m_textStart->UpdateContent(ClientText(PriceBefore, startCost));
    if (m_textNow)
        m_textNow->UpdateContent(ClientText(PriceNow, nowCost));
}

Routine GetCardActivityItem::ShowCostsAfterFrame() {
    co_await NextFrame();
    co_await EndOfFrame();
    ShowCosts();
}

} // namespace game::summon
