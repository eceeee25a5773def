/*
 * Redraws a row of dots on a repeating timer, which is taken in OnStart and held until OnDestroy
 * cancels it. SetValue writes a percentage into the same label.
 */
#include "shell/login/start/UIGameLoad.h"

#include "base/Class.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/time/TimeMgr.h"

namespace game {
namespace {

constexpr double DotSeconds = 0.5;
constexpr int MostDots = 4;

} // namespace

void UIGameLoad::Describe(Class<UIGameLoad>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIGameLoad::resourceLoadSlider>();
    c.Field<&UIGameLoad::resourceLoadText>();
}

void UIGameLoad::OnStart() {
    handle = TimeMgr::singleton()->AddEvent(DotSeconds, Bind<&UIGameLoad::Show>(this));
}

void UIGameLoad::OnDestroy() {
    if (handle)
        std::exchange(handle, nullptr)->Cancle();
    UIItemWidget::OnDestroy();
}

void UIGameLoad::Show() {
    std::string dots;
    // The remainder runs from 0 to 4, so the row can be empty: frame 133 gives 133 % 5 = 3 dots.
    for (int64_t left = TimeMgr::singleton()->total_frames % (MostDots + 1); left > 0; --left)
        dots += ". ";
    SetText(resourceLoadText, dots);
}

void UIGameLoad::SetValue(float v) {
    if (!resourceLoadSlider)
        return;
    resourceLoadSlider->SetValue(v);
    // The cast cuts off, so 0.999 shows 99% and 100% appears only when v reaches 1.
    SetText(resourceLoadText, Format("{0}%", static_cast<int>(v * 100)));
}

} // namespace game
