// What the buttons of the main-line screen do, the back key, and the view that hides the controls for recording.

#include "battle/replay/api/BattleHooks.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Values.h"
#include "modes/main_line/api/Windows.h"
#include "modes/main_line/ui/DataViewUI.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "modes/main_line/ui/OnHookUI.h"
#include "modes/main_line/ui/Panels.h"
#include "modes/map/api/IMapUI.h"
#include "modes/rift/api/IShiKongLieXiLogic.h"
#include "records/main_line/Remote.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/core/UIItemReturnInstance.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/windows/UIMgr.h"

namespace game::main_line {
namespace {

constexpr int NothingToCollectText = 211;
constexpr int FastBattleBubbleText = 89;
constexpr int FastBattleSystem = 30;
// The place GoToPoint is given before the mission window opens.
constexpr int DispatchCampPlace = 1003;
constexpr const char* AppointMissionName = "AppointMission";
constexpr const char* ExploreName = "ExploreMainUI";
constexpr const char* OracleChapterName = "OracleChapterSelectUI";

using Bubble = guide::GuideEnum::BubbleType;

} // namespace

// The window's mainLineEnum decides whether the screen stays at all: four values go straight on to
// another mode through the Enter methods below. With any other value, or a window that is not a
// MainLineWindow, the player stays on the main line.
void MainLineUI::CreateImp() {
    const Ref<MainLineWindow> owner = As<MainLineWindow>(window());
    if (!owner)
        return;
    switch (owner->mainLineEnum) {
    case MainLineEnum::ShiKongLieXi:
        return EnterShiKongLieXi();
    case MainLineEnum::DiXiaCheng:
        return EnterDiXiaCheng();
    case MainLineEnum::WeiPai:
        return EnterAppointMission();
    case MainLineEnum::Explore:
        return EnterExplore();
    default:
        return;
    }
}

void MainLineUI::StartBattle() {
    GetPlayerLogic<IMainLineLogic>()->StartFight();
}

void MainLineUI::SetTeam() {
    GetPlayerLogic<IMainLineLogic>()->EditMainLineTeam();
}

void MainLineUI::ShowHeroUI() {
    UIMgr::singleton()->OpenAsync(hero_list::HeroPersonalName);
}

void MainLineUI::GetAwardTest() {
    GetPlayerLogic<IMainLineLogic>()->StartGetGoldAndExp();
}

void MainLineUI::ReturnMain() {
    UIMgr::singleton()->Close(MainLineName);
}

// The main line closes only once the other window has opened, so a failed open leaves the player
// where he was. The name is taken by value because the coroutine may still need it after the
// caller's string has gone.
Task<> MainLineUI::OpenThenClose(std::string windowName) {
    if (co_await UIMgr::singleton()->OpenAsync(windowName))
        ReturnMain();
}

void MainLineUI::EnterAndClose(std::string windowName) {
    OpenThenClose(std::move(windowName));
}

void MainLineUI::EnterShiKongLieXi() {
    // The rift keeps the callback of its first entry while the player plays, past this window: it closes the main
    // line by its name, whichever window of it is open when an entry succeeds.
    GetPlayerLogic<rift::IShiKongLieXiLogic>()->EnterShiKongLieXi([] {
        if (const Ref<UIMgr> ui = UIMgr::singleton())
            ui->Close(MainLineName);
    });
}

// The start place is found in three steps: the idle stage's row gives a worldMapID, that id gives
// a world map row, and its mapNode becomes the begin target. If one of the rows is missing, the
// target is simply not set.
void MainLineUI::EnterDiXiaCheng() {
    // The start place is handed over only when the dungeon logic is there, and the window opens either way.
    if (const auto dungeon = FindPlayerLogic<dungeon::IDiXiaChengLogic>())
        if (const Ref<onhook_ITEM> row = OnhookTable::Find(GetPlayerLogic<IMainLineLogic>()->OnHookStageID()))
            if (const Ref<worldMap_ITEM> place = worldMap_Table::Find(row->worldMapID))
                dungeon->SetBeginTarget(place->mapNode);
    TearDownIdleFight();
    EnterAndClose(dungeon::DiXiaChengMainName);
}

// The opening is handed to GoToPoint as a callback instead of being started here, and the idle
// fight is not torn down by this method as it is for the dungeon and for exploring. With no map UI
// the speed passed is 0.
void MainLineUI::EnterAppointMission() {
    GoToPoint(
        DispatchCampPlace, [this] { EnterAndClose(AppointMissionName); }, mapUI ? mapUI->playerTelesportSpeed() : 0,
        false, "");
}

void MainLineUI::EnterExplore() {
    TearDownIdleFight();
    EnterAndClose(ExploreName);
}

void MainLineUI::EnterOracle() {
    EnterAndClose(OracleChapterName);
}

// The red count of the button decides whether there is anything to collect. At 0 or less only a
// tip appears, so neither the panel nor its server request is started.
void MainLineUI::OpenBooty() {
    if (RedPointManager::singleton()->GetRedCount(PointType::MainLine_ZLP_BTN) <= 0) {
        ShowTip(ClientText(NothingToCollectText));
        return;
    }
    if (dataView)
        dataView->HideShowEffect();
    if (bootyUI) {
        bootyUI->Show();
        // This call sends the request for the rewards, so each opening that gets past the red
        // count asks the server once.
        bootyUI->ShowBooty();
    }
}

// Closing the panel finishes the collection that OpenBooty began. Nothing is requested here: the
// panel's Hide flies the icons home and shows the totals, and ShowHideEffect is the counterpart of
// the HideShowEffect made on opening.
void MainLineUI::GetBooty() {
    if (dataView)
        dataView->ShowHideEffect();
    if (bootyUI)
        bootyUI->Hide();
}

void MainLineUI::ShowEarnings() {
    if (!earningsUI)
        return;
    if (dataView)
        dataView->HideShowEffect();
    earningsUI->Show();
    earningsUI->ShowEarning();
    // The panel is registered with one callable that tells whether it is in view and one that
    // closes it, so the return handling needs to know nothing of the panel itself.
    AddReturnInstance(
        earningsUI->node(), [this] { return IsEarningsShow(); }, [this] { return CloseEarningsShowFunc(); });
}

bool MainLineUI::IsEarningsShow() const {
    return earningsUI && earningsUI->node()->activeInTree();
}

// CloseEarningsShow returns nothing, while the return callback has to give a bool; this wrapper
// supplies it.
bool MainLineUI::CloseEarningsShowFunc() {
    CloseEarningsShow();
    return true;
}

void MainLineUI::CloseEarningsShow() {
    if (dataView)
        dataView->ShowHideEffect();
    if (earningsUI)
        earningsUI->Hide();
}

// Opening the tip ends the bubble that points to it: the bubble is removed, the flag stops
// ShowFastBattleBubble from adding it again, and the server is told.
void MainLineUI::ShowFastBattleTip() {
    if (!FastBattleTip)
        return;
    FastBattleTip->SetActive(true);
    if (const Ref<IUIItemReturnInstance> back = FastBattleTip->Get<IUIItemReturnInstance>())
        AddReturnInstance(back);
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        guides->RemoveGuideBubble(Bubble::FastBattle_Open);
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    // Set at once, without waiting for the server, so a system-open event arriving in between
    // cannot bring the bubble back.
    logic->IsFastBubbleOver = true;
    Player::Me()->SendR(IMainLineServer::CheckFastBattle);
}

void MainLineUI::HideFastBattleTip() {
    SetActive(FastBattleTip, false);
}

// The bubble appears only if it is not over yet, the guide manager exists and the fast battle
// system is open.
void MainLineUI::ShowFastBattleBubble() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (GetPlayerLogic<IMainLineLogic>()->IsFastBubbleOver || !guides ||
        !GetPlayerLogic<system_open::ISystemOpenPublicLogic>()->GetOpenState(FastBattleSystem))
        return;
    guides->AddGuideBubble(Bubble::FastBattle_Open, Values::Get().FastBattleBubble, ClientText(FastBattleBubbleText),
                           guide::GuideEnum::Direct::Left);
}

void MainLineUI::OnSystemOpenEvent(int id) {
    if (id == FastBattleSystem)
        ShowFastBattleBubble();
}

// While the booty panel is in view, the key does not close the main line, and false hands the
// decision on. Otherwise the window is closed and true reports the key as used.
bool MainLineUI::OnBack() {
    // The shell then asks whether to quit.
    if (bootyUI && bootyUI->node()->activeInTree())
        return false;
    ReturnMain();
    return true;
}

// Meant to alternate with ShowGMMainlineUI: hiding twice in a row would record the elements as
// already off, and their earlier state would be lost.
void MainLineUI::HideGMMainLineUI(bool isGreenBg) {
    for (const Ref<Node>& element : GMCloseUIs) {
        if (!element)
            continue;
        // The state is recorded before the switch-off, so an element that was off beforehand is
        // still off after the controls return.
        GMUIDatasDic.Set(element, element->active());
        element->SetActive(false);
    }
    // The bubbles are not among the recorded states; they are removed, and ShowGMMainlineUI does
    // not add them back itself.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        for (const Bubble bubble : {Bubble::AppointMission, Bubble::DXC, Bubble::DXCBattle, Bubble::DXC_Team,
                                    Bubble::FastBattle_Open, Bubble::TrialField_Open, Bubble::ShiKongLieXi})
            guides->RemoveGuideBubble(bubble);
    SetActive(GMShowUIClick, true);
    SetActive(GreenBg, isGreenBg);
    if (isGreenBg && hookAction && hookAction->setBgVisible)
        hookAction->setBgVisible(false);
    // Map and reward field give way only to the green background. With isGreenBg false both stay
    // on and just the controls disappear.
    SetActive(mapWindow, !isGreenBg);
    SetActive(onhookUI, !isGreenBg);
}

// Map and field are switched on first and the recorded states applied after them, so a recorded
// state wins if one of the two was also in GMCloseUIs.
void MainLineUI::ShowGMMainlineUI() {
    SetActive(onhookUI, true);
    SetActive(mapWindow, true);
    for (const auto& [element, active] : GMUIDatasDic)
        SetActive(element, active);
    SetActive(GMShowUIClick, false);
    if (hookAction && hookAction->setBgVisible)
        hookAction->setBgVisible(true);
    SetActive(GreenBg, false);
    GetPlayerLogic<IMainLineLogic>()->ShowMainlineUIEvent();
}

} // namespace game::main_line
