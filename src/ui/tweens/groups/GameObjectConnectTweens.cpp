/*
 * Keeps the tweens registered for one node and passes commands on to them. A start or end callback
 * is hung on a single tween, picked from the list as it stands at the call, so the tweens have to
 * be registered first.
 */
#include "ui/tweens/groups/GameObjectConnectTweens.h"

#include "engine/scene/Node.h"
#include "ui/tweens/UINodeBaseTween.h"

namespace game {

namespace {

constexpr float NeverStarts = 1000;

} // namespace

void GameObjectConnectTweens::AddConnectTween(const Ref<Tween>& tween) {
    if (!m_tweens.Contains(tween))
        m_tweens.Add(tween);
}

// The list is emptied before the first kill, so code that a kill sets off may add new tweens
// without disturbing the loop.
void GameObjectConnectTweens::Kill(bool complete) {
    for (const Ref<Tween>& tween : std::exchange(m_tweens, {}))
        tween->Kill(complete);
}

void GameObjectConnectTweens::QuickEnd() {
    for (const Ref<Tween>& tween : m_tweens)
        tween->SetSpeed(UINodeBaseTween::QuickEndSpeed);
}

void GameObjectConnectTweens::Pause() {
    for (const Ref<Tween>& tween : m_tweens)
        tween->Pause();
}

void GameObjectConnectTweens::Resume() {
    for (const Ref<Tween>& tween : m_tweens)
        tween->Restart();
}

// The smallest delay wins, and on a tie the tween added earlier: of 0.3, 0.1 and 0.1 the second is
// chosen. With an empty list the callback is dropped.
void GameObjectConnectTweens::AddStartCallBack(NodeCallback complete) {
    Ref<Tween> first;
    for (const Ref<Tween>& tween : m_tweens)
        if (tween->delay() < (first.IsNull() ? NeverStarts : first->delay()))
            first = tween;
    if (first)
        first->OnPlay([complete, own = node()] { Invoke(complete, own); });
}

// Delay and duration count together: 0.5 + 0.2 ends later than 0.1 + 0.4.
void GameObjectConnectTweens::AddEndCallBack(NodeCallback complete) {
    const auto endOf = [](const Ref<Tween>& tween) { return tween->delay() + tween->duration(); };
    Ref<Tween> last;
    for (const Ref<Tween>& tween : m_tweens)
        if (last.IsNull() || endOf(tween) > endOf(last))
            last = tween;
    if (last)
        last->OnComplete([complete, own = node()] { Invoke(complete, own); });
}

} // namespace game
