#pragma once

#include "base/Guid.h"
#include "base/Task.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

#include <cstdint>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::dungeon {

class DiXiaChengTeamEditorUI;

/// One room slot of the list editor: at most one head card, the own player's or another's. It follows the room
/// centre's pushes for its slot, takes drops within the own lane, and sends the own placements and moves.
class MatchRoomSlotUI final : public UIItemWidget, public IDragTarget {
public:
    static void Describe(Class<MatchRoomSlotUI>& c);

    void Init(Guid player);
    void CreateHeroForMine(Guid hero);
    void ReplaceHeroForMine(Guid hero);
    void CreateHero(const Ref<hero::HeroBattleDataExt>& heroBattle);
    void ReplaceHero(const Ref<hero::HeroBattleDataExt>& newHero);
    void RemoveHero();

    void AddCardEvent(Guid room, Guid player, const Ref<hero::HeroBattleDataExt>& hero, int slot);
    void RemoveCardEvent(Guid room, int slot);
    void ChangeCardPosEvent(Guid room, int from, int to);

    bool canDrogDown(const Ref<Drag>& drag) override;
    void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target, const Ref<IDragItem>& item) override;
    /// The drop's handling, over the server's answers.
    Task<> DropAsync(Ref<Drag> drag, Ref<IDragItem> item);

    Guid plyGuid;
    Guid heroGuid;
    int pos = 0;
    int64_t BattleValue = 0;
    float heroIconScale = 1.2f;
    Weak<DiXiaChengTeamEditorUI> diXiaChengTeamEditorUI;

private:
    void OnStart() override;
    void Refresh();
};

} // namespace game::dungeon
