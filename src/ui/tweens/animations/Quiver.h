#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/math/Vector.h"

namespace game {

/// A damped vibration along one direction.
class Quiver {
public:
    /// `fAttenuation` is the share of the range that each cycle loses.
    void SetQuiver(Vector3 vDir, float fFrequency, float fRange, float fAttenuation, float fEndTime);
    void SetLiveTime(float fEndTime) { m_fEndTime = fEndTime; }
    void Reset() { m_fCurrentTime = 0; }

    bool IsTimeOver() const { return m_fCurrentTime >= m_fEndTime; }
    void Update(float dt);
    /// The offset at the present time.
    Vector3 Calculate() const;

private:
    float m_fCurrentTime = 0;
    float m_fEndTime = 1;
    Vector3 m_vDir;
    float m_fFrequency = 200;
    float m_fRange = 0.1f;
    float m_fAttenuation = 1; // the share that each cycle keeps
};

/// Sums vibrations into one offset. Its host updates it once per fixed step.
class QuiverManager {
public:
    void AddQuiver(const Quiver& quiver) { m_quiver_list.Add(quiver); }
    void AddQuiver(Vector3 direction, float frequency, float range, float attenuation, float endTime);
    void AddEndEvent(const Ref<Object>& owner, std::function<void()> endFun) { mOnEnd.Add(owner, std::move(endFun)); }

    void Update();
    bool HasOffset() const { return !m_quiver_list.IsEmpty(); }
    Vector3 GetCurOffset() const { return m_Offset; }

    /// The last vibration has been removed.
    Event<> mOnEnd;

private:
    Vector3 m_Offset;
    List<Quiver> m_quiver_list;
};

} // namespace game
