/*
 * Projects points of the battle field onto the tag layer and runs the plain text labels and debug
 * plates that live there. OverlayPoint is the shared route: the field's camera gives a screen
 * point, and the canvas camera turns that into a local one. A label is taken from the pool or
 * built by NextLabel, filled and placed by SetData or AddHMP, animated by DoEffect, and pushed
 * back by Clear when its sequence ends. The layer registers itself in OnCreate, and until then
 * singleton returns null and OverlayPoint gives (0, 0).
 */
#include "battle/stage/overlay/PlaceFightUI.h"

#include "base/Class.h"
#include "base/Format.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/replay/api/Windows.h"
#include "battle/rules/fighter/NewSkillData.h"
#include "battle/rules/fighter/RoleSkill.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/overlay/BindTransformUI.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "records/battle/skill/SkillData.h"
#include "resources/sets/ResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::stage {

namespace {

// Weak, so this static does not keep a layer alive after its scene has gone.
Weak<PlaceFightUI>& Current() {
    static Weak<PlaceFightUI> layer;
    return layer;
}

/// The fight camera's, else the main camera, which the field looks through until it has a fight camera.
Ref<Camera> FieldCamera() {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    if (const Ref<FightCamera> fight = field ? field->mainCamera() : nullptr; fight && fight->myCamera)
        return fight->myCamera;
    return Camera::Main();
}

Ref<Node> Instance(const std::string& path, const Ref<Node>& parent) {
    const Ref<ResourceMgr> global = ResourceMgr::singleton();
    return global ? global->AddGameInstanceAsSubObject(path, parent) : nullptr;
}

} // namespace

// Two cameras take part: the field's projects the world point, while the canvas's is needed to
// read the screen point back into the layer's rectangle. Mixing them up would shift everything
// that is placed through here.
Vector2 OverlayPoint(Vector3 world) {
    const Ref<PlaceFightUI> layer = PlaceFightUI::singleton();
    const Ref<Camera> camera = FieldCamera();
    if (!layer || !layer->tagLayerRect || !camera)
        return {};
    const Vector2 screen = WorldToScreen(world, camera);
    const Ref<Camera> uiCamera = layer->tagLayerCanvas ? CanvasCameraOf(*layer->tagLayerCanvas->node()) : nullptr;
    return ScreenToLocal(*layer->tagLayerRect, screen, uiCamera).value_or(Vector2());
}

Vector2 OverlayPointOverHead(const Role& role) {
    return OverlayPoint(role.node()->position() + Vector3(0, role.GetHeight(), 0));
}

void PlaceFightUI::Describe(Class<PlaceFightUI>& c) {
    c.Base<Component>();
    c.Field<&PlaceFightUI::tagLayer>();
    c.Method<&PlaceFightUI::SetUpVisible>();
    c.Method<&PlaceFightUI::GameOver>();
}

Ref<PlaceFightUI> PlaceFightUI::singleton() {
    const Ref<PlaceFightUI> layer = Current().Lock();
    // A reference can still be locked after the component was destroyed, hence the second test.
    return layer && !layer->IsDestroyed() ? layer : nullptr;
}

// Needs tagLayer to be set already, as tagLayerRect is copied from it once. A layer created later
// takes over as the current one.
void PlaceFightUI::OnCreate() {
    Current() = Ref<PlaceFightUI>(this);
    tagLayerRect = tagLayer;
    tagLayerCanvas = node()->GetBelow<Canvas>(Search::All);
}

// The pool's own factory yields null, so a null from Pop means that a label has to be built from
// the prefab. The new one waits at (-500, -500) until it is filled.
Ref<HurtItem> PlaceFightUI::NextLabel() {
    if (Ref<HurtItem> label = hurtItems.Pop())
        return label;
    const Ref<Node> instance = Instance("Prefabs/Battles/HurtItem", tagLayer);
    if (!instance)
        return nullptr;
    instance->SetLocalPosition({-500, -500, 0});
    instance->SetLocalScale(Vector3::One);
    return instance->Get<HurtItem>();
}

void PlaceFightUI::AddHurtItem(const Ref<Role>& b, int hurt, bool isCrit) {
    if (const Ref<HurtItem> label = NextLabel())
        label->SetData(b, hurt, isCrit);
}

void PlaceFightUI::AddHMHurtItem(const Ref<Role>& b, int t, int v) {
    if (const Ref<HurtItem> label = NextLabel())
        label->AddHMP(b, t, v);
}

// The plate lists the card id and the name on its first line, such as "12:Name", then one skill id
// per line. Without an AI it shows the name alone.
void PlaceFightUI::AddRoleUpUI(const Ref<Role>& r) {
    const Ref<Node> instance = r ? Instance("UI/Battles/RoleUpUI", tagLayer) : nullptr;
    const Ref<RoleUpUI> plate = instance ? instance->Get<RoleUpUI>() : nullptr;
    if (!plate)
        return;
    instance->SetLocalPosition({-500, -500, 0});
    instance->SetLocalScale(Vector3::One);
    std::string text;
    const Ref<replay::IFighterAI> ai = r->aiData.Lock();
    if (ai)
        text = Format("{0}:", ai->startCardId());
    text += r->roleName;
    if (const Ref<battle::RoleSkill> skills = ai ? ai->RoleSkill() : nullptr)
        for (const Ref<battle::NewSkillData>& skill : skills->skills)
            text += Format("\n{0}", skill->baseData->m_ID);
    if (plate->nameText) {
        plate->nameText->SetText(text);
        // Half the text's height, so the offset grows with the number of skill lines: a text 80
        // high gives 40.
        plate->offsetUIPos = {0, plate->nameText->preferredHeight() * 0.5f};
    }
    plate->BindTransform(r->node(), {0, r->GetHeight(), 0});
    // A plate added later follows the current switch, which starts as off.
    instance->SetActive(upVisible);
}

// Flips the switch for present and future plates. Hidden plates are inactive nodes, so the search
// has to reach those too, or they could not be shown again.
void PlaceFightUI::SetUpVisible() {
    upVisible = !upVisible;
    for (const Ref<RoleUpUI>& plate : tagLayer->GetAllBelow<RoleUpUI>(Search::All))
        plate->node()->SetActive(upVisible);
    // The HUD lies above the field, so it is told by name: it shows the battle's own data with the plates.
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        if (const Ref<View> hud = windows->FindView<View>(replay::BattleUIName))
            hud->node()->CallMethod("ShowTestData", Value(upVisible));
}

void PlaceFightUI::GameOver() {
    if (const Ref<replay::IBattleField> field = replay::IBattleField::singleton())
        field->Clear();
}

void HurtItem::Describe(Class<HurtItem>& c) {
    c.Base<Component>();
    c.Field<&HurtItem::showText>();
    c.Field<&HurtItem::group>();
}

// Places the label before DoEffect, which reads its position as the start of the motion. A hurt of
// 120 is shown as "-120", while 0 shows the word for immune; critical hits are yellow.
void HurtItem::SetData(const Ref<Role>& role, int hurt, bool isCrit) {
    if (!role)
        return;
    m_role = role;
    m_hurt = hurt;
    node()->SetLocalPosition(Vector3(OverlayPointOverHead(*role), 0));
    if (showText) {
        showText->SetFontSize(40);
        showText->SetColor(isCrit ? Color(1, 0.92f, 0.016f, 1) : Color::White);
        showText->SetText(hurt == 0 ? "免疫" : Format("-{0}", hurt));
    }
    DoEffect();
}

// Type 1 is green and any other type blue. The label is placed in world space here; if a camera,
// the layer or the conversion is lacking, it keeps the position it had.
void HurtItem::AddHMP(const Ref<Role>& block, int t, int v) {
    if (!block)
        return;
    const Ref<Camera> camera = FieldCamera();
    const Ref<PlaceFightUI> layer = PlaceFightUI::singleton();
    if (camera && layer && layer->tagLayerCanvas) {
        Vector2 screen = WorldToScreen(block->node()->position() + Vector3(0, block->GetHeight(), 0), camera);
        const int height = static_cast<int>(Engine::Current().screenSize().y);
        // The offset is 30/512 of the screen height, cut to a whole number: 1080 * 30 / 512 gives
        // 63.
        screen.y -= static_cast<float>(height * 30 / 512);
        if (const auto world =
                ScreenToWorld(*layer->tagLayerRect, screen, CanvasCameraOf(*layer->tagLayerCanvas->node())))
            node()->SetPosition({world->x, world->y, 0});
    }
    if (showText) {
        showText->SetColor(t == 1 ? Color(0, 1, 0, 1) : Color(0, 0, 1, 1));
        showText->SetText(Format("+{0}", v));
    }
    DoEffect();
}

// Rises 100, grows and fades in until 0.5 s, rests until 0.65 s, then sinks, shrinks and fades out
// until 1.65 s. Alpha and scale start from 0 so that a reused label begins unseen.
void HurtItem::DoEffect() {
    if (group)
        group->SetAlpha(0);
    node()->SetLocalScale(Vector3::Zero);
    const Ref<Node>& self = node();
    const Vector3 p = self->position();
    const Ref<CanvasGroup> fade = group;
    const Ref<Sequence> sequence = Sequence::Create(self);
    sequence->Append(TweenPosition(self, p + Vector3(0, 100, 0), 0.5f));
    sequence->Join(Tween::Drive(self, 0.5f, [fade](float x) {
        if (fade)
            fade->SetAlpha(x);
    }));
    sequence->Join(TweenScale(self, Vector3::One, 0.5f));
    sequence->AppendInterval(0.15f);
    // The target is measured from the start p, so the label comes down from 100 above it to 20
    // above it.
    sequence->Append(TweenPosition(self, {p.x, p.y + 20, p.z}, 1));
    // 0.65 is the 0.5 s rise plus the 0.15 s pause, which is when the appended move begins. If
    // either length changes, this time and the one for the shrinking must change with it.
    sequence->Insert(0.65f, Tween::Drive(self, 1, [fade](float x) {
                         if (fade)
                             fade->SetAlpha(1 - x);
                     }));
    sequence->Insert(0.65f, TweenScale(self, Vector3::Zero, 1));
    // Appended last, so it runs after the fade and the shrinking have ended too. The weak
    // reference lets the label be destroyed in the middle of its motion.
    sequence->AppendCallback([self = Weak<HurtItem>(Ref<HurtItem>(this))] {
        if (const Ref<HurtItem> label = self.Lock())
            label->Clear();
    });
}

// The node is not switched off here: after a full run the label is already at scale 0, so it can
// wait in the pool unseen. Its tweens are killed so that none carries over into the next use.
void HurtItem::Clear() {
    if (const Ref<PlaceFightUI> layer = PlaceFightUI::singleton())
        layer->RemoveHurtItem(Ref<HurtItem>(this));
    Tween::KillAllOf(node());
}

} // namespace game::stage
