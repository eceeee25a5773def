/*
 * Counts frames and shows their average over each interval, while keeping the rate of the latest
 * frame separately.
 */
#include "ui/behaviours/FPSGameObject.h"

#include "base/Format.h"
#include "base/Numeric.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace game {

void FPSGameObject::Describe(Class<FPSGameObject>& c) {
    c.Base<Component>();
    c.Field<&FPSGameObject::m_fps>();
    c.Field<&FPSGameObject::UpdateInterval>();
}

void FPSGameObject::OnUpdate() {
    ++_frames;
    const double now = GameTime::real();
    if (now > _lastInterval + UpdateInterval) {
        // Divides by the time really elapsed, not by UpdateInterval: 183 frames in 3.05 seconds
        // show as 60.
        if (m_fps)
            m_fps->SetText(Format("FPS:{0}", ToInt(_frames / (now - _lastInterval))));
        _frames = 0;
        _lastInterval = now;
    }
    _nowfps = 1 / GameTime::unscaledDelta();
}

} // namespace game
