/*
 * Shows load progress as text and as a bar. SetProgress sets the goal in showProgress; the tween,
 * or a direct call when there is none, brings nowProgress there through UpdateProcess, which also
 * reports completion.
 */
#include "ui/loading/LoadingUI.h"

#include "engine/canvas/controls/Slider.h"
#include "engine/scene/GameTime.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"

namespace game {

namespace {

constexpr int LoadingPercent = 4317;

} // namespace

void LoadingUI::Describe(Class<LoadingUI>& c) {
    c.Base<View>();
    c.Field<&LoadingUI::msg>();
    c.Field<&LoadingUI::slider>();
    c.Field<&LoadingUI::numberTween>();
}

void LoadingUI::OnCreate() {
    UpdateText();
    if (!node()->parent())
        node()->KeepAcrossScenes();
}

void LoadingUI::OnDestroy() {
    View::OnDestroy();
    // Emptied before it runs, so the action cannot run twice.
    Invoke(std::exchange(DestroyAction, {}));
}

void LoadingUI::SetProgress(int v) {
    if (std::exchange(showProgress, v) == v)
        return;
    if (numberTween)
        ResetTween();
    else
        UpdateProcess(v);
}

void LoadingUI::ResetTween() {
    // Starts from the number on show, so a goal that changes midway causes no jump: at 40 with a
    // new goal of 70, it runs from 40 to 70.
    numberTween->SetNumber(nowProgress);
    numberTween->progressCallback = Bind<&LoadingUI::UpdateProcess>(this);
    numberTween->endCallback = Bind(this, [this] { UpdateProcess(nowProgress); });
    numberTween->RunTween(showProgress);
}

void LoadingUI::UpdateProcess(int pv) {
    nowProgress = pv;
    UpdateText();
    if (pv >= Complete)
        Invoke(LoadEnd);
}

void LoadingUI::UpdateText() {
    SetText(msg, ClientText(LoadingPercent, Format("{0}%", nowProgress)));
    SetBar(slider, nowProgress, Complete);
}

float LoadingUI::tweenTime() const {
    // The extra fixed step is counted even without a tween, so the result is not zero then.
    return (numberTween ? numberTween->m_time : 0) + GameTime::fixedStep();
}

void LoadingUI::Stop() {
    if (numberTween)
        numberTween->Kill();
}

} // namespace game
