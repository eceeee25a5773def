#pragma once

// The small widgets that show arena players: a team's head cards in slots, a player's head, the player's own model on
// the stage, and a container that can open a player card.

#include "records/arena/ArenaPlayerData.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero {
class HeroBattleDataExt;
class IHero;
} // namespace game::hero

namespace game::arena {

class PlayerMsgUI;

/// Lays a team's head cards into slots: the normal slots in order, or the mirrored ones for the other side.
class ArenaTeamRootUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaTeamRootUI>& c);

    /// A null entry leaves its slot empty; a hero that cannot be made leaves its slot to the next one.
    void UpdateTeam(const List<Ref<hero::HeroBattleDataExt>>& heros, bool isMine, bool isNormalOrder);
    /// Every element takes a slot, null or not.
    void UpdateTeam(const List<Ref<hero::IHero>>& heros, bool isMine, bool isNormalOrder);

private:
    const List<Ref<Node>>& Slots(bool isNormalOrder);

    List<Ref<Node>> heroSlot_Normal;
    List<Ref<Node>> heroSlot_NiXu;
};

/// A player's head; a robot's tips that it is one.
class ArenaPlayerHeadImgUI final : public UIItemWidget {
public:
    static void Describe(Class<ArenaPlayerHeadImgUI>& c);

    void Init(const ArenaPlayerData& data, bool isNormalOrder);

    ArenaPlayerData playMsg;
    bool isAttacker = false;
};

/// The player's own model on the stage: a tap opens the choice of model.
class ArenaMyPlayerItem final : public UIItemWidget {
public:
    static void Describe(Class<ArenaMyPlayerItem>& c);

    void OnClick();
};

/// Opens a player card; no arena screen uses it.
class ChallengePlayersRootUI final : public UIItemWidget {
public:
    static void Describe(Class<ChallengePlayersRootUI>& c);

    void ShowPlayerMsg(const ArenaPlayerData& player);
    void ShowClearLimit() {}

private:
    Ref<PlayerMsgUI> playerMsgUI;
};

} // namespace game::arena
