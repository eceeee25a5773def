/*
 * Adds up sine waves whose range shrinks from cycle to cycle. Finished waves are removed before
 * the others advance, and the end event is raised in the step that removes the last one, when the
 * offset is already zero.
 */
#include "ui/tweens/animations/Quiver.h"

#include "engine/scene/GameTime.h"
#include "framework/BaseRandom.h"

namespace game {

namespace {

/// Up to a millisecond either way, so that a frequency in time with the fixed step still moves.
float Jitter() {
    constexpr int Steps = 10000;
    return static_cast<float>(BaseRandom::Next(2 * Steps) - Steps) * 0.001f / Steps;
}

} // namespace

void Quiver::SetQuiver(Vector3 vDir, float fFrequency, float fRange, float fAttenuation, float fEndTime) {
    m_vDir = vDir.Normalized();
    m_fFrequency = fFrequency;
    m_fRange = fRange;
    m_fAttenuation = std::max(1 - fAttenuation, 0.0f);
    m_fEndTime = fEndTime;
}

void Quiver::Update(float dt) {
    if (!IsTimeOver())
        m_fCurrentTime += dt;
}

Vector3 Quiver::Calculate() const {
    // With range 10, frequency 5 and a kept share of 0.8, 0.25 seconds make 1.25 cycles: the sine
    // is at its peak and the offset is about 7.6.
    const float cycles = m_fCurrentTime * m_fFrequency;
    return m_vDir * (m_fRange * std::pow(m_fAttenuation, cycles) * std::sin(cycles * 2 * Pi));
}

void QuiverManager::AddQuiver(Vector3 direction, float frequency, float range, float attenuation, float endTime) {
    m_quiver_list.Add({}).SetQuiver(direction, frequency, range, attenuation, endTime);
}

void QuiverManager::Update() {
    // Also keeps the end event from being raised again on each idle step.
    if (!HasOffset())
        return;
    // A frequency of 200 on an exact step of 0.02 would advance 4 whole cycles, where the sine is
    // 0 each time.
    const float step = GameTime::fixedStep() + Jitter();
    m_Offset = {};
    m_quiver_list.RemoveAll([](const Quiver& quiver) { return quiver.IsTimeOver(); });
    for (Quiver& quiver : m_quiver_list) {
        quiver.Update(step);
        m_Offset += quiver.Calculate();
    }
    if (!HasOffset())
        mOnEnd.Raise();
}

} // namespace game
