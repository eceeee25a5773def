/*
 * Registers the component classes of the battle stage in one place and then calls
 * Role::ClearShared. The classes go in three groups: fighters with the general stage objects, then
 * effects with camera and backdrop, then the overlay.
 */
#include "battle/stage/StageClasses.h"

#include "base/Class.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/backdrop/SkyOverBand.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/BulletObj.h"
#include "battle/stage/effects/ConnectEffect.h"
#include "battle/stage/effects/EffectController.h"
#include "battle/stage/effects/EffectParts.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleAnimation.h"
#include "battle/stage/fighters/RoleManager.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/stage/overlay/BindTransformUI.h"
#include "battle/stage/overlay/NumberImgUI.h"
#include "battle/stage/overlay/PlaceFightUI.h"
#include "battle/stage/overlay/RoleImgUI.h"

namespace game::stage {

void RegisterStageClasses() {
    // A class is registered only by being named in one of these lists; its own Describe does not
    // add it.
    RegisterClasses<StageObject, DestoryConnect, AutoDestoryObj, Role, PlayerRole, MonsterRole, RoleShadow, RoleSimple,
                    AnimRoleColor>();
    RegisterClasses<EffectController, BulletObj, ConnectEffect, EffectConnect, MirrorCamera, MirrorEffect, UVGameObject,
                    FightCamera, SkyOverBand>();
    RegisterClasses<PlaceFightUI, HurtItem, BindTransformUI, RoleUpUI, ModelSpeakUI, NumberImgUI, NumberImg,
                    RoleImgUI>();
    // Part of every call, so calling this function again does more than repeat the registration.
    Role::ClearShared();
}

} // namespace game::stage
