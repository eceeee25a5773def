#include "social/game_wrapper/GameWrapperLogicPublic.h"

#include "economy/activity/api/IActivityClientLogic.h"
#include "records/shop/TimeLimitShopActivity.h"
#include "social/game_wrapper/Values.h"
#include "tables/CellLists.h"

namespace game::game_wrapper {

bool GameWrapperLogicPublic::ConditionMatch(eGameCondition condition, int value, int value1) const {
    switch (condition) {
    case eGameCondition::Hero_FullStar:
        return IsHeroFullStar(value);
    case eGameCondition::Hero_Collect:
        return IsHeroCollected(value);
    case eGameCondition::Activity_Start:
        return IsActivityStarted(value, value1);
    default:
        return true;
    }
}

bool GameWrapperLogicPublic::ConditionMatch(eGameCondition, const List<Value>&) const {
    return true;
}

// Until the heroes' logic answers queries, no hero counts as owned.
bool GameWrapperLogicPublic::IsHeroCollected(int) const {
    return false;
}

bool GameWrapperLogicPublic::IsHeroFullStar(int) const {
    return false;
}

SetDisplayResult GameWrapperLogicPublic::DisplayRuleOfOwned(int) const {
    return {};
}

bool GameWrapperLogicPublic::IsActivityStarted(int value, int value1) const {
    const auto activities = FindPlayerLogic<activity::IActivityPublicLogic>();
    if (!activities)
        return false;
    const auto kind = static_cast<activity::ActivityEnum>(value);
    if (kind != activity::ActivityEnum::TimeLimitShop)
        return activities->ActivityAvailable(kind);
    for (const Ref<activity::BaseActivity>& running : activities->GetActivitiesByType(kind)) {
        const auto shop = As<shop::TimeLimitShopActivity>(running);
        if (shop && shop->IsState(activity::ActivityState::Processing) && shop->shopGroupID == value1)
            return true;
    }
    return false;
}

SetDisplayResult GameWrapperLogicPublic::CanbeSetAsDisplay(int heroid) const {
    const Values& values = Values::Get();
    if (CommonUtils::SplitArrayInt(values.displaySetDefault).Contains(heroid))
        return {.ret = true};
    return DisplayRuleOfOwned(heroid);
}

} // namespace game::game_wrapper
