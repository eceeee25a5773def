#pragma once

// One of the nine slots of the boss challenge panel: the head card of the hero who stands there. A card dropped on a
// slot that holds one asks the game server to swap the two slots; the server decides whose cards may move.

#include "base/Guid.h"
#include "base/Task.h"
#include "ui/core/UIItemWidget.h"
#include "ui/touch/Drag.h"

#include <cstdint>

namespace game::hero {
class HeroBattleDataExt;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dungeon {

class TeamEditorForBossChallengeUI;

class BossChallengeRoomSlotUI final : public UIItemWidget, public IDragTarget {
public:
    static void Describe(Class<BossChallengeRoomSlotUI>& c);

    void Init(int slot);
    /// Shows the hero of another player's record, or of the player's own; nothing for null.
    void CreateHero(const Ref<hero::HeroBattleDataExt>& heroBattle);
    /// The head card in this slot, or null.
    Ref<hero_widgets::IHeroHeadCard> Card() const;

    bool canDrogDown(const Ref<Drag>& drag) override;
    void OnDrogSuccess(const Ref<Drag>& drag, const Ref<IDragTarget>& target, const Ref<IDragItem>& item) override;
    /// Swaps the two slots once the server agrees; the card goes back otherwise.
    Task<> DropCard(Ref<hero_widgets::IHeroHeadCard> newCard);

    Guid heroGuid;
    int pos = 0;
    int64_t BattleValue = 0;
    float heroIconScale = 1;
    Weak<TeamEditorForBossChallengeUI> teamEditorForBossChallengeUI;
};

} // namespace game::dungeon
