/*
 * Connects the factor boards to the rest of the game: ReadyResources prepares item templates and
 * tables, and Create registers the logic, the windows, the grow-up tab and a statistics condition.
 * That condition is answered by CountHeroesAtStep from the boards held in FactorPublicLogic.
 */
#include "heroes/factor/FactorClientPlugin.h"

#include "heroes/factor/FactorLogic.h"
#include "heroes/factor/Tables.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/FactorProsTemplate.h"
#include "heroes/factor/ui/YinZiDetail.h"
#include "heroes/factor/ui/YinZiGridTip.h"
#include "heroes/factor/ui/YinZiItem.h"
#include "heroes/factor/ui/YinZiListGridTip.h"
#include "heroes/factor/ui/YinZiListItem.h"
#include "heroes/factor/ui/YinZiProsItem.h"
#include "heroes/grow_up/api/GrowUpTabs.h"
#include "records/factor/Conditions.h"
#include "social/statistics/api/ConditionKind.h"

namespace game::factor {
namespace {

// Counts the boards whose step satisfies the condition's comparison. For boards at steps 1, 3 and
// 4 and a comparison that accepts 3 or more, the result is 2. A condition without a level counts
// nobody, and null boards are skipped.
int CountHeroesAtStep(const FactorLevelHeroNumActionData& condition, FactorPublicLogic& factors) {
    if (!condition.level)
        return 0;
    int count = 0;
    for (const auto& [heroGuid, board] : factors.allHeroFactorData())
        if (board && condition.level->Check(board->FactorModStep()))
            ++count;
    return count;
}

} // namespace

void FactorClientPlugin::DeclareClasses() {
    RegisterClasses<YinZiCombinWindowData, YinZiDetail, YinZiItem, YinZiListItem, YinZiProsItem, YinZiGridTip,
                    FactorLinkItem, FactorProsTemplate, FactorGridTip, YinZiListGridTip, YinZiCombinTip>();
}

Task<> FactorClientPlugin::ReadyResources() {
    // Before the tables load, since the rows of rewards ask whether their items stack.
    Tables::RegisterItemTemplates();
    Tables::Load();
    return {};
}

Task<> FactorClientPlugin::Create() {
    RegTemplate<FactorLogic>(FactorLogicId);
    RegUI(UIConfig(YinZiGridTipName, "UI/Factor/YinZiGridTip"));
    RegUI<Window, YinZiCombinWindowData>(UIConfig(YinZiCombinTipName, "UI/Factor/YinZiCombinTip"));
    RegUI(UIConfig(YinZiListGridTipName, "UI/Factor/YinZiListGridTip"));
    grow_up::GrowUpTabs::Add(hero::HeroGrowUpMenuType::YinZi);
    // The comparison registered here is the same level member that CountHeroesAtStep checks, so
    // the two have to change together.
    statistics::RegisterKind<FactorLevelHeroNumActionData>(statistics::eConditionType::FactorLevelHeroNum)
        .Comparison(&FactorLevelHeroNumActionData::level)
        .Live<FactorPublicLogic>(CountHeroesAtStep)
        .Cached();
    return {};
}

} // namespace game::factor
