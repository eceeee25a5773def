/*
 * Tells the class descriptions which members of the effect entries are described fields. The two
 * derived structs name EffectPlacement as their base, so its fields are listed once.
 */
#include "ui/effects/EffectAddData.h"

#include "engine/scene/Node.h"
#include "ui/effects/UIEffect.h"

namespace game {

void EffectPlacement::Describe(Class<EffectPlacement>& c) {
    c.Field<&EffectPlacement::path>();
    c.Field<&EffectPlacement::m_effect>();
    c.Field<&EffectPlacement::m_depth>();
    c.Field<&EffectPlacement::m_effectPos>();
    c.Field<&EffectPlacement::m_effectScale>();
    c.Field<&EffectPlacement::bLocalization>();
}

void EffectTweenAddData::Describe(Class<EffectTweenAddData>& c) {
    c.Base<EffectPlacement>();
    c.Field<&EffectTweenAddData::m_tweenAddDelay>();
}

// startTime and quickEnd stay out: they are running state, which UINodeEffects sets anew in
// DoEffect.
void EffectAddData::Describe(Class<EffectAddData>& c) {
    c.Base<EffectPlacement>();
    c.Field<&EffectAddData::m_parent>();
    c.Field<&EffectAddData::m_delay>();
    c.Field<&EffectAddData::tweenAddDelay>();
}

} // namespace game
