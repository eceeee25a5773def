/*
 * Switches the light and fog of the scene and poses its bone, as steps that a clip can call.
 * ResetAnim also runs at start, so the scene begins dark, without fog and with the bone at rest.
 */
#include "ui/behaviours/ChouJiangAnimControl.h"

#include "engine/animation/Animation.h"
#include "engine/scene/Node.h"

namespace game {

namespace {

constexpr Vector3 BoneRestingAngles{0, 0, -40.6f};

} // namespace

void ChouJiangAnimControl::Describe(Class<ChouJiangAnimControl>& c) {
    c.Base<Component>();
    c.Field<&ChouJiangAnimControl::light>();
    c.Field<&ChouJiangAnimControl::Bone>();
    c.Field<&ChouJiangAnimControl::fogroot>();
    // The methods are described along with the fields so that the clip can reach them.
    c.Method<&ChouJiangAnimControl::ResetAnim>();
    c.Method<&ChouJiangAnimControl::showFog>();
    c.Method<&ChouJiangAnimControl::ShowLight>();
    c.Method<&ChouJiangAnimControl::InitLight>();
}

void ChouJiangAnimControl::ResetAnim() {
    light->SetActive(false);
    Bone->SetLocalAngles(BoneRestingAngles);
    fogroot->SetActive(false);
}

void ChouJiangAnimControl::showFog() {
    fogroot->SetActive(true);
}

void ChouJiangAnimControl::ShowLight() {
    light->SetActive(true);
}

void ChouJiangAnimControl::InitLight() {
    light->SetActive(false);
    const auto animation = node()->Get<Animation>();
    // Without an autoPlay name the first state is played, so the Animation needs at least one.
    animation->Play(animation->autoPlay.empty() ? animation->states().First()->name : animation->autoPlay);
}

} // namespace game
