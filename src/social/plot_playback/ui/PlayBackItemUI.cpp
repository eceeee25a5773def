/*
 * Fills one cell of the playback list and replays its dialogue on demand. SetData stores the row,
 * then InitUI settles the cell as a prologue entry, a locked dialogue or an open one. A cell can
 * be given another row later, so these paths set signs and pictures again instead of relying on
 * what the previous row left. PlayBack works from the isLock, data and talkID that the last
 * SetData and InitUI produced.
 */
#include "social/plot_playback/ui/PlayBackItemUI.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "records/plot/Remote.h"
#include "resources/config/GameConfig.h"
#include "shell/player/Player.h"
#include "social/plot_playback/api/IPlotPlayBackLogic.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::plot_playback {
namespace {

constexpr int StartTalkLabel = 7004;
constexpr int VictoryTalkLabel = 7005;
constexpr int LockedTitle = 7006;
constexpr int PrologueTitle = 7007;
// These two ids must equal the ones PlotPlayBackMainUI.cpp gives the prologue's entries, since
// each file keeps its own copy.
constexpr int PrologueAnimation = -1;
constexpr int PrologueVideo = -2;
constexpr int VictoryTalk = 1;

} // namespace

// InitBg, data and the talk ids are left out because SetData and InitUI fill them at run time.
void PlayBackItemUI::Describe(Class<PlayBackItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayBackItemUI::newSign>();
    c.Field<&PlayBackItemUI::stageName>();
    c.Field<&PlayBackItemUI::LockSign>();
    c.Field<&PlayBackItemUI::PlaySign>();
    c.Field<&PlayBackItemUI::TalkBG>();
    c.Field<&PlayBackItemUI::leftRole>();
    c.Field<&PlayBackItemUI::rightRole>();
    c.Field<&PlayBackItemUI::xuZhang>();
    c.Field<&PlayBackItemUI::xuZhang_2>();
    c.Field<&PlayBackItemUI::LeftInitRole>();
    c.Field<&PlayBackItemUI::RightInitRole>();
    c.Method<&PlayBackItemUI::PlayBack>();
}

void PlayBackItemUI::SetData(const Value& value, int) {
    const Ref<Sprite> picture = TalkBG ? TalkBG->sprite() : nullptr;
    if (!picture)
        MyLog::LogDebug("PlayBackItemUI.SetData TalkBG.sprite = null");
    // The background's name is taken on the first call, before InitUI replaces the picture. Taken
    // later, it would be the previous row's scene, and NotLookSet would show that on locked cells.
    if (!isInit) {
        InitBg = picture ? picture->name : std::string();
        isInit = true;
    }
    // A value of another type becomes null; InitUI then stops after resetting the two signs, and
    // PlayBack ignores the cell.
    data = value.Is<Ref<PlayBackItemUIData>>() ? value.Get<Ref<PlayBackItemUIData>>() : nullptr;
    InitUI();
}

void PlayBackItemUI::InitUI() {
    SetActive(LockSign, false);
    SetActive(PlaySign, true);
    if (!data)
        return;
    // The prologue's ids are markers and not stages, so they must be handled before the main-line
    // check and the table lookups.
    if (data->onHookID == PrologueAnimation || data->onHookID == PrologueVideo) {
        InitXuZhang(data->onHookID);
        return;
    }
    // Activity dialogues skip the lock test, as their group holds those of won stages.
    if (data->onHookID != ActivityGroup) {
        const auto mainLine = GetPlayerLogic<main_line::IMainLinePublicLogic>();
        const int current = mainLine->OnHookStageID();
        const bool over = mainLine->isMainLineStageOver(data->onHookID);
        // A start talk opens once its stage is the current one or is over, a victory talk once the
        // stage is over. With current stage 12 not yet over, 12's start talk is open, its victory
        // talk is locked, and both talks of an unfinished stage 13 are locked.
        const bool locked = data->state == VictoryTalk ? !over : data->onHookID != current && !over;
        if (locked) {
            InitLockPlot();
            return;
        }
    }
    // Clears the lock that an earlier row may have left on this cell.
    isLock = false;

    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<stage_s_ITEM> text = tables->_StageS->GetItemByID(data->stageID);
    // A missing text row costs the title its stage name but does not stop the cell, unlike a
    // missing stage row below.
    if (!text)
        MyLog::LogError("stage_s Item is null,stageID:{0}", data->stageID);
    const Ref<stage_ITEM> stage = tables->_Stage->GetItemByID(data->stageID);
    if (!stage) {
        MyLog::LogError("stage item is null,id；{0}", data->stageID);
        return;
    }
    SetActive(newSign, data->isNew);
    // A state other than 1 is treated as the start talk.
    const bool victory = data->state == VictoryTalk;
    talkID = victory ? stage->victoryTalkID : stage->startTalkID;
    talkMsgID = victory ? stage->TalkMsgID_after : stage->TalkMsgID_before;
    SetText(stageName, Format("{0} {1}", text ? text->name : std::string(),
                              ClientText(victory ? VictoryTalkLabel : StartTalkLabel)));

    // The scene and its speakers are read from the talk itself, so the cell needs no picture
    // columns of its own.
    const Ref<talk::TalkMsgData> shown = GetPlayerLogic<talk::ITalkLogic>()->GetTalkMsgShowData(talkID, talkMsgID);
    if (!shown) {
        MyLog::LogError("talk show data is null,talkID:{0}", talkID);
        return;
    }
    UIResourceMgr::singleton()->LoadTalkBGMiniImg(TalkBG, shown->BGName);
    ShowRole(leftRole, shown->leftRole);
    ShowRole(rightRole, shown->rightRole);
}

// An empty name means that the talk has no speaker on that side, and the picture is hidden.
void PlayBackItemUI::ShowRole(const Ref<RawImage>& role, const std::string& name) {
    if (!role)
        return;
    if (name.empty()) {
        SetActive(role, false);
        return;
    }
    SetActive(role, true);
    // Drops the previous row's speaker before the new picture is requested.
    role->SetTexture(nullptr);
    UIResourceMgr::singleton()->LoadImg_Path(role, name, UIResourceMgr::CARDICON_PATH, resources());
}

// Prologue entries are never locked or new, and show a fixed background without speakers.
void PlayBackItemUI::InitXuZhang(int xuZhangID) {
    isLock = false;
    SetActive(LockSign, false);
    SetActive(PlaySign, true);
    SetText(stageName, ClientText(PrologueTitle));
    SetActive(newSign, false);
    UIResourceMgr::singleton()->LoadTalkBGMiniImg(TalkBG, xuZhangID == PrologueVideo ? xuZhang_2 : xuZhang);
    SetActive(leftRole, false);
    SetActive(rightRole, false);
}

// Sets isLock, which makes PlayBack return at once, so the talk ids need no update here.
void PlayBackItemUI::InitLockPlot() {
    isLock = true;
    SetActive(LockSign, true);
    SetText(stageName, ClientText(LockedTitle));
    SetActive(PlaySign, false);
    NotLookSet();
}

// Puts back the cell's first background and the two silhouettes. The roles are activated again
// because an earlier row without a speaker, or a prologue entry, may have hidden them.
void PlayBackItemUI::NotLookSet() {
    SetActive(newSign, false);
    UIResourceMgr::singleton()->LoadTalkBGMiniImg(TalkBG, InitBg);
    for (const auto& [role, name] : {std::pair{leftRole, LeftInitRole}, std::pair{rightRole, RightInitRole}}) {
        if (!role)
            continue;
        SetActive(role, true);
        UIResourceMgr::singleton()->LoadImg_Path(role, name, UIResourceMgr::CARDICON_PATH, resources());
    }
}

void PlayBackItemUI::PlayBack() {
    if (isLock || !data)
        return;
    // Both prologue entries return before the reporting below, so watching them is not recorded.
    if (data->onHookID == PrologueAnimation) {
        UIMgr::singleton()->PlayOP({});
        return;
    }
    if (data->onHookID == PrologueVideo) {
        // The video is chosen by language: with the language "en" the path is "en/CG.mp4".
        UIMgr::singleton()->PlayCG(GameConfig::Current().language + "/CG.mp4");
        return;
    }
    const Ref<IPlotPlayBackClientLogic> logic = GetPlayerLogic<IPlotPlayBackClientLogic>();
    GetPlayerLogic<talk::ITalkLogic>()->ShowTalk(talkID, {});
    // A dialogue that is not new is replayed without telling the server again.
    if (!data->isNew)
        return;
    SetActive(newSign, false);
    // The server and the local logic are given the same pair of onHookID and state, which tells a
    // stage's start talk from its victory talk.
    Player::Me()->SendR(plot::IPlotPlayBackServer::PlayPlot, data->onHookID, data->state);
    logic->LookPlotOver(data->onHookID, data->state);
}

} // namespace game::plot_playback
