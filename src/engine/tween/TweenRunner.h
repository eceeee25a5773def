#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game {

class Tween;

/// The engine's service that owns the live tweens and steps them once a frame, oldest first.
class TweenRunner final : public Object {
public:
    ~TweenRunner() override;

    void Add(Ref<Tween> tween);
    List<Ref<Tween>> BoundTo(const Ref<Object>& target) const;
    void KillAll();

private:
    void OnConstructed() override;
    void Step();

    List<Ref<Tween>> tweens; // shrinks only at the end of Step
};

} // namespace game
