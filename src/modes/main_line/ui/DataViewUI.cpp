/*
 * Keeps the boss button and its countdown in step with the main line. Creation caches the battle
 * value and subscribes to team, hero and stage events; start adds the effect and a routine that
 * calls UpdateUIShow once a second. That method picks the state in a fixed order: no further
 * stage, then a running countdown, then the level and battle value test. Team and hero changes
 * only refresh the cached battle value and the grey state, and the effect follows on the next
 * second.
 */
#include "modes/main_line/ui/DataViewUI.h"

#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/ui/MainLineUI.h"
#include "shell/helpers/text/TimeTexts.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"

namespace game::main_line {
namespace {

constexpr int EffectDepth = 50;

int Now() {
    return TimeMgr::singleton()->totalSecond();
}

int Level() {
    return Player::Me()->baseInfo()->level;
}

int64_t BattleValue() {
    return Player::Me()->baseInfo()->battleValue;
}

} // namespace

void DataViewUI::Describe(Class<DataViewUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DataViewUI::LeftSecondText>();
    c.Field<&DataViewUI::leftSecondRoot>();
    c.Field<&DataViewUI::btn_zhanDou>();
    c.Field<&DataViewUI::btnFightEffectRoot>();
    c.Field<&DataViewUI::mainlineUI>();
}

// Without a main-line team this stops early, so no handler is added and isOver, bv and
// leftSecondUpdateTime keep their defaults.
void DataViewUI::OnCreate() {
    UIItemWidget::OnCreate();
    const auto teams = GetPlayerLogic<team::ITeamLogic>();
    team = teams->GetTeam(team::TeamMapType::MainLine);
    if (!team) {
        MyLog::LogError("team is null,{0}", static_cast<int>(team::TeamMapType::MainLine));
        return;
    }
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    const Ref<onhook_ITEM>& row = logic->onhook();
    // True on the last stage: the current row names a next stage that the table does not hold.
    // UpdateUIShow then greys the button once and leaves it so.
    isOver = row && !OnhookTable::Find(row->nextOnHook);
    bv = BattleValue();
    leftSecondUpdateTime = logic->leftSecondUpdateTime();
    logic->ExchangeFightTxt.Add<&DataViewUI::ShowBthFightTxt>(this);
    teams->OnTeamHerosUpdate.Add<&DataViewUI::OnTemaChange>(this);
    GetPlayerLogic<hero::IHeroPublicLogic>()->onHeroChanged.Add<&DataViewUI::OnHeroChange>(this);
}

void DataViewUI::OnStart() {
    UIItemWidget::OnStart();
    if (btnFightEffectRoot)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(EffectName, btnFightEffectRoot)) {
            effect->SetDepth(EffectDepth);
            effGO = effect->node();
            effGO->SetLocalPosition(Vector3(0.5f, 0, 0));
            effGO->SetLocalScale(Vector3(1.0625f, 1, 1));
        }
    // Comes after the effect is created, because this first pass already shows or hides effGO.
    UpdateUIShow(true);
    StartRoutine(PerSecond());
}

Routine DataViewUI::PerSecond() {
    while (true) {
        co_await Seconds(1);
        UpdateUIShow(false);
    }
}

// Both limits are inclusive: with a needed level of 30 and battle value of 5000, exactly 30 and
// 5000 opens the fight, while level 29 does not at any strength. No current row counts as closed.
bool DataViewUI::IsOpenBy(int64_t battleValue) const {
    const Ref<onhook_ITEM>& row = GetPlayerLogic<IMainLineLogic>()->onhook();
    return row && Level() >= row->challengeBoosNeedLevel && battleValue >= row->challengeBoosNeedbattlevalue;
}

void DataViewUI::Grey(bool gray) {
    if (btn_zhanDou)
        UIEffectMgr::singleton()->ShowGray(btn_zhanDou, gray);
}

// The argument is not used. When UpdateUIShow calls this, its later countdown check decides again
// whether leftSecondRoot stays visible.
void DataViewUI::ShowBthFightTxt(int) {
    SetActive(btn_zhanDou, true);
    SetActive(leftSecondRoot, true);
}

void DataViewUI::ShowFightBtnEffect() {
    if (!isLimitShow && effGO && !effGO->active())
        effGO->SetActive(true);
}

void DataViewUI::HideFightBtnEffect() {
    if (effGO && effGO->active())
        effGO->SetActive(false);
}

// IsShowFightEffect is left as it is, so ShowHideEffect knows whether there is an effect to bring
// back.
void DataViewUI::HideShowEffect() {
    isLimitShow = true;
    if (IsShowFightEffect)
        HideFightBtnEffect();
}

void DataViewUI::ShowHideEffect() {
    isLimitShow = false;
    if (IsShowFightEffect)
        ShowFightBtnEffect();
}

void DataViewUI::UpdateUIShow(bool isInit) {
    const Ref<IMainLineLogic> logic = GetPlayerLogic<IMainLineLogic>();
    if (isOver) {
        if (isInit) {
            Grey(true);
            HideFightBtnEffect();
            SetActive(leftSecondRoot, false);
        }
        return;
    }
    const int now = Now();
    // A stamp of 0 skips this block. After a victory the stamp is not moved; otherwise it advances
    // to now, so the text is written at most once per second.
    if (leftSecondUpdateTime != 0 && now > leftSecondUpdateTime) {
        if (logic->isCurrentLevelVictory()) {
            ShowBthFightTxt(0);
        } else {
            leftSecondUpdateTime = now;
            // leftSecond() is a point in time, not a duration: with leftSecond() at 1000 and now
            // at 940, 60 seconds are left.
            const int left = logic->leftSecond() - leftSecondUpdateTime;
            if (left < 0)
                ShowBthFightTxt(0);
            else
                UpdateLeftSecond(left);
        }
    }
    // The countdown outranks strength: even a strong enough player sees a grey button until it
    // ends. Clearing IsShowFightEffect also keeps ShowHideEffect from lighting the effect
    // meanwhile.
    if (now < logic->leftSecond()) {
        SetActive(leftSecondRoot, true);
        Grey(true);
        HideFightBtnEffect();
        IsShowFightEffect = false;
        return;
    }
    SetActive(leftSecondRoot, false);
    if (!btn_zhanDou)
        return;
    // Tests the cached value, which UpdateBv renews after a team or hero change.
    if (!IsOpenBy(bv)) {
        Grey(true);
        IsShowFightEffect = false;
        HideFightBtnEffect();
    } else {
        Grey(false);
        IsShowFightEffect = true;
        ShowFightBtnEffect();
    }
}

// Below one second the countdown is hidden and the button is judged by the current battle value
// instead of the cached one.
void DataViewUI::UpdateLeftSecond(int leftTimeTemp) {
    if (leftTimeTemp < 1) {
        SetActive(leftSecondRoot, false);
        if (!team) {
            MyLog::LogError("team is null,{0}", static_cast<int>(team::TeamMapType::MainLine));
            return;
        }
        if (btn_zhanDou)
            Grey(!IsOpenBy(BattleValue()));
        return;
    }
    SetActive(leftSecondRoot, true);
    const NullableString text = TimeTool::SwitchLeftSecondToHMS(leftTimeTemp);
    if (text.IsNull())
        MyLog::LogError("PlayerMainLine-Update-不存在字符串ID：216");
    else if (!LeftSecondText)
        MyLog::LogError("DataViewUI-UpdateLeftSecond-LeftSecondText不存在");
    else
        SetText(LeftSecondText, text.str());
}

void DataViewUI::OnTemaChange(team::TeamMapType type) {
    if (type != team::TeamMapType::MainLine)
        return;
    team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(team::TeamMapType::MainLine);
    UpdateBv();
}

// Only heroes in the main-line team matter here; a change to another hero leaves the cached value
// alone.
void DataViewUI::OnHeroChange(hero::eHeroChangeType, const Ref<hero::IHeroPublic>& hero,
                              const Ref<hero::HeroSynBaseData>&) {
    if (team && hero && team->GetPublicHeros().Contains(hero))
        UpdateBv();
}

Task<> DataViewUI::UpdateBv() {
    co_await TimeMgr::singleton()->NextFrameAsync();
    // The widget can be destroyed during the awaited frame, so this test has to precede the use of
    // its members.
    if (hasDestroy())
        co_return;
    bv = BattleValue();
    // Only level and battle value: during a countdown this may un-grey until the next second greys it again.
    Grey(!IsOpenBy(bv));
}

} // namespace game::main_line
