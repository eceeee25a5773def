/*
 * Hands the classes of the tweens, the effects and a few small behaviours to RegisterClasses, in
 * one function and grouped by area. A class that templates should be able to name belongs in one
 * of these lists. UIEffectMgr has no place here, since code reaches it through its singleton.
 */
#include "ui/effects/Presentation.h"

#include "base/Class.h"
#include "ui/behaviours/FPSGameObject.h"
#include "ui/behaviours/GameObjectDestoryConnect.h"
#include "ui/effects/TextGray.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/effects/UISpriteMeshInstance.h"
#include "ui/effects/gradients/UIColoredTape.h"
#include "ui/effects/gradients/UIGradient.h"
#include "ui/effects/screen/BlackScreenEffect.h"
#include "ui/effects/screen/ColorEffects.h"
#include "ui/effects/screen/RapidBlurEffect.h"
#include "ui/effects/screen/UIImageAlpha.h"
#include "ui/effects/screen/WaterWaveEffect.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/effects/stages/UUEffect.h"
#include "ui/pointer/EventTriggerListener.h"
#include "ui/tweens/animations/ClipHelpers.h"
#include "ui/tweens/animations/UIAniCtrl.h"
#include "ui/tweens/animations/UILiHuiAni.h"
#include "ui/tweens/animations/UISpriteAnimation.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/tweens/groups/UINodeListTween.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/tweens/nodes/UINodeMovesTween.h"
#include "ui/tweens/nodes/UINodeScroll.h"
#include "ui/tweens/values/UINodeNumberRunTween.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"

namespace game {

void RegisterPresentation() {
    RegisterClasses<UINodeFadeTween, UILihuiNodeFadeTween, UINodeBrightnessTween, UINodeMoveByTween, UINodeMoveToTween,
                    UINodeScaleTween, UINodeMovesTween, GameObjectPoints, GameObjectPointData, UINodeScroll>();
    RegisterClasses<UINodeChildsTween, UINodeChildsMoveTween, UINodeListTween>();
    RegisterClasses<UINodeNumberRunTween, UINodeNumberImgRunTween, UINodeSliderTextTween>();
    RegisterClasses<UIAniCtrl, UILiHuiAni, UISpriteAnimation, AniActive, AniChildActive, AniAddEvent>();
    // UIEffectMgr adds UIEffect and TextGray to nodes that lack them, so a template need not carry
    // either; one that does carry a UIEffect brings its own depth and lifetime. UINodeEffectParent
    // has to sit on the same node as the UINodeEffects that asks it for another parent.
    RegisterClasses<UIEffect, UINodeEffects, UINodeEffectParent, TextGray, UISpriteMeshInstance>();
    // UIEffectMgr::ShowBlackScreen looks for a live BlackScreenEffect and does nothing while there
    // is none, so an instance must exist before that call.
    RegisterClasses<BlackScreenEffect, ColorAdjustEffect, ColorCullEffect, WaterWaveEffect, ClickWaterWaveEffect,
                    RapidBlurEffect, UIImageAlpha>();
    RegisterClasses<UGuiEffectManager, UGuiEffect, UUEffectShowItem>();
    RegisterClasses<UIGradient, UIGradientByID, UIGradientNew, ColorGradient, UIColoredTape>();
    RegisterClasses<FPSGameObject, GameObjectDestoryConnect, EventTriggerListener>();
}

} // namespace game
