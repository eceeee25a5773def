/*
 * Runs the fades on the view's node; View::Close is only the callback of the fade-out.
 */
#include "ui/windows/FadingView.h"

#include "ui/tweens/UITween.h"

namespace game {

void FadingView::Describe(Class<FadingView>& c) {
    c.Base<View>();
    c.Method<&FadingView::Close1>();
}

void FadingView::OnStart() {
    UITween::FadeIn(node(), FadeSeconds);
}

void FadingView::Close1() {
    // The exchange lets the first call alone start the fade, however often the button is pressed.
    if (!std::exchange(fadingOut, true))
        UITween::FadeOut(node(), FadeSeconds, Bind<&View::Close>(this));
}

} // namespace game
