#pragma once

// The rift's part of the idle show behind a room's seats. The show itself (the seat show of the battle replay, beside
// this component on "Prefabs/Battles/ShiKongLieXiFight") lets the seats' heroes attack a monster of the room kind in
// turns; this part gives it what is the rift's own: how often heroes join an attack (the rift's values), what a
// monster's strike shows on each hero (the rift's effect rows), and the seats' name plates over their heroes. The room
// screen reaches the show only through SKLXClientBridgeDelegate, which this part fills while it exists.

#include "base/Callback.h"
#include "base/List.h"
#include "battle/replay/api/ISeatShow.h"
#include "engine/scene/Component.h"

namespace game {
class Camera;
class Node;
} // namespace game

namespace game::rift {

class PlayerName3D;

/// The room screen's way to the show; empty while there is none.
struct SKLXClientBridgeDelegate {
    static inline Action<const List<int>&, const List<Ref<Node>>&, const List<int>&, const Ref<Node>&, Action<>,
                         const List<Ref<PlayerName3D>>&, const Ref<Camera>&>
        InitData;
    static inline Action<> DestoryOnHook;
};

class SKLXFightManager final : public Component, public replay::ISeatShowPart {
public:
    static void Describe(Class<SKLXFightManager>& c);

    /// Hands the room's seats to the show; the name plates of the first call stay the show's.
    void InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                  const Ref<Node>& monsterPos, Action<> playRewardAniEvent,
                  const List<Ref<PlayerName3D>>& playerName3Ds, const Ref<Camera>& fightCamera);

    // replay::ISeatShowPart
    Help AttackHelp() const override;
    int StrikeEffect(int monsterId) const override;
    void HeroPlaced(int slot, const Ref<Node>& model, float height) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<replay::ISeatShow> Show() const;

    List<Ref<PlayerName3D>> mPlayerName3Ds;
    bool mFirstInit = true;
};

} // namespace game::rift
