/*
 * Sets up the hero feature in two layers: the public plugin readies the reward rules, tables and
 * tuning values, and the client plugin adds a display table, the hero logic and the condition
 * kinds. Each client step awaits the matching public step first, so it starts only when that one
 * is complete.
 */
#include "heroes/hero/HeroPlugin.h"

#include "economy/reward/api/RewardPublicPlugin.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/HeroLogic.h"
#include "heroes/hero/HeroReward.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "tables/rows/heroes/HeroTable.h"

namespace game::hero {

void RegisterHeroConditionKinds();

Ref<IHeroPublicPlugin> IHeroPublicPlugin::Find() {
    return HeroPublicPlugin::singleton();
}

int HeroPublicPlugin::GetHeroTemplateQuality(int resID) const {
    if (const Ref<hero_ITEM> row = HeroTable::Find(resID))
        return row->rarity;
    MyLog::LogError("GetHeroTemplateQuality TableMgr.singleton._Hero item {0} = null", resID);
    // An unknown template is reported as rarity 3, so callers cannot tell it from a real 3 except
    // by the error line.
    return 3;
}

Task<> HeroPublicPlugin::ReadyResources() {
    reward::RewardPublicPlugin::RegisterRewardPublic(eRewardType::Hero, New<HeroReward>());
    New<Tables>()->Load();
    WillLoadPublic<heartbeat_Table>("heartbeat");
    // Before the tables load, since the rows of rewards ask whether their items stack.
    Tables::singleton()->RegisterItemTemplates();
    Values::Init();
    return {};
}

Task<> HeroPlugin::ReadyResources() {
    co_await HeroPublicPlugin::ReadyResources();
    WillLoadPublic<hero_displayItem_table>("HeroGrowUp");
}

Task<> HeroPlugin::Create() {
    co_await HeroPublicPlugin::Create();
    RegTemplate<HeroLogic>(HeroLogicId);
    RegisterHeroConditionKinds();
}

} // namespace game::hero
