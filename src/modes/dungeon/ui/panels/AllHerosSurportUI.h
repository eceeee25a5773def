#pragma once

#include "base/Guid.h"
#include "base/List.h"
#include "modes/dungeon/ui/panels/HeadCardDragSource.h"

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
class AllHerosSurportUI final : public HeadCardDragSource {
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
    void OnEndDrag(const PointerEvent& event) override;

    // The drag source.
    bool CanDragUP(const Ref<IDragItem>& item) override;
    /// The slot makes its own card; this one waits hidden in the list.
    void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target, const Ref<IDragItem>& item) override;
    /// The card goes home, and the list shows again what the room does not hold.
    void OnCancle(const Ref<Drag>& drag) override;

    List<Ref<PlayerHeadImgSlot>> playerHeads;
    Ref<Node> cardTempPlace;
    Ref<Label> ConfirmBtnTxt;
    List<Ref<hero_widgets::IHeroHeadCard>> myHeros;

private:
    void OnStart() override;
};

} // namespace game::dungeon
