#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

namespace game {
class Label;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dungeon {

class PlayerHeadImgSlot;

/// The list editor's hero list: a head card for each own hero that no other room on hook holds, the room's players'
/// heads, and the leave and apply controls. Cards are dragged from it onto the own slots.
class AllHerosSurportUI final : public UIItemWidget, public IDragSource, public IDragHandler {
public:
    static void Describe(Class<AllHerosSurportUI>& c);

    static constexpr int OwnerConfirmText = 509;
    static constexpr int PlayerConfirmText = 541;
    static constexpr int LeaveWithHeroesBox = 330;
    static constexpr int BattleValueLowTip = 306;

    void EnterRoom(Guid room, Guid ply, int pos);
    void Init();
    void ShowMyHeros();
    void UpdateMyHeros();
    void Leave();
    void Apply();

    // The pointer.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    // The drag source.
    bool CanDragUP(const Ref<IDragItem>& item) override;
    void OnBeginDrag(const Ref<IDragItem>& item) override;
    void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target, const Ref<IDragItem>& item) override;
    void OnCancle(const Ref<Drag>& drag) override;

    List<Ref<PlayerHeadImgSlot>> playerHeads;
    Ref<Node> cardTempPlace;
    Ref<Label> ConfirmBtnTxt;
    Ref<Drag> drag;
    List<Ref<hero_widgets::IHeroHeadCard>> myHeros;

private:
    void OnStart() override;
    void DestroyImp() override;
};

} // namespace game::dungeon
