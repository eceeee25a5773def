/*
 * Sets up idle shows through free functions that keep no state of their own and work on the
 * fighter, camera or component passed in. ShowEntry serves before a fighter exists, while
 * LoadClips needs one that already has its model.
 */
#include "battle/replay/idle/IdleShow.h"

#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/MirrorCamera.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"
#include "records/battle/record/PlaceRoleData.h"
#include "ui/windows/View.h"

namespace game::replay::idle {

using battle::ProType;

constexpr double ShowHp = 100000;

// Camp 1 makes a player and any other camp a monster. The base values are copied once pros is
// filled, so both start out equal.
Ref<battle::PlaceRoleData> ShowEntry(int camp, int id, int cardId, double attack) {
    const auto entry = New<battle::PlaceRoleData>();
    entry->camp = camp;
    entry->id = id;
    entry->cardId = cardId;
    entry->roleType = camp == 1 ? battle::RoleType::Player : battle::RoleType::Monster;
    entry->pros = {{ProType::HP_Max, ShowHp}, {ProType::HP_Current, ShowHp}, {ProType::Attack, attack}};
    entry->basePros = entry->pros;
    return entry;
}

void LoadClips(const PlaceRoleAIData& fighter, const List<std::string>& actions) {
    const Ref<stage::RoleManager> models = stage::RoleManager::singleton();
    if (!models || !fighter.model)
        return;
    for (const std::string& action : actions)
        models->LoadRoleAnimation(fighter.model, fighter.model->modelId, action);
}

void FrameShow(stage::FightCamera& camera) {
    camera.Init(nullptr, -550, 90, 9, 5, 15, {-0.6f, 0.35f, -0.76f});
    camera.obliqueness = {0, 0};
    camera.ApplyFovY(30);
    // The camera follows its look target only if it has one; otherwise the mode stays as Init left
    // it.
    if (camera.lookTarget)
        camera.lookMode = stage::FightCamera::LookMode::LookTarget;
}

void BindToView(const Component& show, const Ref<Camera>& own) {
    if (const Ref<stage::RoleManager> models = stage::RoleManager::singleton())
        models->SetShadowRootRotation(Quaternion::FromAngles(-5, 0, 0));
    // The show draws its fighters through its own camera, when its template has one; else the window's camera does.
    Ref<Camera> camera = own;
    if (!camera) {
        const Ref<View> view = show.node()->GetAbove<View>();
        const Ref<Canvas> canvas = view ? view->RootCanvas() : nullptr;
        camera = canvas ? canvas->camera() : nullptr;
    }
    // With neither an own camera nor a window above that has one, the mirror camera is left
    // unbound, though the shadows are already tilted.
    if (!camera)
        return;
    if (const Ref<stage::MirrorCamera> mirror = show.node()->GetBelow<stage::MirrorCamera>(Search::All))
        mirror->SetBindCarmera(camera);
}

} // namespace game::replay::idle
