/*
 * Passes the component classes of this part of the UI to RegisterClasses, in one call for each
 * group: red points, touch, framing, then scenery and effects. Callers need only the small header,
 * since the includes of the component classes stay here.
 */
#include "ui/scenes/SceneClasses.h"

#include "base/Class.h"
#include "ui/behaviours/AddPrefab.h"
#include "ui/behaviours/BindRoleNode.h"
#include "ui/behaviours/BundleObjShaderReset.h"
#include "ui/behaviours/ChouJiangAnimControl.h"
#include "ui/behaviours/MoveUVEX.h"
#include "ui/behaviours/ObjRotation.h"
#include "ui/behaviours/Particles.h"
#include "ui/behaviours/PlayEffect_1.h"
#include "ui/behaviours/Timed.h"
#include "ui/framing/AdjustTransformUtil.h"
#include "ui/red_points/RedPointEvent.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/red_points/RedPointUI.h"
#include "ui/touch/MouseEffect.h"
#include "ui/touch/ObjectTouchDragger.h"
#include "ui/touch/RayEventBlock.h"
#include "ui/touch/ScreenTouchMoveEvent.h"

namespace game {

// A new component of these groups needs its include above and its name in one of the lists;
// deriving from Component does not enter it here.
void RegisterSceneClasses() {
    RegisterClasses<RedPointManager, RedPointEvent, RedPointUI, RedPointParent, RedPointParentID>();
    RegisterClasses<RayEventBlock, ObjectTouchDragger, ScreenTouchMoveEvent, MouseEffect>();
    RegisterClasses<AdjustTransformManager, AdjustTransformType, AdjustTransformUtil>();
    RegisterClasses<AddPrefab, AutoDestroy, BindEffectNode, BindRoleNode, BundleObjShaderReset, ChouJiangAnimControl,
                    Delay, MoveUVEX, ObjRotation, ParticleScaler, PlayDelay, PlayEffect_1, ScaleParticles, Vortex>();
}

} // namespace game
