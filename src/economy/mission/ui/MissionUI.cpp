/*
 * Runs the mission window: tabs choose a main type, and OpenMissionMenu shows the pages of that
 * type and closes the rest. While the window is enabled it listens to the mission logic, whose
 * events either redraw the open page or hand it a paid reward box to show. The window's mainType
 * is shared state, since the list cells read it from the window to learn which type they belong
 * to.
 */
#include "economy/mission/ui/MissionUI.h"

#include "economy/mission/MissionLogic.h"
#include "economy/mission/ui/MissionDetail.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "shell/player/Player.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/windows/UIMgr.h"

namespace game::mission {
namespace {

constexpr int TitleText = 3428;
constexpr int HelpMessage = 2300;

} // namespace

void MissionUI::Describe(Class<MissionUI>& c) {
    c.Base<View>();
    c.Field<&MissionUI::missionDetails>();
    c.Field<&MissionUI::topMoneyUIRoot>();
    c.Field<&MissionUI::tabList>();
    c.Field<&MissionUI::mainType>();
    c.Method<&MissionUI::OnClickMenu>();
    c.Method<&MissionUI::ReturnMission>();
}

void MissionUI::CreateImp() {
    using enum money::Currency;
    const Ref<money::ITopMoneyTitle> title =
        money::AddTitleBar(*this, ClientText(TitleText), Bind(this, [this] { ReturnMission(); }));
    title->ShowMoneys({SoulPiece, Gold, SystemYB});
    title->RegisterRegularHelpBtn(HelpMessage);
    topMoneyUIRoot = node()->FindBelow("m_topMoneyRoot");
    // The pages get their window before the tabs start, because InitTabList may already open a
    // page through OnClickMenu.
    for (const Ref<MissionDetail>& page : missionDetails)
        if (page)
            page->missionUI = Ref(this);
    // The first tab that is open calls OnClickMenu.
    if (tabList)
        tabList->InitTabList();
}

void MissionUI::OnEnable() {
    View::OnEnable();
    const Ref<IMissionLogic> logic = GetPlayerLogic<IMissionLogic>();
    logic->RefreshMissionEvent.Add<&MissionUI::RefreshMission>(this);
    logic->GotRewardsEvent.Add<&MissionUI::GotRewards>(this);
}

void MissionUI::OnDisable() {
    View::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IMissionLogic> logic = FindPlayerLogic<IMissionLogic>()) {
        logic->RefreshMissionEvent.Remove<&MissionUI::RefreshMission>(this);
        logic->GotRewardsEvent.Remove<&MissionUI::GotRewards>(this);
    }
}

void MissionUI::ReturnMission() {
    UIMgr::singleton()->Close(UIName);
    UIMgr::singleton()->OpenAsync(UIMgr::MainSceneName);
}

void MissionUI::OpenMissionMenu(eMissionMainType type, int subType) {
    // Set before a page is drawn: Init fills the list, and its cells copy this value when they
    // take their data.
    mainType = type;
    for (const Ref<MissionDetail>& page : missionDetails) {
        if (!page)
            continue;
        if (page->mainType == type) {
            page->Open();
            page->Init(type, subType);
        } else {
            page->Close();
        }
    }
}

void MissionUI::OnClickMenu(int index) {
    // The tab's index is used directly as the enum value, so the order of the tabs has to follow
    // eMissionMainType. A sub type of -1 stands for no particular category.
    OpenMissionMenu(static_cast<eMissionMainType>(index), -1);
}

void MissionUI::RefreshMission() {
    // The first active page is opened again with its own type and sub type, so a refresh keeps the
    // category that the player is viewing. With no active page nothing happens.
    for (const Ref<MissionDetail>& page : missionDetails)
        if (page && page->node()->active())
            return OpenMissionMenu(page->mainType, page->subType);
}

void MissionUI::GotRewards(int id, Action<> showRewardEvent) {
    for (const Ref<MissionDetail>& page : missionDetails)
        if (page && page->node()->active())
            return page->GotRewards(id, showRewardEvent);
}

void MissionUI::RegisterReturnInstance(const Ref<IUIItemReturnInstance>& item) {
    AddReturnInstance(item);
}

} // namespace game::mission
