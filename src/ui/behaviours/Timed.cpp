/*
 * Acts on nodes later in three ways: one delayed destruction, one running clock that is compared
 * with a list of times, or one waiting routine for each node.
 */
#include "ui/behaviours/Timed.h"

#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

// Takes the reference by value, because the routine outlives the call that starts it. The node may
// be gone after the wait, hence the check.
Routine ActivateAfter(Ref<Node> target, float seconds) {
    co_await Seconds(seconds);
    if (target)
        target->SetActive(true);
}

} // namespace

void AutoDestroy::Describe(Class<AutoDestroy>& c) {
    c.Base<Component>();
    c.Field<&AutoDestroy::LifeTime>();
}

void AutoDestroy::OnStart() {
    node()->DestroyAfter(LifeTime);
}

void Delay::Describe(Class<Delay>& c) {
    c.Base<Component>();
    c.Field<&Delay::m_objs>();
    c.Field<&Delay::m_times>();
}

void Delay::OnStart() {
    for (int i = 0; i < m_objs.Count(); ++i) {
        m_objs[i]->SetActive(false);
        m_checks.Add(i);
    }
}

void Delay::OnUpdate() {
    timeCount += GameTime::delta();
    // With times of 1 and 2.5, a clock that jumps from 0.9 to 2.6 shows both nodes in one update.
    for (const int due : m_checks.FindAll([this](int i) { return m_times[i] <= timeCount; })) {
        // Each index leaves the list when it falls due, so a node that is hidden again later stays
        // hidden.
        m_checks.Remove(due);
        if (m_objs[due])
            m_objs[due]->SetActive(true);
    }
}

void PlayDelay::Describe(Class<PlayDelay>& c) {
    c.Base<Component>();
    c.Field<&PlayDelay::gos>();
    c.Field<&PlayDelay::delaytime>();
}

void PlayDelay::OnStart() {
    for (int i = 0; i < gos.Count(); ++i)
        StartRoutine(ActivateAfter(gos[i], delaytime[i]));
}

} // namespace game
