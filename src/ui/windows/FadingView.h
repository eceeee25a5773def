#pragma once

#include "ui/windows/View.h"

namespace game {

/// A pop-up that fades in, and fades out before it closes. Its template binds the shade behind it to `Close1`.
class FadingView : public View {
public:
    static constexpr float FadeSeconds = 0.5f;

    static void Describe(Class<FadingView>& c);

    /// Fades out, then closes.
    virtual void Close1();

protected:
    void OnStart() override;
    /// Its buttons can still be reached meanwhile, so one that must act only once asks this first.
    bool isFadingOut() const { return fadingOut; }

private:
    bool fadingOut = false;
};

} // namespace game
