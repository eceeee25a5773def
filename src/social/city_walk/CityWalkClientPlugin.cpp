/*
 * Sets up the city walk feature: its classes, tables, windows, logic and daily values.
 * ReadyResources gives the backpack its lookups for gift items, initialises Values and names the
 * tables to load. Create reads Values, so it needs that step done before it; it then registers the
 * logic and the windows and ties the mood manager to the refresh event. The data types used for
 * the windows in Create are among those registered in DeclareClasses.
 */
#include "social/city_walk/CityWalkClientPlugin.h"

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "framework/calendar/RefreshMgr.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityHeroUI.h"
#include "social/city_walk/ui/city/CityWalkMainUI.h"
#include "social/city_walk/ui/city/CityWalkMapUI.h"
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"
#include "social/city_walk/ui/city/EnterCityEventCenterConfirmUI.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/event/CityWalkActionRewardUI.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/city_walk/ui/gifts/BatchGiftsUI.h"
#include "social/city_walk/ui/gifts/CityWalkGiftWidgets.h"
#include "social/city_walk/ui/gifts/CityWalkSendGiftMgrUI.h"
#include "social/city_walk/ui/heroes/CityHerosMsgViewUI.h"
#include "social/city_walk/ui/heroes/CityWalkHeroWidgets.h"
#include "social/city_walk/ui/heroes/CityWalkKeepsakeIconUI.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "social/city_walk/ui/phone/CityWalkTongXunUI.h"

namespace game::city_walk {

// Describes no fields of its own beyond WindowData; the main window is registered with this type
// in Create.
void CityWalkMainUIData::Describe(Class<CityWalkMainUIData>& c) {
    c.Base<WindowData>();
}

// The calls are only batches of one list. A data type that a RegUI call in Create names belongs
// here too, as the seven present ones do.
void CityWalkClientPlugin::DeclareClasses() {
    RegisterClasses<CityWalkMainUIData, CityHerosMsgViewUIData, CityWalkTongXunUIData, CitywalkActionData,
                    ActionRewardUIData>();
    RegisterClasses<CityWalkMainUI, CityHeroUI, CityWalkHeroQiPao, CityWalkDayNightUI, CityWalkBtnSelectUI,
                    CityWalkEventRewardRootUI, CityWalkPlaceUI, CityWalkMapUI, CityWalkPlaceItem,
                    CityWalkSelectHeroItem, CityWalkOptionItemUI, EnterCityEventCenterConfirmUI>();
    RegisterClasses<CityHerosMsgViewUI, CityWalkHeroMsgUI, MoodDrawLineUI, XinWuItemUI, CitywalkTopHeroMsgShowUI,
                    CityWalkKeepsakeIconUI, CityWalkActionMainUI, CityWalkActionRewardUI, CityWalkTongXunUI>();
    RegisterClasses<CityWalkSendGiftMgrUI, CityWalkGiftCardUI, CityWalkGiftTipUI, BatchGiftsUI, BatchGiftsWindowData,
                    CityWalkFingerPlayMgrUI, CityWalkFingerPlayPoseActionUI, CityWalkHeroThinkUI,
                    CityWalkFingerPlayUIData>();
    RegisterClasses<CityWalkHeroCardUI, CityWalkHeroItemUI>();
}

// The backpack gets this function before the gift table is even queued for loading, so a missing
// table has to be answered with null.
Ref<backpack::IITemTemplate> CityWalkClientPlugin::GetTemplateGift(int id) {
    const Ref<item_gift_Table> gifts = item_gift_Table::singleton();
    return gifts ? gifts->GetItemByID(id) : nullptr;
}

// The same for the localized texts of a gift: null as long as their table does not exist.
Ref<backpack::IITemSTemplate> CityWalkClientPlugin::GetSTemplateGift(int id) {
    const Ref<item_gift_s_Table> texts = item_gift_s_Table::singleton();
    return texts ? texts->GetItemByID(id) : nullptr;
}

// Registers the gift lookups first and then queues the tables one by one. Nothing is awaited here;
// the calls state what will be loaded, so the rows cannot be relied on within this method.
Task<> CityWalkClientPlugin::ReadyResources() {
    // Before the tables load, since the rows of rewards ask whether their items stack.
    backpack::BackPackPublicPlugin::singleton()->RegisterItemTemplates(backpack::ItemType::Item_Gift, &GetTemplateGift,
                                                                       &GetSTemplateGift);
    // Create takes its limits from Values::Get(), which depends on this call.
    Values::Init();
    // Tables with "_s" in their names hold localized texts and go through WillLoadLocalized, the
    // others through WillLoadPublic. The string must name the same table as the type beside it.
    // Not every table has a text partner: dialogue and meet_place, for example, stand alone.
    WillLoadPublic<item_gift_Table>("item_gift");
    // The only load here that passes ReplaceEnter along; the other localized tables are read
    // without it.
    WillLoadLocalized<item_gift_s_Table>("item_gift_s", TableMgr::ReplaceEnter);
    WillLoadPublic<scene_meet_Table>("scene_meet");
    WillLoadLocalized<scene_meet_s_Table>("scene_meet_s");
    WillLoadPublic<dialogue_Table>("dialogue");
    WillLoadPublic<keepsake_reward_Table>("keepsake_reward");
    WillLoadPublic<common_social_Table>("common_social");
    WillLoadPublic<evaluate_Table>("evaluate");
    WillLoadPublic<evaluate_talk_reward_Table>("evaluate_talk_reward");
    WillLoadPublic<mood_bonus_Table>("mood_bonus");
    WillLoadLocalized<mood_bonus_s_Table>("mood_bonus_s");
    WillLoadPublic<option_Table>("option");
    WillLoadLocalized<option_s_Table>("option_s");
    WillLoadPublic<social_condition_Table>("social_condition");
    WillLoadPublic<social_Table>("social");
    WillLoadLocalized<social_s_Table>("social_s");
    WillLoadLocalized<content_s_Table>("content_s");
    WillLoadPublic<content_Table>("content");
    WillLoadPublic<meet_place_Table>("meet_place");
    return {};
}

Task<> CityWalkClientPlugin::Create() {
    const Values& values = Values::Get();
    // Worked out once from the action limit and the guide's number of finger games, and kept in a
    // static that other code can read without going through Values.
    CityWalkPublicDatas::startingFigerEnergy =
        StartingFingerEnergy(values.CaiQuan_XingDongLi_Limit, values.GuideFingPlayNumber);
    RegTemplate<CityWalkLogic>(CityWalkLogicId);
    // Each registration joins a window name, the path of its prefab and the data type it is opened
    // with. The main, hero message and action windows are marked full screen; the rest are not.
    RegUI<Window, CityWalkMainUIData>(UIConfig(CityWalkMainName, "UI/CityWalk/CityWalkMainUI").MakeFullScreen());
    RegUI<Window, CityHerosMsgViewUIData>(
        UIConfig(CityHerosMsgViewName, "UI/CityWalk/CityHerosMsgViewUI").MakeFullScreen());
    RegUI<Window, CitywalkActionData>(
        UIConfig(CityWalkActionMainUIName, "UI/CityWalk/CityWalkActionMainUI").MakeFullScreen());
    RegUI<Window, CityWalkTongXunUIData>(UIConfig(CityWalkTongXunUIName, "UI/CityWalk/CityWalkTongXunUI"));
    RegUI<Window, ActionRewardUIData>(UIConfig(CityWalkActionRewardUIName, "UI/CityWalk/CityWalkActionRewardUI"));
    RegUI<Window, CityWalkFingerPlayUIData>(UIConfig(FingerPlayMgrName, "UI/CityWalk/FingerPlayMgr"));
    // Registered without a data type, and the one window here with IgnoreCloseBack.
    RegUI(UIConfig(CitywalkTopHeroMsgShowName, "UI/CityWalk/CitywalkTopHeroMsgShowUI").IgnoreCloseBack());
    RegUI<Window, BatchGiftsWindowData>(UIConfig(BatchGiftsUIName, "UI/CityWalk/BatchGiftsUI"));
    const Ref<MoodManager> moods = New<MoodManager>();
    // Create runs before the manager is added to onRefresh, so a refresh meets a manager that is
    // already set up.
    moods->Create();
    RefreshMgr::singleton()->onRefresh.Add<&MoodManager::OnRefersh>(moods);
    return {};
}

} // namespace game::city_walk
