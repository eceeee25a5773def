#pragma once

// The client's city walk: the saved block, the heroes in the city with what each offers now, and the events that the
// city-walk windows follow. The windows reach it as GetPlayerLogic<ICityWalkLogic>().

#include "base/Callback.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"

namespace game::city_walk {

class CityWalkActionMainUI;
class CityWalkActionRewardUI;
class CityWalkHero;

class ICityWalkLogic : public ICityWalkPublicLogic {
public:
    /// The saved block, as the server sent it and the pushes changed it.
    virtual Ref<CityWalkPublicDatas> GetPublicData() const = 0;
    /// One per record of the saved block's `cityHeros`, in the same order.
    virtual const List<Ref<CityWalkHero>>& heros() const = 0;
    /// The first hero object of that template, or null.
    virtual Ref<CityWalkHero> GetHero(int hero_id) const = 0;
    /// The first record of that template in the city, or null.
    virtual Ref<CityEventHeroData> FindHeroData(int heroID) const = 0;

    /// Replaces the record and hero object of the same template, or adds them, at the end. Raises onAddHero.
    virtual void SetHero(const Ref<CityEventHeroData>& eventData) = 0;
    /// Raises nothing.
    virtual void RemoveHero(int heroID) = 0;
    /// A listening event with that social row has been played.
    virtual void OverQingTing(int actionID) = 0;
    /// After gifts: raises OnHeroRelationChanged when the value is above 0 and the hero is owned.
    virtual void AddRelationValue(int heroID, int likeValue) = 0;
    /// Opens the event reward window for an event of the event player; null when it cannot open.
    virtual Task<Ref<CityWalkActionRewardUI>> OpenRewardUI(Ref<CityWalkActionMainUI> actionMainui, int heroID) = 0;

    /// What the reward window was handed with its last tip, to run when it next opens.
    List<Action<>> TipOver;

    /// The whole hero set was rebuilt.
    Event<> onHerosRefresh;
    /// One hero arrived, by a phone call.
    Event<const Ref<CityWalkHero>&> onAddHero;
    Event<int> OnHeroQingTing;
    Event<int> OnHeroRelationChanged;
    /// The server reset the finger energy to this.
    Event<int> OnFingerEnergyReset;
};

} // namespace game::city_walk
