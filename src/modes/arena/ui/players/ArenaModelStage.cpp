#include "modes/arena/ui/players/ArenaModelStage.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Node.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"

namespace game::arena {
namespace {

/// Design pixels of one world unit on a stand point without a scale of its own.
float UnitPixels(const Ref<Node>& stand) {
    const float scale = stand->localScale().y;
    return scale > 0 ? scale : 1;
}

/// What the turntable turns, so that models keep the stage's profile view.
constexpr Vector3 TurnToSide{0, 90, 0};

} // namespace

bool ArenaModelStage::Place(const Ref<Node>& stand, Action<> shown) {
    onShown = std::move(shown);
    if (!stand)
        return false;
    const float unit = UnitPixels(stand);
    if (!picture || picture->IsDestroyed()) {
        const Ref<UGuiEffectManager> stages = UGuiEffectManager::Instance();
        picture = stages ? stages->Create() : nullptr;
        if (!picture)
            return false;
        const Ref<Node>& frame = picture->node();
        frame->SetName("ModelStage");
        frame->SetParent(stand);
        frame->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        frame->SetPivot({0.5f, 0});
        frame->SetSizeDelta({Width, Height});
        picture->renderSize = Vector2{Width, Height} * 2;
        picture->SetCameraSize(Height / 2 / unit);
        picture->SetEnable(false);
        // One entry without a template keeps the stage showing; the turntable stands before its camera.
        entry = picture->AddEffectNode(Ref<Node>());
        entry->ShowAction = Bind<&ArenaModelStage::OnStageShown>(this);
    } else if (picture->node()->parent() != stand) {
        picture->node()->SetParent(stand);
    }
    const Ref<Node>& frame = picture->node();
    // The picture keeps its design size whatever the stand point's scale.
    frame->SetLocalScale(Vector3::One / unit);
    frame->SetAnchoredPosition({0, -Foot / unit});
    return static_cast<bool>(turntable());
}

Ref<Node> ArenaModelStage::turntable() const {
    return _turntable && !_turntable->IsDestroyed() ? _turntable : nullptr;
}

void ArenaModelStage::OnStageShown() {
    _turntable = nullptr;
    const Ref<Camera> camera = picture ? Ref<Camera>(picture->EffectCamera) : nullptr;
    if (!camera)
        return;
    const Ref<Node> stand = picture->node()->parent();
    const float unit = stand ? UnitPixels(stand) : 1;
    _turntable = Node::Create("Turntable", camera->node());
    _turntable->SetLayerOfSubtree(camera->node()->layer());
    _turntable->SetLocalPosition({0, (Foot - Height / 2) / unit, 0});
    // The stage's camera looks at a model's face where the arena's stage saw its side: the turn that models get on
    // the stage, (0, 90, 0), shows them in profile again, the player's facing right and the mirrored ones left.
    _turntable->SetLocalAngles(TurnToSide);
    Invoke(onShown);
}

} // namespace game::arena
