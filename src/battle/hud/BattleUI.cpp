/*
 * Carries the battle window from creation to the end of the fight. CreateImp restores the speed
 * and makes the heads, OnStart reads the skip count and the unlocks, and StartSequence, launched
 * by StartUI, uncovers the content, picks the state of the skip button and starts the clock.
 * UpdateView then runs the countdown on waiteTime and startTime, where a negative waiteTime means
 * that nothing is left to count. Taps on skip and end both finish the replay through the
 * sequencer's DoGameOver, and the skip also sets _jumpFight first.
 */
#include "battle/hud/BattleUI.h"

#include "base/Class.h"
#include "battle/hud/BattleHead.h"
#include "battle/hud/BuffGrid.h"
#include "battle/hud/RoleFightTipItem.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/rules/Values.h"
#include "battle/stage/DestoryConnect.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/money/api/MoneyTemplates.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/device/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameTime.h"
#include "engine/tween/Tween.h"
#include "records/battle/record/PlaceFightData.h"
#include "shell/helpers/autoplay/SystemAIMgr.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/progress/FollowSlider.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <cmath>

namespace game::hud {
namespace {

constexpr int NotUnlockedText = 247;
constexpr int LockedText = 248;
constexpr int NoSkipsText = 253;
constexpr int SkipCaption = 3000;
constexpr int SpeedCaption = 3001;
constexpr int SpeedLockedMessage = 3700;
constexpr float StartDelay = 0.5f;
constexpr const char* TexiePath = "Effect/texie1_ui";
// Serves twice in ShowTexie: as a picture name it means that the template's own sprites stay, and
// as part of a sprite's name it marks those to be replaced.
constexpr const char* TexiePlaceholder = "fenlier";
constexpr const char* RoleImgPath = "Texture/RoleImg/";

// Null while there is no battlefield, so callers have to check the result before using it.
Ref<replay::IRoundSequencer> Rounds() {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    return field ? field->sequencer() : nullptr;
}

bool MainLineOver(int id) {
    return GetPlayerLogic<replay::IBattleClientLogic>()->GetMainLineOver(id);
}

/// Unlocked by a cleared story node, except on that node's own stage.
bool UnlockedHere(int mainLineId) {
    if (!MainLineOver(mainLineId))
        return false;
    const Ref<replay::IRoundSequencer> rounds = Rounds();
    const int stage = rounds ? rounds->stageID() : 0;
    return GetPlayerLogic<replay::IBattleClientLogic>()->GetMainLineStageID(mainLineId) != stage;
}

// Writes only when the node's own flag differs, and ignores a null node.
void ShowIf(const Ref<Node>& node, bool shown) {
    if (node && node->active() != shown)
        node->SetActive(shown);
}

void ShowIf(const Ref<Component>& component, bool shown) {
    if (component)
        ShowIf(component->node(), shown);
}

} // namespace

// Running state such as addSpeedNow, waiteTime and lastWave is not registered, because the code
// sets it itself.
void BattleUI::Describe(Class<BattleUI>& c) {
    c.Base<View>();
    c.Implements<replay::IBattleUI>();
    c.Field<&BattleUI::m_left_top>();
    c.Field<&BattleUI::m_my_head_poss>();
    c.Field<&BattleUI::m_enemy_head_poss>();
    c.Field<&BattleUI::m_gameOverBtn>();
    c.Field<&BattleUI::m_gameEndBtn>();
    c.Field<&BattleUI::m_gameXXObj>();
    c.Field<&BattleUI::m_gameOverText>();
    c.Field<&BattleUI::m_addSpeedText>();
    c.Field<&BattleUI::m_nowRoundTxt>();
    c.Field<&BattleUI::m_waveObj>();
    c.Field<&BattleUI::m_nowWaveTxt>();
    c.Field<&BattleUI::m_maxWaveTxt>();
    c.Field<&BattleUI::m_content>();
    c.Field<&BattleUI::m_testMsg>();
    c.Field<&BattleUI::m_jumpNumTxt>();
    c.Field<&BattleUI::m_helpObj>();
    c.Field<&BattleUI::GMCloseUIs>();
    c.Field<&BattleUI::GMShowUIClick>();
    c.Field<&BattleUI::proContent>();
    c.Field<&BattleUI::pros>();
    c.Field<&BattleUI::proTxts>();
    c.Field<&BattleUI::proValueTxts>();
    c.Field<&BattleUI::proHead>();
    c.Field<&BattleUI::proQuality>();
    c.Field<&BattleUI::proHp>();
    c.Field<&BattleUI::proMp>();
    c.Field<&BattleUI::m_mpScaleText>();
    c.Field<&BattleUI::proFollowHP>();
    c.Field<&BattleUI::proFollowMP>();
    c.Field<&BattleUI::m_buffParent>();
    c.Field<&BattleUI::ultSkillGrid>();
    c.Field<&BattleUI::helpSkillGrid>();
    c.Field<&BattleUI::m_monsterMsgText>();
    c.Field<&BattleUI::m_leftTipsParent>();
    c.Field<&BattleUI::m_rightTipsParent>();
    c.Field<&BattleUI::m_xinshouQiPaoRoot>();
    c.Method<&BattleUI::ClickAddSpeed>();
    c.Method<&BattleUI::ClickGameOver>();
    c.Method<&BattleUI::EndGameOver>();
    c.Method<&BattleUI::OracleAutoJump>();
    c.Method<&BattleUI::ShowHelpMsg>();
    c.Method<&BattleUI::ShowGMUI>();
    c.Method<&BattleUI::ShowTestData>();
}

// The factories read the caption parents when they are called, not here, where both are still
// null. With drainingPool set, the grid factory hands out null instead of making another grid.
BattleUI::BattleUI()
    : buffGridPools([this] { return drainingPool ? Ref<BuffGrid>() : NewPooledGrid(); }),
      tipItemPool([this] { return NewCaption(m_leftTipsParent); }),
      tipRightItemPool([this] { return NewCaption(m_rightTipsParent); }) {}

void BattleUI::OnCreate() {
    View::OnCreate();
    // The content stays hidden until StartSequence shows it; RefreshHeads also takes this flag as
    // the sign that the battle view has started.
    SetActive(m_content, false);
    SetActive(m_testMsg, false);
    GetPlayerLogic<replay::IBattleClientLogic>()->OnHideGMUIEvent.Add<&BattleUI::HideGMUI>(this);
}

void BattleUI::CreateImp(const Value&) {
    addSpeedNow = Preferences::Current().GetInt(SpeedKey, 0);
    const battle::Place::Value& values = battle::Place::Value::Get();
    waiteTime = values.waiteTime;
    addSpeedMax = values.addSpeedMax;
    ShowProLabels();
    addSpeedFlag = MainLineOver(values.mainLineOver);
    // A stored speed above the highest is applied as it is; the next tap starts again at 1.
    int speed = 1;
    // With no stored speed GetInt gives 0, which the maximum raises to 1. While the speed button
    // is locked a stored speed is ignored, and SetAddSpeed below overwrites it with 1.
    if (addSpeedFlag)
        speed = std::max(addSpeedNow, 1);
    else
        addSpeedNow = 1;
    SetAddSpeed(speed);
    AddAllHead();
    SetActive(proContent, false);
}

void BattleUI::OnStart() {
    View::OnStart();
    if (m_gameOverBtn)
        m_gameOverBtn->SetEnable(false);
    // ShowRoleTipItem puts the caption parents back to these positions, so they are taken before
    // any caption is shown.
    if (m_leftTipsParent)
        m_leftTipsPos = m_leftTipsParent->localPosition();
    if (m_rightTipsParent)
        m_rightTipsPos = m_rightTipsParent->localPosition();

    // Read once: the countdown and ClickGameOver both work with this count, and neither lowers it.
    jumpCount = GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::MoneyEnum::TypeEnum::JumpFightNum);
    const Ref<money::IMoneyTemplate> skips =
        money::MoneyPublicPlugin::GetMoneyTemplate(money::MoneyEnum::TypeEnum::JumpFightNum);
    SetText(m_jumpNumTxt, Format("{0}/{1}", jumpCount, skips ? skips->I_mLimit() : 0));
    SetSkipCaption(ClientText(SkipCaption, ""));

    ShowPaoPao();
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singion())
        guides->DoGuideNodeEndStepEvent.Add<&BattleUI::GuideEndEvent>(this);

    const battle::Place::Value& values = battle::Place::Value::Get();
    // StartSequence reads both flags after its delay, and ShowRound needs isShowEndBtn for the end
    // button.
    jumpFlage = UnlockedHere(values.jumpOpenMainLineID);
    isShowEndBtn = UnlockedHere(values.endOpenMainLineID);
}

void BattleUI::DestroyImp() {
    View::DestroyImp();
    ClearBuffGridPool();
}

void BattleUI::SetVisible(bool visible) {
    node()->SetActive(visible);
}

// The start

void BattleUI::StartUI() {
    // A start while the window is hidden is dropped, not postponed: the content would stay hidden
    // until StartUI is called again with the node active.
    if (node()->activeInTree())
        StartRoutine(StartSequence());
}

Routine BattleUI::StartSequence() {
    co_await Seconds(StartDelay);
    SetActive(m_content, true);
    // A startTime above 0 is what lets CountDownSkip run, so the wait is measured from the moment
    // the content appears.
    startTime = GameTime::real();
    const Ref<replay::IRoundSequencer> rounds = Rounds();
    const Ref<stage_ITEM> stage = rounds ? rounds->StageItem() : nullptr;
    if (!stage)
        co_return;
    if (jumpFlage) {
        // A forced value other than JumpByStage overrules the stage: JumpFree shows the button,
        // anything else shows the lock m_gameXXObj. With JumpByStage the stage's isJump decides,
        // and 1 means that skipping is allowed.
        const int forced = GetPlayerLogic<replay::IBattleClientLogic>()->forceJumpFlage();
        if (forced != replay::JumpByStage) {
            if (forced == replay::JumpFree)
                ShowIf(m_gameOverBtn, true);
            else
                ShowIf(m_gameXXObj, true);
        } else if (stage->isJump == 1) {
            ShowIf(m_gameOverBtn, true);
            // A privileged player is not held to the count, so the number of skips left is
            // blanked.
            if (Privileged())
                SetText(m_jumpNumTxt, "");
        } else {
            ShowIf(m_gameXXObj, true);
            if (const Ref<guide::GuideManager> guides = guide::GuideManager::singion();
                guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing) {
                // During a running tutorial neither way out is offered: this flag also stops
                // ShowRound from bringing up the end button later.
                isShowEndBtn = false;
                ShowIf(m_gameOverBtn, false);
            }
        }
        if (m_gameOverBtn) {
            m_gameOverBtn->SetEnable(true);
            // Under the lock the button looks enabled, and ClickGameOver answers with the locked
            // message. Without the lock it looks disabled until CountDownSkip has finished.
            m_gameOverBtn->SetShowEnable(m_gameXXObj && m_gameXXObj->active());
        }
    } else {
        if (m_gameOverBtn) {
            m_gameOverBtn->SetEnable(true);
            m_gameOverBtn->SetShowEnable(false);
        }
        ShowIf(m_gameXXObj, false);
        // Ends the countdown before it begins; otherwise it would make the button look enabled
        // although skipping is not unlocked.
        waiteTime = -1;
    }
    ShowIf(m_helpObj, stage->isShowHelp == 1);
}

// Every frame

void BattleUI::UpdateView(const FrameTimer&) {
    // Without a sequencer there is no battle to read, so heads and panel keep what they last
    // showed.
    if (!Rounds())
        return;
    CountDownSkip();
    RefreshHeads();
    RefreshPanel();
}

// The countdown runs on real time, so a faster battle does not shorten it.
void BattleUI::CountDownSkip() {
    // Nothing is counted under the lock, after the countdown has ended or before StartSequence has
    // set startTime.
    if ((m_gameXXObj && m_gameXXObj->active()) || waiteTime < 0 || startTime <= 0)
        return;
    const double elapsed = GameTime::real() - startTime;
    if (waiteTime <= elapsed) {
        // Without a skip left or the privilege the button keeps its disabled look, but the caption
        // still loses its number.
        if (jumpCount > 0 || Privileged()) {
            if (m_gameOverBtn && !m_gameOverBtn->ShowEnable())
                m_gameOverBtn->SetShowEnable(true);
            if (m_gameOverBtn && !m_gameOverBtn->Enable())
                m_gameOverBtn->SetEnable(true);
            if (Privileged())
                InvokeAutoPlay(node());
        }
        SetSkipCaption(ClientText(SkipCaption, ""));
        // Makes this branch run once per battle start; later frames return at the top.
        waiteTime = -1;
    } else {
        // Rounding up keeps the number at 1 or more until the wait is over. With a wait of 3
        // seconds, 0.4 elapsed gives ceil(2.6) = 3 and 2.1 elapsed gives ceil(0.9) = 1.
        SetSkipCaption(ClientText(SkipCaption, static_cast<int>(std::ceil(waiteTime - elapsed))));
    }
}

// Called every frame of the countdown, so the label is touched only when the text differs, about
// once a second.
void BattleUI::SetSkipCaption(const std::string& caption) {
    if (m_gameOverText && m_gameOverText->text() != caption)
        m_gameOverText->SetText(caption);
}

bool BattleUI::Privileged() const {
    return GetPlayerLogic<replay::IBattleClientLogic>()->GetPrivilegeIsJump();
}

// Speed

void BattleUI::SetAddSpeed(int v) {
    addSpeedNow = v;
    Preferences::Current().SetInt(SpeedKey, v);
    SetText(m_addSpeedText, ClientText(SpeedCaption, v));
    GameTime::SetScale(static_cast<float>(v));
}

void BattleUI::ClickAddSpeed() {
    if (!addSpeedFlag) {
        ShowTip(SpeedLockedMessage);
        return;
    }
    // Wraps round to 1 past the highest speed. With a maximum of 3 the taps give 1, 2, 3, 1, and a
    // stored 5 goes straight to 1.
    const int next = addSpeedNow + 1 > addSpeedMax ? 1 : addSpeedNow + 1;
    SetAddSpeed(next);
}

// Skip and end

void BattleUI::ClickGameOver() {
    // The checks run from the broadest refusal to the narrowest, so the player is told the first
    // reason that applies: not unlocked, locked on this stage, then no skips left.
    if (!jumpFlage) {
        ShowTip(ClientText(NotUnlockedText));
        return;
    }
    if (m_gameXXObj && m_gameXXObj->active()) {
        ShowTip(ClientText(LockedText));
        return;
    }
    if (Privileged() || jumpCount > 0) {
        // The disabled look means that the countdown is still running, so the tap is ignored
        // without a message.
        if (!m_gameOverBtn || !m_gameOverBtn->ShowEnable())
            return;
        // Set before DoGameOver, so that code reading jumpFight() during that call already sees a
        // skipped battle.
        _jumpFight = true;
        if (const Ref<replay::IRoundSequencer> rounds = Rounds())
            rounds->DoGameOver();
        m_gameOverBtn->SetEnable(false);
        return;
    }
    ShowTip(ClientText(NoSkipsText));
}

// Ends the battle without touching _jumpFight, so it does not count as a skip.
void BattleUI::EndGameOver() {
    if (const Ref<replay::IRoundSequencer> rounds = Rounds())
        rounds->DoGameOver();
    if (m_gameEndBtn)
        m_gameEndBtn->SetEnable(false);
}

// Prefers the end button once ShowRound has shown it, since the skip button is hidden from then
// on.
void BattleUI::OracleAutoJump() {
    if (m_gameEndBtn && m_gameEndBtn->node()->active())
        EndGameOver();
    else
        ClickGameOver();
}

// Rounds and waves

void BattleUI::ShowRound(int round) {
    SetText(m_nowRoundTxt, round);
    // The limit itself counts: with fightEndRoundNum at 5, rounds 1 to 4 change only the number
    // and round 5 swaps the skip button for the end button.
    if (!isShowEndBtn || round < battle::Place::Value::Get().fightEndRoundNum)
        return;
    ShowIf(m_gameEndBtn, true);
    ShowIf(m_gameOverBtn, false);
    GetPlayerLogic<replay::IBattleClientLogic>()->DoUIEndEvent();
    InvokeAutoPlay(node());
}

void BattleUI::ShowWave(int now, int max) {
    // Only the wave number is compared, so a new maximum for the same wave is not shown. lastWave
    // starts at -1, which lets a first wave of 0 through.
    if (now == lastWave)
        return;
    lastWave = now;
    ShowIf(m_waveObj, max != 0);
    SetText(m_nowWaveTxt, now);
    SetText(m_maxWaveTxt, max);
    // The old wave's fighters are cleared from the heads; RefreshHeads binds those of the new wave
    // on a later frame.
    for (const auto& [key, head] : allHead)
        if (head)
            head->InitData();
}

// GM mode

void BattleUI::HideGMUI(bool) {
    for (const Ref<Node>& hidden : GMCloseUIs) {
        if (!hidden)
            continue;
        // The state is saved before the node is hidden, so ShowGMUI leaves a node hidden that was
        // hidden already.
        GMUIDatasDic.Set(hidden, hidden->active());
        hidden->SetActive(false);
    }
    SetActive(GMShowUIClick, true);
}

void BattleUI::ShowGMUI() {
    for (const auto& [hidden, wasActive] : GMUIDatasDic)
        SetActive(hidden, wasActive);
    SetActive(GMShowUIClick, false);
    GetPlayerLogic<replay::IBattleClientLogic>()->ShowGMUIEvent();
}

// The special skill's picture

void BattleUI::ShowTexie(const std::string& hurl, float t) {
    if (!m_left_top)
        return;
    effectObj = resources()->AddGameInstanceAsSubObject(TexiePath, m_left_top);
    if (!effectObj)
        return;
    // The lifetime is set before the early returns below, so an effect that keeps its own picture
    // or finds no texture still gets it.
    effectObj->GetOrAdd<stage::AutoDestoryObj>()->SetTime(t);
    if (hurl == TexiePlaceholder)
        return;
    const Ref<Texture> texture = LoadImageTexture(RoleImgPath + hurl);
    if (!texture)
        return;
    // Inactive renderers are searched too, and just the sprites named after the placeholder
    // change. The new sprite covers the whole texture.
    for (const Ref<SpriteRenderer>& renderer : effectObj->GetAllBelow<SpriteRenderer>(Search::All))
        if (renderer->sprite && renderer->sprite->name.find(TexiePlaceholder) != std::string::npos)
            renderer->sprite = New<Sprite>(
                texture, Rect{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)});
}

// Testers and help

void BattleUI::ShowTestData(bool b) {
    if (!b) {
        SetActive(m_testMsg, false);
        return;
    }
    const Ref<replay::IRoundSequencer> rounds = Rounds();
    const Ref<battle::PlaceFightData> record = rounds ? rounds->ServerPlaceFightData() : nullptr;
    // Without a record the label stays as it was.
    if (!record)
        return;
    SetActive(m_testMsg, true);
    SetText(m_testMsg, Format("StageID:{0}", record->stageID));
}

void BattleUI::ShowHelpMsg(int) {
    UIMgr::singleton()->Open(replay::BattleRuleUIName);
}

} // namespace game::hud
