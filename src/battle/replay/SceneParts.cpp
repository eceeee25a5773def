/*
 * Describes the battle's scene components to the class system and runs the black cover, which
 * enters itself as the current one when created and is then reached through I().
 */
#include "battle/replay/SceneParts.h"

#include "base/Class.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"

namespace game::replay {

void BattleSceneRoot::Describe(Class<BattleSceneRoot>& c) {
    c.Base<Component>();
    c.Field<&BattleSceneRoot::playerCamera>();
    c.Field<&BattleSceneRoot::ObjRoot>();
}

void BattleMainView::Describe(Class<BattleMainView>& c) {
    c.Base<View>();
}

void BlackSceneObj::Describe(Class<BlackSceneObj>& c) {
    c.Base<Component>();
    c.Field<&BlackSceneObj::bgRender>();
}

void BlackSceneObj::OnCreate() {
    current = this;
    if (bgRender)
        bgMaterial = bgRender->sharedMaterial();
    node()->SetActive(false);
}

void BlackSceneObj::OnDestroy() {
    // A newer cover may have taken the slot, so only the cover that still holds it empties it.
    if (current.Lock().get() == this)
        current = nullptr;
}

void BlackSceneObj::FadeIn(float) {
    node()->SetActive(true);
}

void BlackSceneObj::FadeOut(float) {
    node()->SetActive(true);
}

} // namespace game::replay
