#pragma once

#include "base/Callback.h"
#include "engine/math/Vector.h"

#include <string>

namespace game {

/// A speech bubble.
class IBubbleTip {
public:
    virtual ~IBubbleTip() = default;

    virtual void SetPos(Vector2 pos) = 0;
    virtual void SetWH(Vector2 wh) = 0;
    virtual void SetScale(Vector2 scale) = 0;
    /// The bubble appears, fitted to the message, in the next frame.
    virtual void SetMsg(const std::string& msg, bool openAnim) = 0;
    /// Calls back just before the bubble is destroyed.
    virtual void Close(bool closeAnim, Action<> closeAction = {}) = 0;
    virtual void DestroyTip() = 0;
};

} // namespace game
