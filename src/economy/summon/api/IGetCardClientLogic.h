#pragma once

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/summon/GetCardData.h"

namespace game {
class Node;
class ResourceSet;
} // namespace game

namespace game::summon {

class Banner;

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

    // What the summon windows use; they reach it as GetPlayerLogic<IGetCardClientLogic>().

    /// Null until the first whole state.
    virtual const Ref<GetCardDatas>& dbData() const = 0;
    /// In the order of the record's map.
    virtual List<Ref<Banner>> Banners() const = 0;
    /// Shows the gathered rewards in one pop-up and forgets them.
    virtual void ShowReward() = 0;
    virtual void ClearReward() = 0;
    /// Empties `parent` and shows each card; with `showSound` each plays the card sound.
    virtual void AddCards(const List<Ref<ChipData>>& cards, const Ref<Node>& parent, const Ref<ResourceSet>& resource,
                          bool showSound) = 0;
    /// Only for a card of points.
    virtual void AddChipCardFruit(const Ref<ChipData>& card, const Ref<Node>& parent,
                                  const Ref<ResourceSet>& resource) = 0;
    /// Starts the endless turning of every card of points under `parent`.
    virtual void ShowAllCardFruitEffect(const Ref<Node>& parent) = 0;
    // Also a call of the client, which drops a finished banner.
    virtual void RemoveData(Guid id) = 0;

    bool getCardLimter = true; // the ticket currency shows in the summon window's bar
    int guideGetCardID = 0;    // the banner that the tutorial puts first

    // What the open summon window follows.
    Event<const Ref<Banner>&> UpdateItemDataEvent;
    Event<const Ref<Banner>&, int> UpdateItemChipEvent;
    Event<const Ref<Banner>&> GiveUpItemEvent;
    Event<> UpdateCountEvent;
    Event<> GMRootsEvent;
};

} // namespace game::summon
