#pragma once

#include "base/Ref.h"
#include "engine/math/Vector.h"

namespace game {

class Label;

class IProgress {
public:
    virtual ~IProgress() = default;

    virtual void SetPos(Vector2 pos) = 0;
    virtual void SetWH(Vector2 wh) = 0;
    virtual void SetScale(Vector2 scale) = 0;
    /// Also writes "now/total". A total of 0 shows an empty bar.
    virtual void SetProgress(int64_t now, int64_t total) = 0;
    virtual void SetProgress(float progress) = 0;
    virtual void SetCountVisible(bool show) = 0;
    /// While it is set, an animated change waits for StartChange.
    virtual void SetDelayChange(bool delayChange) = 0;
    virtual bool DelayChange() const = 0;
    virtual void StartChange() = 0;
    virtual void SetTargetText(const Ref<Label>& text) = 0;
};

} // namespace game
