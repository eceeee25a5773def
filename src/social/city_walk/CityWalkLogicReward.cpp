/*
 * Opens the reward window for one hero and gives the caller its view once the opening has
 * finished.
 */
#include "social/city_walk/CityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/event/CityWalkActionRewardUI.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {

Task<Ref<CityWalkActionRewardUI>> CityWalkLogic::OpenRewardUI(Ref<CityWalkActionMainUI> actionMainui, int heroID) {
    const Ref<ActionRewardUIData> data = New<ActionRewardUIData>();
    // The parameter is held by value, so the main window stays referenced while the coroutine
    // waits.
    data->actionMain = actionMainui.get();
    data->HeroID = heroID;
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(CityWalkActionRewardUIName, data);
    co_return As<CityWalkActionRewardUI>(view);
}

} // namespace game::city_walk
