/*
 * Queues the four tables and registers the UI classes, the logic template and both windows under
 * the names UIMgr opens them by. ReadyResources has no wait of its own: it names the loads, starts
 * the tuning values and returns.
 */
#include "modes/explore/ExploreClientPlugin.h"

#include "modes/explore/ExploreClientLogic.h"
#include "modes/explore/Tables.h"
#include "modes/explore/ui/ExploreMainUI.h"
#include "modes/explore/ui/ExploreStoreHouseMainUI.h"

namespace game::explore {

Task<> ExplorePublicPlugin::ReadyResources() {
    WillLoadPublic<explore_Table>("explore", false, TableMgr::ReplaceLanguage);
    WillLoadLocalized<explore_s_Table>("explore_s", false, TableMgr::ReplaceLanguage);
    WillLoadPublic<storehouse_Table>("storehouse", false, TableMgr::ReplaceLanguage);
    WillLoadPublic<storehousegroup_Table>("storehousegroup", false, TableMgr::ReplaceLanguage);
    Values::Init();
    co_return;
}

void ExploreClientPlugin::DeclareClasses() {
    RegisterClasses<ExploreMainUI, ExploreChapterItem, ChallengePointItem, ExploreResultItem, MyItem,
                    ExploreChapterSelectData>();
    RegisterClasses<ExploreStoreHouseMainUI, BaoZangItem, ExploreStoreHouseItem>();
}

Task<> ExploreClientPlugin::Create() {
    // The base creation is awaited first, so the registrations below come after it.
    co_await ExplorePublicClientPlugin::Create();
    // Filed under the shared logic's id, which makes ExploreClientLogic the template for that id
    // here.
    RegTemplate<ExploreClientLogic>(ExplorePublicLogic::logicGuid);
    RegUI(UIConfig(ExploreMainName, "UI/Explore/ExploreMainUI").MakeFullScreen());
    RegUI(UIConfig(ExploreStoreHouseMainName, "UI/Explore/ExploreStoreHouseMainUI").MakeFullScreen());
}

} // namespace game::explore
