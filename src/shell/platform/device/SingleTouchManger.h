#pragma once

#include "framework/Singleton.h"

namespace game {

/// For an action that two fingers must not start twice in one frame: drop it if ThisFrameTouch, else SetTouch.
class SingleTouchManger final : public Singleton<SingleTouchManger> {
public:
    bool ThisFrameTouch() const { return thisFrameTouch; }
    void SetTouch() { thisFrameTouch = true; }
    /// Once a frame.
    void Update() { thisFrameTouch = false; }

private:
    bool thisFrameTouch = false;
};

} // namespace game
