/*
 * Moves a value from what a getter returns to a given end, handing every intermediate value to a
 * setter. Tween::To packs both callbacks into a ValueTween and returns it as a plain Tween, whose
 * virtual hooks read the start, show a moment, rewind and release. Drive is the same tween over a
 * bare 0 to 1.
 */
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

template <class T>
class ValueTween final : public Tween {
public:
    ValueTween(const Ref<Object>& target, std::function<T()> get, Action<T> set, T end, float seconds)
        : Tween(target, seconds), get(std::move(get)), set(std::move(set)), end(end) {}

private:
    void ReadStart() override { start = get(); }
    void Show(double seconds) override {
        // At progress 1 the end itself is passed, since start + (end - start) can miss it by
        // rounding.
        const float progress = Progress(seconds);
        set(progress == 1 ? end : start + (end - start) * progress);
    }
    void Rewind() override { set(start); }
    // Frees whatever the callbacks captured, so a capture that leads back to this tween stops
    // being a cycle.
    void Release() override {
        get = nullptr;
        set = nullptr;
    }

    std::function<T()> get;
    Action<T> set;
    T start{};
    T end;
};

} // namespace

// type_identity_t keeps the callbacks out of deduction: T comes from `end` alone, and lambdas
// convert.
template <class T>
Ref<Tween> Tween::To(const Ref<Object>& target, std::type_identity_t<std::function<T()>> get,
                     std::type_identity_t<Action<T>> set, T end, float seconds) {
    return New<ValueTween<T>>(target, std::move(get), std::move(set), end, seconds);
}

// The template's body is visible only here, so another T needs its own line to link elsewhere.
template Ref<Tween> Tween::To(const Ref<Object>&, std::function<float()>, Action<float>, float, float);
template Ref<Tween> Tween::To(const Ref<Object>&, std::function<double()>, Action<double>, double, float);
template Ref<Tween> Tween::To(const Ref<Object>&, std::function<Vector2()>, Action<Vector2>, Vector2, float);
template Ref<Tween> Tween::To(const Ref<Object>&, std::function<Vector3()>, Action<Vector3>, Vector3, float);
template Ref<Tween> Tween::To(const Ref<Object>&, std::function<Color()>, Action<Color>, Color, float);

Ref<Tween> Tween::Drive(const Ref<Object>& target, float seconds, Action<float> set) {
    // Show calls the setter unchecked, so an empty one is replaced by one that does nothing.
    return To<float>(target, [] { return 0.0f; }, set ? std::move(set) : [](float) {}, 1, seconds);
}

} // namespace game
