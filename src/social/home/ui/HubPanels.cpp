/*
 * Sets up three small panels and sends their buttons on to UIMgr or to a player logic. The two
 * panels with time lines build a title through AddTitle, whose callback closes the panel, and then
 * pass each pair of labels to ShowWeeklyTime. That function reads the system's state once per
 * call, and no timer here repeats it, so a line shows the state from when the panel was set up.
 * MainUI_Arena does this from CreateImp behind a flag, MainUI_LiLian from OnStart.
 */
#include "social/home/ui/HubPanels.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "modes/challenge/api/Windows.h"
#include "modes/main_line/api/Windows.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/wheel_war/api/IWheelWarClientLogic.h"
#include "shell/player/Player.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/windows/UIMgr.h"

namespace game::home {
namespace {

constexpr int TrialsTitle = 118;
constexpr int CompetitionTitle = 119;
constexpr int OpensText = 307003;
constexpr int EndsText = 307004;
constexpr int ArenaSystem = 15;
constexpr int WheelWarSystem = 40;
constexpr int BoardSystem = 1;
constexpr int TowerSystem = 2;
/// The general date and time of the device's culture.
constexpr const char* TimeFormat = "G";
constexpr const char* ArenaName = "ArenaMain";
constexpr const char* TowerName = "Babel";
constexpr const char* DarkCityName = "DarkCity";

// Gives null without a root, so a panel whose template lacks the node simply has no title. The
// callback refers to the view without owning it, so the title that a panel stores does not keep
// that panel alive in turn.
Ref<money::ITopMoneyTitle> AddTitle(View& view, const Ref<Node>& root, int title) {
    if (!root)
        return nullptr;
    return GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(view.resources(), root, ClientText(title),
                                                                     [&view] { view.Close(); });
}

} // namespace

void ShowWeeklyTime(int systemID, bool byCondition, const Ref<Label>& label, const Ref<Label>& time) {
    const auto systems = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    const system_open::WeekRoundTimeData week = systems->GetWeekRoundTimeData(systemID);
    // The arena's line shows before its window opens, even to players who do not meet its condition yet.
    const bool guard = byCondition ? systems->GetConditionOpenState(systemID)
                                   : !(systems->IsSystemOpenTimeStart(systemID) && !systems->GetOpenState(systemID));
    // Only label is switched off here. The time label keeps its old text and state, so it
    // disappears with the line only if it lies under label in the template.
    if (!guard || !week.IsHaveWeekRound)
        return SetActive(label, false);
    SetActive(label, true);
    // One reading of the state picks both the wording and the moment, so they cannot disagree: an
    // open system gets text 307004 with endTime, a closed one text 307003 with StartTime.
    const bool open = systems->GetOpenState(systemID);
    SetText(label, ClientText(open ? EndsText : OpensText));
    SetText(time, (open ? week.endTime : week.StartTime).Now.ToString(TimeFormat));
}

void MainUI_Arena::Describe(Class<MainUI_Arena>& c) {
    c.Base<View>();
    c.Field<&MainUI_Arena::topMoneyRoot>();
    c.Field<&MainUI_Arena::ArenaTimeObj>();
    c.Field<&MainUI_Arena::ArenaTimeTxt>();
    c.Field<&MainUI_Arena::JiFenSaiTimeObj>();
    c.Field<&MainUI_Arena::JiFenSaiTimeTxt>();
    c.Method<&MainUI_Arena::OnClickEnterArena>();
    c.Method<&MainUI_Arena::OnClickEnterWheelWar>();
}

void MainUI_Arena::Init() {
    // Both CreateImp overloads lead here. The exchange sets the flag and returns its former value,
    // so the first call goes on and a later one stops before it makes a second title.
    if (std::exchange(inited, true))
        return;
    title = AddTitle(*this, topMoneyRoot, CompetitionTitle);
    InitRadaDaOpenState();
    InitArenaOpenState();
}

// Fills the arena's line (system 15), while InitArenaOpenState fills the wheel war's (system 40).
// Only the arena passes false for byCondition.
void MainUI_Arena::InitRadaDaOpenState() {
    ShowWeeklyTime(ArenaSystem, false, ArenaTimeObj, ArenaTimeTxt);
}

void MainUI_Arena::InitArenaOpenState() {
    ShowWeeklyTime(WheelWarSystem, true, JiFenSaiTimeObj, JiFenSaiTimeTxt);
}

void MainUI_Arena::OnClickEnterArena() {
    UIMgr::singleton()->OpenAsync(ArenaName);
    Close();
}

Task<> MainUI_Arena::OnClickEnterWheelWar() {
    // The panel stays up until the wheel war's entry has finished. If the awaited task throws,
    // Close is not reached.
    co_await GetPlayerLogic<wheel_war::IWheelWarClientLogic>()->EnterWheelWarUI();
    Close();
}

void MainUI_LiLian::Describe(Class<MainUI_LiLian>& c) {
    c.Base<View>();
    c.Field<&MainUI_LiLian::moneyRoot>();
    c.Field<&MainUI_LiLian::RadaDaTimeObj>();
    c.Field<&MainUI_LiLian::RadaDaTimeTxt>();
    c.Field<&MainUI_LiLian::TowerTimeObj>();
    c.Field<&MainUI_LiLian::TowerTimeTxt>();
    c.Method<&MainUI_LiLian::EnterShiLianZhanChang>();
    c.Method<&MainUI_LiLian::EnterBabel>();
    c.Method<&MainUI_LiLian::EnterRadada>();
}

void MainUI_LiLian::OnStart() {
    View::OnStart();
    // The root decides the whole set-up: without it the two time lines are also left as the
    // template has them.
    if (!moneyRoot)
        return;
    title = AddTitle(*this, moneyRoot, TrialsTitle);
    InitRadaDaOpenState();
    InitTowerOpenState();
}

void MainUI_LiLian::InitRadaDaOpenState() {
    ShowWeeklyTime(BoardSystem, true, RadaDaTimeObj, RadaDaTimeTxt);
}

void MainUI_LiLian::InitTowerOpenState() {
    ShowWeeklyTime(TowerSystem, true, TowerTimeObj, TowerTimeTxt);
}

void MainUI_LiLian::EnterShiLianZhanChang() {
    const auto data = New<challenge::ChallengeCommonWindowData>();
    data->fightType = challenge::eChallengeCommonFightType::Training;
    UIMgr::singleton()->OpenAsync(challenge::ChallengeCommonName, data);
}

// Leaves this panel open underneath, as EnterShiLianZhanChang does, whereas EnterRadada closes it.
void MainUI_LiLian::EnterBabel() {
    UIMgr::singleton()->OpenAsync(TowerName);
}

void MainUI_LiLian::EnterRadada() {
    GetPlayerLogic<oracle::IOraclePublicLogic>()->EnterOraclePublic(false);
    Close();
}

void AdventureUI::Describe(Class<AdventureUI>& c) {
    c.Base<View>();
    c.Method<&AdventureUI::EnterMainLine>();
    c.Method<&AdventureUI::EnterDarkCity>();
    c.Method<&AdventureUI::ReturnMain>();
}

void AdventureUI::EnterMainLine() {
    UIMgr::singleton()->Open(main_line::MainLineName);
}

void AdventureUI::EnterDarkCity() {
    UIMgr::singleton()->OpenAsync(DarkCityName);
}

void AdventureUI::ReturnMain() {
    UIMgr::singleton()->Close(UIName);
}

} // namespace game::home
