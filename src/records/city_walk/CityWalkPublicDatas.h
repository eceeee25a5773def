#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/city_walk/Enums.h"
#include "records/player/PlayerLogicDataBase.h"

#include <atomic>

namespace game::city_walk {

/// An event that a hero offers.
class HeroAction : public Object {
public:
    static void Describe(Class<HeroAction>& c);

    int id = 0; // a row of the table that `type` names
    ActionTableType type = {};
};

/// A hero met in the city.
class CityEventHeroData : public Object {
public:
    static void Describe(Class<CityEventHeroData>& c);

    int heroId = 0;
    int placeId = 0;
    List<Ref<HeroAction>> events;
    List<eCityEvent> overEvents;
    List<int> FoodContentList;
    List<int> AppointmentContentList;
    bool isInviteHero = false;
};

/// A finger game under way.
class RunningFingerEvent : public Object {
public:
    static void Describe(Class<RunningFingerEvent>& c);

    int leftPlayCount = 0;
    int lianXuWinCount = 0; // wins in a row
    int leftRewardBoxCount = 0;
    FingerPlayTools nowTool = FingerPlayTools::None;
    FingerPlayPose toolRelationPose = {};
};

/// The event that the player is playing with a hero.
class CityWalkRunningEvent : public Object {
public:
    static void Describe(Class<CityWalkRunningEvent>& c);

    int heroID = 0;
    eCityEvent eventType = eCityEvent::None;
    Ref<HeroAction> heroAction;
    Ref<RunningFingerEvent> fingerData;
};

/// The saved state of the city walk.
class CityWalkPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<CityWalkPublicDatas>& c);

    List<Ref<CityEventHeroData>> cityHeros;
    Ref<CityWalkRunningEvent> eventRun;
    int FigerEnergy = startingFigerEnergy;
    Ref<CityEventHeroData> AppointHero;
    List<int> AlreadyListenForHeros;
    int TongXunCount = 0; // calls to heroes
    int CaiQuanCount = 0; // finger games
    int NowSignItemID = -1;

    /// The FigerEnergy of a new block, and so of one that arrives without any. The feature sets it from its tuning.
    static inline std::atomic<int> startingFigerEnergy = 6;
};

} // namespace game::city_walk
