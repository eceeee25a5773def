#pragma once

// A hero standing in the city, beside its saved record: which events it offers now. An event row is offered when its
// encounter condition allows the clock, the hero's place and its favour stage; gifts always, and the finger game until
// it is over. The tutorial hero offers its tutorial topic first until the city walk's tutorial is over.

#include "base/List.h"
#include "records/city_walk/CityWalkPublicDatas.h"

namespace game::hero {
class IHeroPublicLogic;
}
namespace game::guide {
class IGuidePublicLogic;
}

namespace game::city_walk {

class CityWalkHero : public Object {
public:
    /// Either logic may be null, while its feature is not in the game.
    void Create(const Ref<CityEventHeroData>& data, const Ref<hero::IHeroPublicLogic>& heroLogic,
                const Ref<guide::IGuidePublicLogic>& guideLogic);
    /// Takes the events of the two tables that the client knows, in order.
    void SetEvents(const List<Ref<HeroAction>>& events);

    bool HasEvent(eCityEvent cityEvent) const;
    /// A new list, in the order to show them; at most the kind's limit, and the tutorial topic in front.
    List<Ref<HeroAction>> GetEventByType(eCityEvent cityEvent) const;
    /// Always true, since a gift can always be given.
    bool HaveAnyEvent() const;
    /// Marks the kind as done for this hero, until the server places the heroes again.
    void OverEvent(eCityEvent type);

    int res_id() const { return eventData->heroId; }

    /// Shared with the saved block.
    Ref<CityEventHeroData> eventData;
    List<Ref<HeroAction>> heroEvents;
    Ref<hero::IHeroPublicLogic> heroLogic;
    Ref<guide::IGuidePublicLogic> guideLogic;

private:
    /// Whether the action is of that kind and allowed now; `evaluateError` is the caller's line for an Evaluate one.
    bool IsPlayable(const HeroAction& action, eCityEvent cityEvent, const char* evaluateError) const;
    bool IsGuideRunning() const;
};

} // namespace game::city_walk
