#pragma once

#include "framework/Singleton.h"

namespace game {
class IEventHandle;
}

namespace game::guide {

/// A developer's aid that plays the tutorial by itself: every few seconds it clicks for the overlay, or closes a
/// dialogue that is in the way. Once started, only a relogin stops it.
class GuideTestManager final : public Singleton<GuideTestManager> {
public:
    /// Made on first use.
    static Ref<GuideTestManager> singion();

    /// Unless it is `automatic`, each tick also opens the channel's account settings, to try a step's logout.
    void StartTest(int guideID, bool automatic);

private:
    void DoEvent() const;

    Ref<IEventHandle> timeEventHandle;
    bool autoGuide = true;
};

} // namespace game::guide
