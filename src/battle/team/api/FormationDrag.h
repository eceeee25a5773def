#pragma once

// The drag of a placed hero's model from one slot box onto another, which every formation organiser runs the same way.
// The organiser derives from it, gives it the nine boxes (`SubscribeBoxes`) and decides four things:
//
//     bool StartsDrag(BoxUI_2& box) override;                        // may a press on this box drag its model
//     void Highlight(bool isShow, TeamPosition pos) override;        // light the boxes a hero may go to
//     void PlaceGhost(BoxUI_2& box, const Ref<Node>& ghost) override; // where the copy left behind stands
//     void Exchange(int from, int to) override;                      // what a drop swaps in the team
//
// An organiser may also refuse a press outright (`TakesPress`): the box's model then does not take touches again.
//
// While dragging, the model follows the pointer on `rectTrans` inside `teamShowArea`, a copy at `dragModelAlpha`
// stays on the source box, and a release less than 5 units from the start is a tap, not a drop. `canTrop` may refuse
// a drop; the colliders switched off by a box's drag come back one frame after the release.
//
// It also keeps what the organisers do alike with their boxes: it takes them from the box set made from
// `TeamShowObjPath` (`TakeBoxes`), locks slots, shows a slot's fetter glows, locks and unlocks the models' touches and
// finds a box by its slot. On start it puts up the black screen.

#include "base/Callback.h"
#include "base/Event.h"
#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeam.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "ui/core/UIItemWidget.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/touch/RayEventMgr.h"

#include <functional>

namespace game::team {

/// Whether a swap of the heroes of two slots keeps both where their battle positions allow; tip 210 when it does not.
/// `hero_to` may be null (an empty target).
bool CanDragDown_static(int fromPos, int toPos, const Ref<hero::IHeroPublic>& hero,
                        const Ref<hero::IHeroPublic>& hero_to);

class FormationDrag : public UIItemWidget, public IDragHandler {
public:
    static void Describe(Class<FormationDrag>& c) {
        c.Base<UIItemWidget>();
        c.Field<&FormationDrag::teamShowArea>();
        c.Field<&FormationDrag::rectTrans>();
        c.Field<&FormationDrag::model3D_camera>();
        c.Field<&FormationDrag::modelDrag_z>();
        c.Field<&FormationDrag::model3D_0ffset_y>();
        c.Field<&FormationDrag::dragModelAlpha>();
    }

    static constexpr float TapDistance = 5;
    /// The box set's template.
    static constexpr const char* TeamShowObjPath = "UI/Team/TeamShowObj";

    // The boxes.

    /// Takes the `count` boxes of a box set made from `TeamShowObjPath` and subscribes to them. A set that is missing,
    /// lacks its widget or holds another number of boxes is logged and leaves `Boxes` as it was.
    void TakeBoxes(const Ref<Node>& made, int count) {
        const Ref<TeamShowObjUI> set = made ? made->Get<TeamShowObjUI>() : nullptr;
        if (!set) {
            MyLog::LogError("TeamShowObjUI is null");
            return;
        }
        if (set->GetBoxUIs().Count() != count) {
            MyLog::LogError("Boxes Error");
            return;
        }
        Boxes = set->GetBoxUIs();
        SubscribeBoxes();
    }
    void SetLockList(const List<int>& slots) {
        for (const int slot : slots)
            if (slot >= 0 && slot < Boxes.Count() && Boxes[slot])
                Boxes[slot]->SetLock();
    }
    void ShowSkillEffect(int slot, const List<int>& ids) {
        if (slot >= 0 && slot < Boxes.Count() && Boxes[slot])
            Boxes[slot]->SkillEffect(&ids);
    }
    void LockModelEvent() {
        for (const Ref<BoxUI_2>& box : Boxes)
            if (box)
                box->LockModelCharacter();
    }
    void UnLockModelEvent() {
        for (const Ref<BoxUI_2>& box : Boxes)
            if (box)
                box->UnLockModelCharacter();
    }
    Ref<BoxUI_2> GetBox(int id) const {
        return Boxes.Find([&](const Ref<BoxUI_2>& box) { return box && box->GetBoxID() == id; });
    }

    bool isItemInDrag() const { return itemInDrag; }
    /// The drop test; none allows every drop.
    void RegisterBoxDragEvent(std::function<bool(int, int)> test) { canTrop = std::move(test); }
    bool CanDragDown(const Ref<BoxUI_2>& ori, const Ref<BoxUI_2>& target) const {
        return !canTrop || canTrop(ori->GetBoxID(), target->GetBoxID());
    }

    /// Ends a drag without a change.
    void OnDragCancle() {
        itemInDrag = false;
        SwitchColliderBackNextFrame();
        if (dragBox) {
            dragBox->CloseEffect();
            dragBox->InitModelPos();
            ClearCloneModel();
            dragBox = nullptr;
        }
        if (InQuadBox) {
            InQuadBox->CloseEffect();
            InQuadBox = nullptr;
        }
        Highlight(false, TeamPosition::All);
    }
    void ClearCloneModel() {
        if (cloneModel)
            cloneModel->Destroy();
        cloneModel = nullptr;
    }

    /// Whether the pointer is over `teamShowArea`, as the camera of the panel's canvas sees it.
    bool IsInputPosInTeamArea() const {
        const Ref<Camera> camera = CanvasCameraOf(*node());
        if (!camera) {
            MyLog::LogError("TeamClient-TeamOriganizeUI-IsInputPosInTeam:camera is null");
            return false;
        }
        return teamShowArea && ContainsScreenPoint(*teamShowArea, Input::Current().pointerPosition(), camera);
    }

    // The pointer, as the UI reports it.
    void OnDrag(const PointerEvent& event) override { Follow(event.position); }
    void OnEndDrag(const PointerEvent&) override {
        if (!itemInDrag)
            return;
        const Ref<RayEventMgr> rays = RayEventMgr::singleton();
        if (!InQuadBox && (!rays || rays->GetRayEventGameObjects().IsEmpty()))
            OnDragCancle();
        else
            OnModelEndDrag.Raise();
    }

    Event<const Ref<BoxUI_2>&> OnBoxClick;
    Event<int, int> OnDragScussess;
    Event<const Ref<BoxUI_2>&> OnModelBeginDrag;
    Event<> OnModelEndDrag;
    Event<int> OnEnterBox;
    Event<int> OnExitBox;

    List<Ref<BoxUI_2>> Boxes;
    Ref<BoxUI_2> dragBox;
    Ref<BoxUI_2> InQuadBox;
    Vector2 mousePosition;
    Ref<Collider> DragModelContro;
    Ref<Node> cloneModel;
    Vector3 posItem;

    Ref<Node> teamShowArea;
    Ref<Node> rectTrans;
    /// The camera of the models; that of the panel's canvas when the layout names none.
    Ref<Camera> model3D_camera;
    /// How far before the plane the dragged model moves, in world units.
    float modelDrag_z = 0;
    float model3D_0ffset_y = 1;
    float dragModelAlpha = 0.5f;

protected:
    /// Whether a press that moved on a box starts dragging its model. False stops there.
    virtual bool StartsDrag(BoxUI_2& box) = 0;
    /// Whether a press on the box concerns the organiser at all; false stops before the box's model takes touches.
    virtual bool TakesPress(BoxUI_2&) { return true; }
    /// The hero of the box's slot, which the drag moves; null for an empty slot.
    virtual Ref<hero::IHeroPublic> DraggedHero(BoxUI_2& box) = 0;
    virtual void Highlight(bool isShow, TeamPosition pos) = 0;
    /// Puts the copy of the dragged model where it stands while the model follows the pointer.
    virtual void PlaceGhost(BoxUI_2& box, const Ref<Node>& ghost) = 0;
    /// Swaps what the team holds in the two slots, after the boxes swapped their models.
    virtual void Exchange(int from, int to) = 0;

    void SubscribeBoxes() {
        for (const Ref<BoxUI_2>& box : Boxes) {
            box->OnBoxEnter.Add(this, [this](const Ref<BoxUI_2>& b) { BoxEnter(b); });
            box->OnBoxExit.Add(this, [this](const Ref<BoxUI_2>& b) { BoxExit(b); });
            box->OnBoxPressDown.Add(this, [this](const Ref<BoxUI_2>& b) { BoxPressDown(b); });
            box->OnBoxPressUp.Add(this, [this](const Ref<BoxUI_2>& b) { BoxPressUp(b); });
            box->OnBoxClick.Add(this, [this](const Ref<BoxUI_2>& b) { OnBoxClick.Raise(b); });
        }
    }

    void BoxEnter(const Ref<BoxUI_2>& box) {
        InQuadBox = box;
        OnEnterBox.Raise(box->GetBoxID());
    }
    void BoxExit(const Ref<BoxUI_2>& box) {
        InQuadBox = nullptr;
        OnExitBox.Raise(box->GetBoxID());
    }

    void BoxPressDown(const Ref<BoxUI_2>& box) {
        if (!box || !TakesPress(*box))
            return;
        if (!StartsDrag(*box)) {
            // A card waits to be placed: the model only takes touches again.
            if (box->Model()) {
                DragModelContro = box->ModelCollider();
                if (DragModelContro)
                    DragModelContro->SetEnabled(true);
            }
            return;
        }
        mousePosition = Input::Current().pointerPosition();
        if (FilterOpen())
            return;
        const Ref<hero::IHeroPublic> hero = DraggedHero(*box);
        if (!hero)
            return;
        if (itemInDrag)
            OnDragCancle();
        dragBox = box;
        DragModelContro = box->Model() ? box->ModelCollider() : nullptr;
        itemInDrag = true;
        Highlight(true, static_cast<TeamPosition>(hero->BattlePostion()));
        if (const Ref<stage::RoleSimple> model = box->Model()) {
            ClearCloneModel();
            const Ref<Node> original = model->node();
            cloneModel = original->Clone(original->parent(), Keep::World);
            if (cloneModel) {
                if (const Ref<Collider> collider = cloneModel->Get<Collider>())
                    collider->SetEnabled(false);
                if (const Ref<stage::RoleSimple> ghost = cloneModel->Get<stage::RoleSimple>())
                    ghost->SetAlpha(dragModelAlpha);
                PlaceGhost(*box, cloneModel);
            } else {
                MyLog::LogError("clone model error");
            }
        } else {
            MyLog::LogError("model is null");
        }
        OnModelBeginDrag.Raise(box);
    }

    void BoxPressUp(const Ref<BoxUI_2>& box) {
        if (dragBox && Distance(Input::Current().pointerPosition(), mousePosition) < TapDistance) {
            OnDragCancle();
            return;
        }
        SwitchColliderBackNextFrame();
        if (box == dragBox) {
            OnDragCancle();
            return;
        }
        if (!dragBox || !itemInDrag)
            return;
        if (box->GetBoxID() != dragBox->GetBoxID() && CanDragDown(dragBox, box)) {
            const Ref<stage::RoleSimple> dragged = dragBox->Model();
            if (!dragged) {
                MyLog::LogError("dragBox.model is null,boxid:{0}", dragBox->GetBoxID());
                OnDragCancle();
                return;
            }
            if (!DraggedHero(*dragBox)) {
                MyLog::LogError("dragBox hero is null");
                OnDragCancle();
                return;
            }
            if (DraggedHero(*box)) {
                const Ref<stage::RoleSimple> other = box->Model();
                if (!other) {
                    MyLog::LogError("box.model is null,obj box,boxid:{0}", box->GetBoxID());
                    OnDragCancle();
                    return;
                }
                dragBox->ResetModel(other);
                box->ResetModel(dragged);
            } else {
                box->ResetModel(dragged);
                dragBox->ResetModel(nullptr);
            }
            const int from = dragBox->GetBoxID();
            const int to = box->GetBoxID();
            Exchange(from, to);
            OnDragScussess.Raise(from, to);
            box->CloseEffect();
            ClearCloneModel();
            dragBox = nullptr;
            itemInDrag = false;
            Highlight(false, TeamPosition::All);
            return;
        }
        OnDragCancle();
    }

    /// Moves the dragged model under the pointer.
    void Follow(Vector2 screen) {
        if (!itemInDrag || !dragBox || !dragBox->Model() || !rectTrans || !IsInputPosInTeamArea())
            return;
        const Ref<Camera> camera = model3D_camera ? model3D_camera : CanvasCameraOf(*node());
        const std::optional<Vector3> point = ScreenToWorld(*rectTrans, screen, camera);
        if (!point)
            return;
        posItem = *point;
        const Ref<Node> model = dragBox->Model()->node();
        model->SetPosition({point->x, point->y - model3D_0ffset_y, point->z + modelDrag_z});
    }

    /// Whether the picker's filter list is open, which stops a drag from starting.
    virtual bool FilterOpen() { return false; }

    void OnStart() override {
        UIItemWidget::OnStart();
        if (const Ref<UIEffectMgr> effects = UIEffectMgr::singleton())
            effects->ShowBlackScreen({});
        if (!rectTrans)
            MyLog::LogError("rectTrans is null");
    }

    void OnDestroy() override {
        ClearCloneModel();
        UIItemWidget::OnDestroy();
    }

private:
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

    void SwitchColliderBackNextFrame() {
        const Ref<TimeMgr> time = TimeMgr::singleton();
        if (!time)
            return;
        time->NextFrame(Bind(this, [this] {
            if (DragModelContro)
                DragModelContro->SetEnabled(true);
            DragModelContro = nullptr;
        }));
    }

    std::function<bool(int, int)> canTrop;
    bool itemInDrag = false;
};

} // namespace game::team
