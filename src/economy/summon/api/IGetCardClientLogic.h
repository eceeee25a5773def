#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/summon/GetCardData.h"

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::summon {

constexpr Guid GetCardLogicId{"138B53FF-FA17-43C0-BC61-509B5D924F33"};

/// What other features ask of summoning.
class IGetCardClientLogic {
public:
    virtual ~IGetCardClientLogic() = default;

    /// Whether the summon effects show: the dark transition before a hero's message, and the console's roots.
    virtual void SetGetCardEffectUIVisible(bool b) = 0;
    virtual bool GetCardEffectUIVisible() const = 0;

    /// The message of hero `cardID` under `parent`, through `resource`; `click` runs once it has closed, and `query`
    /// is the rarity to show (below 1 for the hero's own). Null when the template cannot be made.
    virtual Ref<Node> CreateGetCardMsg(const Ref<Node>& parent, int cardID, Action<> click,
                                       const Ref<ResourceSet>& resource, int query) = 0;

    /// The kind of draw of the banner of that id (Normal 1, Ten 2, ChooseTen 3); 0 for one the player lacks.
    virtual int BannerDrawKind(Guid id) const = 0;

    /// (banner, position) after every pushed draw.
    Event<const Ref<GetCardDataItem>&, int> GetCardDataEvent;
};

} // namespace game::summon
