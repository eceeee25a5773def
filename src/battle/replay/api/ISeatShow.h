#pragma once

// The seat show behind a room's seats, as the mode that shows it sees it, and the part that the mode adds to it.
//
// The show (`SeatShowFight`, of the idle shows) and the mode's part are components of the same template; the show finds
// its part on its own node, and the part reaches the show there:
//
//     if (const Ref<ISeatShow> show = node()->Get<ISeatShow>())
//         show->InitData(heroIDs, anchors, monsterIDs, monsterAnchor, reward, camera);
//
// The seat heroes attack a monster of the mode's list in turns, sometimes several together, the monster strikes back
// once a round, falls after its number of hits and comes back after a pause. The part says how often heroes join an
// attack, what the monster's strike shows on each hero, and hears of each seat hero that the show places.

#include "base/Callback.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game {
class Camera;
class Node;
} // namespace game

namespace game::replay {

/// What a mode adds to its seat show.
class ISeatShowPart {
public:
    virtual ~ISeatShowPart() = default;

    /// How often a group forms and how large it may be, both bounds included.
    struct Help {
        float probability = 0;
        int minNum = 0;
        int maxNum = 0;
    };
    virtual Help AttackHelp() const = 0;
    /// The effect that the strike of `monsterId` shows on each hero, 0 for none.
    virtual int StrikeEffect(int monsterId) const = 0;
    /// The seat's hero stands on the field: `model` is its model's node, `height` the model's height as drawn.
    virtual void HeroPlaced(int slot, const Ref<Node>& model, float height) = 0;
};

/// The show, as its mode drives it.
class ISeatShow {
public:
    virtual ~ISeatShow() = default;

    /// The first call places the seats' heroes on their anchors (by slot), the monster on its anchor, binds the mirror
    /// camera to `camera` and starts the show; `monsterDied` runs each time a monster is removed. Every later call
    /// only changes the heroes of the seats whose card differs.
    virtual void InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                          const Ref<Node>& monsterPos, Action<> monsterDied, const Ref<Camera>& camera) = 0;
    /// Destroys the show, unless the field has been cleared already.
    virtual void RemoveOnHook() = 0;
};

} // namespace game::replay
