/*
 * Answers questions that span several features, by asking their logics afresh on each call and
 * storing nothing. Load binds three of the answers to events of the board mode and of the heroes,
 * so those features can ask without knowing the main line or the teams. ConditionMatch routes a
 * condition to a hero or activity check. CanbeSetAsDisplay decides whether a hero may be the
 * display model, first from a configured list and then from ownership and level.
 */
#include "social/game_wrapper/GameWrapperLogicPublic.h"

#include "battle/team/api/ITeamLogic.h"
#include "economy/activity/api/IActivityClientLogic.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "records/hero/DBHero.h"
#include "records/shop/TimeLimitShopActivity.h"
#include "social/game_wrapper/Values.h"
#include "tables/CellLists.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::game_wrapper {

void GameWrapperLogicPublic::Load() {
    PlayerLogicPublic::Load();
    const auto board = GetPlayerLogic<oracle::IOraclePublicLogic>();
    board->CheckMainLineStage.Add<&GameWrapperLogicPublic::IsMainLineStageOver>(this);
    board->GetMainLineStageId.Add<&GameWrapperLogicPublic::MainLineStageId>(this);
    GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroInTeamFormation.Add<&GameWrapperLogicPublic::IsHeroInNormalTeam>(
        this);
}

bool GameWrapperLogicPublic::IsMainLineStageOver(int onhookID) const {
    return GetPlayerLogic<main_line::IMainLinePublicLogic>()->isMainLineStageOver(onhookID);
}

int GameWrapperLogicPublic::MainLineStageId(int onhookID) const {
    return main_line::GetStageIDByOnhookID(onhookID);
}

bool GameWrapperLogicPublic::IsHeroInNormalTeam(int heroID) const {
    return GetPlayerLogic<team::ITeamPublicLogic>()->IsHeroInBattle(heroID, true);
}

// The meaning of value depends on the condition: a hero id for the two hero conditions, an
// activity kind for Activity_Start. value1 matters to the activity check alone. A condition
// without a case here counts as met, so a new one passes until it is given its own case.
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

// The list form holds for whatever condition and values it is given.
bool GameWrapperLogicPublic::ConditionMatch(eGameCondition, const List<Value>&) const {
    return true;
}

bool GameWrapperLogicPublic::IsHeroCollected(int heroId) const {
    return static_cast<bool>(GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroPublic(heroId));
}

bool GameWrapperLogicPublic::IsHeroFullStar(int heroId) const {
    const Ref<hero::IHeroPublic> owned = GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroPublic(heroId);
    // The row is looked up only for an owned hero, so a hero that is not owned and one without a
    // row both give false.
    const Ref<hero_ITEM> row = owned ? HeroTable::Find(heroId) : nullptr;
    return row && row->isMaxStar(owned->dbHero()->starLevel);
}

SetDisplayResult GameWrapperLogicPublic::DisplayRuleOfOwned(int heroid) const {
    const Ref<hero::IHeroPublic> owned = GetPlayerLogic<hero::IHeroPublicLogic>()->GetHeroPublic(heroid);
    // A condition of 0 means the hero is not owned, whereas a level that is too low reports the
    // level required, so a caller can tell the two refusals apart.
    if (!owned)
        return {.ret = false, .condition = 0};
    const Values& values = Values::Get();
    const Ref<hero::DBHero> stored = owned->dbHero();
    // The required level follows the stored quality, and qualities other than 3, 4 and 5 require
    // 0. If srSetLevel were 60, a hero of quality 4 at level 59 would be refused with condition 60
    // and accepted at level 60.
    const int needed = stored->quality == 5   ? values.ssrSetLevel
                       : stored->quality == 4 ? values.srSetLevel
                       : stored->quality == 3 ? values.rSetLevel
                                              : 0;
    if (stored->level < needed)
        return {.ret = false, .condition = needed};
    return {.ret = true};
}

bool GameWrapperLogicPublic::IsActivityStarted(int value, int value1) const {
    const auto activities = GetPlayerLogic<activity::IActivityPublicLogic>();
    const auto kind = static_cast<activity::ActivityEnum>(value);
    // Kinds other than the time-limited shop need no more than being available; value1 is ignored
    // for them.
    if (kind != activity::ActivityEnum::TimeLimitShop)
        return activities->ActivityAvailable(kind);
    for (const Ref<activity::BaseActivity>& running : activities->GetActivitiesByType(kind)) {
        const auto shop = As<shop::TimeLimitShopActivity>(running);
        // Several shops of this kind may exist at once, so a match needs the right record type,
        // the Processing state and the requested group together. A running shop of group 2 does
        // not satisfy a question about group 3.
        if (shop && shop->IsState(activity::ActivityState::Processing) && shop->shopGroupID == value1)
            return true;
    }
    return false;
}

SetDisplayResult GameWrapperLogicPublic::CanbeSetAsDisplay(int heroid) const {
    const Values& values = Values::Get();
    // The default list is consulted first, so a hero on it is accepted even when the player does
    // not own it or its level is low.
    if (CommonUtils::SplitArrayInt(values.displaySetDefault).Contains(heroid))
        return {.ret = true};
    return DisplayRuleOfOwned(heroid);
}

} // namespace game::game_wrapper
