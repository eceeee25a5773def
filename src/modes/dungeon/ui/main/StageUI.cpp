/*
 * Presents a stage's card and the small widgets around it, working from the ids they are given and
 * the player's state. On the card, ShowLevelLimit decides the lock and fills up to three
 * requirement lines, and the lock then decides whether a click reaches onclick's handlers. The
 * confirmation box holds a stage id from Init until Confirm passes it to the main window. The
 * guide watcher polls the logic and touches the bubble only at its start and on a change.
 */
#include "modes/dungeon/ui/main/StageUI.h"

#include "base/Format.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserPublicPlugin.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <cmath>

namespace game::dungeon {
namespace {

// Gives the colour as six hex digits without alpha, for use inside a text. Each channel is scaled
// to 255 and rounded to the nearest whole: the card's green, 0.457, 0.828 and 0.695, becomes 117,
// 211 and 177, so "75D3B1". Channels must lie within 0 to 1 to keep two digits each.
std::string Hex(Color color) {
    const auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return Format("{0:X2}{1:X2}{2:X2}", channel(color.r), channel(color.g), channel(color.b));
}

} // namespace

void StageUI::Describe(Class<StageUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IInstanceZonesStage>();
    c.Field<&StageUI::nameTxt>();
    c.Field<&StageUI::LevelTxt>();
    c.Field<&StageUI::StageState>();
    c.Field<&StageUI::SceneIcon>();
    c.Field<&StageUI::Locked>();
    c.Field<&StageUI::Frame>();
    c.Field<&StageUI::SpecialFrame>();
    c.Field<&StageUI::Frame_2>();
    c.Field<&StageUI::SpecialFrame_2>();
    c.Field<&StageUI::redPointParent>();
    c.Field<&StageUI::unlock_RiskerTxt>();
    c.Field<&StageUI::unlock_StageTxt>();
    c.Field<&StageUI::challengeUI>();
    c.Method<&StageUI::OnClickInfoBtn>();
    c.Method<&StageUI::OnClickSelectStageBtn>();
}

// The red point is optional, and it follows the same id as the card.
void StageUI::SetStageID(int id) {
    _stageID = id;
    if (redPointParent)
        redPointParent->SetID(id);
}

void StageUI::ShowBackImg(const std::string& sceneId) {
    SetPicture(SceneIcon, ScenemapPath + sceneId);
}

void StageUI::ShowString(const std::string& stageName, int) {
    SetText(nameTxt, stageName);
}

// The two pairs of frames are always switched together, so exactly one style is visible.
void StageUI::ShowSpecialFrame(bool bSpecial) {
    SetActive(SpecialFrame, bSpecial);
    SetActive(SpecialFrame_2, bSpecial);
    SetActive(Frame, !bSpecial);
    SetActive(Frame_2, !bSpecial);
}

void StageUI::ShowStageState() {
    SetActive(StageState, true);
}

// The value is a system's id, where anything below 1 means the stage has none: the open state then
// counts as false, no row is looked up and all three requirement lines are hidden. StageOpen has
// the last word on the lock.
void StageUI::ShowLevelLimit(int value) {
    const auto systems = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    isLocked = !StageOpen(value, value >= 1 && systems->GetOpenState(value));
    SetActive(Locked, isLocked);
    const Ref<system_open::IMenu_Data> row = value >= 1 ? systems->GetMenuData(value) : nullptr;
    // Without a row there is nothing to ask for.
    const int level = row ? row->unlockLevel() : system_open::IMenu_Data::NotRequired;
    const int stage = row ? row->unLockMainLineID() : system_open::IMenu_Data::NotRequired;
    const int risk = row ? row->unLockRiskerLevel() : system_open::IMenu_Data::NotRequired;
    constexpr int none = system_open::IMenu_Data::NotRequired;
    // The three lines are judged separately, so a locked card shows which of its requirements are
    // already met and which are not. The test against none comes first in each, so the player's
    // state isn't asked about a requirement that doesn't exist.
    ShowLine(LevelTxt, level, level != none && LevelIsOk(level), LevelLineText, std::to_string(level));
    ShowLine(unlock_StageTxt, stage, stage != none && StageIsOk(stage), StageLineText,
             stage != none ? GetStageName(stage) : std::string());
    ShowLine(unlock_RiskerTxt, risk, risk != none && RiskIsOk(risk), RiskerLineText,
             risk != none ? GetRiskName(risk) : std::string());
}

// Hides the line when nothing is required; otherwise fills the text's two places, the colour as
// hex and the wanted value. The line stays visible once the requirement is met and only turns from
// red to green.
void StageUI::ShowLine(const Ref<Label>& line, int value, bool met, int text, const std::string& shown) {
    if (!line)
        return;
    SetActive(line, value != system_open::IMenu_Data::NotRequired);
    if (value == system_open::IMenu_Data::NotRequired)
        return;
    const Color color = met ? green : red;
    // The colour goes to the label as a whole and, as hex, into the text as its first argument, so
    // both must come from the same value.
    line->SetColor(color);
    SetText(line, ClientText(text, Hex(color), shown));
}

// Reaching the level is enough: for a required 30, level 30 passes and 29 does not. Without a
// player or its base info the requirement counts as unmet.
bool StageUI::LevelIsOk(int level) const {
    const Ref<Player> me = Player::Me();
    return me && me->baseInfo() && me->baseInfo()->level >= level;
}

// IsMainlineStageOver is a callback that may be unset, and calling it unset would fail; the stage
// then counts as not finished.
bool StageUI::StageIsOk(int stage) const {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    return logic->IsMainlineStageOver && logic->IsMainlineStageOver(stage);
}

bool StageUI::RiskIsOk(int risk) const {
    return GetPlayerLogic<profile::IPlayerUserPublicLogic>()->CheckPlayerRisk(risk);
}

// Both numbers come from callbacks that may be unset, each falling back to 0. Chapter 3 with
// number 5 gives "3-5", and with neither callback the result is "0-0".
std::string StageUI::GetStageName(int stage) const {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const int chapter = logic->GetMainLineChapter ? logic->GetMainLineChapter(stage) : 0;
    const int number = logic->GetMainLineStageNmuber ? logic->GetMainLineStageNmuber(stage) : 0;
    return Format("{0}-{1}", chapter, number);
}

// An unknown risk level gives an empty name, so the line still appears but names nothing.
std::string StageUI::GetRiskName(int riskLevel) const {
    const Ref<profile::IRiskerTemplate> row = profile::PlayerUserPublicPlugin::GetRiskerTemplate(riskLevel);
    return row ? ClientText(row->I_name()) : std::string();
}

void StageUI::OnClickInfoBtn() {
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        ui->Open(DiXiaChengLevelMsgName, Value(_stageID));
}

// A locked card swallows the click, while its info button keeps working. Cards start out locked,
// so none can be chosen before ShowLevelLimit has opened it.
void StageUI::OnClickSelectStageBtn() {
    if (isLocked)
        return;
    onclick.Raise(Ref<IInstanceZonesStage>(this));
}

void StageEnterConfirmUI::Describe(Class<StageEnterConfirmUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&StageEnterConfirmUI::stageMsg>();
    c.Field<&StageEnterConfirmUI::alertMsg>();
    c.Field<&StageEnterConfirmUI::diXiaChengMain>();
    c.Method<&StageEnterConfirmUI::Cancel>();
    c.Method<&StageEnterConfirmUI::Confirm>();
}

// Must run before the box is confirmed, as Confirm enters whichever stage id was stored here last.
void StageEnterConfirmUI::Init(const std::string& stageName, int stageid) {
    stageID = stageid;
    SetText(stageMsg, stageName);
    SetText(alertMsg, ClientText(AlertText));
}

void StageEnterConfirmUI::Cancel() {
    node()->SetActive(false);
}

// The box closes whether or not the main window lets the player in.
void StageEnterConfirmUI::Confirm() {
    if (diXiaChengMain)
        diXiaChengMain->EnterStage(stageID);
    node()->SetActive(false);
}

void OffstageGuideStateUI::Describe(Class<OffstageGuideStateUI>& c) {
    c.Base<UIItemWidget>();
}

// Applies the first state unconditionally, because Check reacts only to a difference from the
// stored one.
void OffstageGuideStateUI::OnStart() {
    UIItemWidget::OnStart();
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    isGuideComplete = logic->IsGuideStageComplete();
    Apply(isGuideComplete);
}

void OffstageGuideStateUI::OnUpdate() {
    timeTickOut += GameTime::delta();
    if (timeTickOut <= 1)
        return;
    // Takes off one second instead of resetting to zero, so the remainder counts towards the next
    // check: 0.9 plus a frame of 0.3 gives 1.2, which checks and leaves 0.2. After a long frame
    // the surplus is worked off at one check per frame.
    timeTickOut -= 1;
    Check();
}

void OffstageGuideStateUI::Check() {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const bool complete = logic->IsGuideStageComplete();
    if (complete == isGuideComplete)
        return;
    // Storing the new state keeps the bubble from being added or removed again at the next check.
    isGuideComplete = complete;
    Apply(complete);
}

// A complete guide stage puts the bubble up, and an incomplete one takes it down. Without a guide
// manager nothing happens.
void OffstageGuideStateUI::Apply(bool complete) {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    if (!guides)
        return;
    if (complete)
        guides->AddGuideBubble(guide::GuideEnum::BubbleType::DXC, Values::Get().guideBubbleUIName,
                               ClientText(BubbleText), guide::GuideEnum::Direct::Right);
    else
        guides->RemoveGuideBubble(guide::GuideEnum::BubbleType::DXC);
}

void ReportBossItem::Describe(Class<ReportBossItem>& c) {
    c.Base<Component>();
    c.Field<&ReportBossItem::finish>();
    c.Field<&ReportBossItem::bossIcon>();
}

// Reached and finished share one icon and differ only in the finish mark; an unreached boss has an
// icon of its own.
void ReportBossItem::SetBossState(EReportBoss state) {
    SetActive(finish, state == EReportBoss::Finish);
    SetPicture(bossIcon, std::string(UIResourceMgr::DIXIACHENG_PATH) +
                             (state == EReportBoss::Unreach ? "dixiacheng_monstericon2" : "dixiacheng_monstericon1"));
}

} // namespace game::dungeon
