#pragma once

#include "engine/tween/Tween.h"

namespace game {

/// Tweens, pauses and callbacks on one time line. The parts must be new; from then on the sequence alone drives them,
/// with their own delays, eases and callbacks, and kills them with itself. Each reads its start value when its turn
/// first comes.
class Sequence final : public Tween {
public:
    static Ref<Sequence> Create(const Ref<Object>& target) { return New<Sequence>(target); }
    explicit Sequence(const Ref<Object>& target) : Tween(target, 0) {}

    /// After everything so far.
    Ref<Sequence> Append(const Ref<Tween>& tween);
    /// Together with what was appended last.
    Ref<Sequence> Join(const Ref<Tween>& tween) { return Insert(lastAppended, tween); }
    Ref<Sequence> Insert(float time, const Ref<Tween>& tween);
    Ref<Sequence> AppendInterval(float seconds);
    Ref<Sequence> AppendCallback(Action<> callback);
    Ref<Sequence> InsertCallback(float time, Action<> callback);

private:
    struct Part {
        float time;
        Ref<Tween> tween;
    };

    void Show(double seconds) override;
    void Rewind() override;
    void Release() override;

    List<Part> parts; // in order of time
    float lastAppended = 0;
};

} // namespace game
