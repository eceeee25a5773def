#include "standin/city_walk/CityWalkAnswers.h"

#include "records/city_walk/Remote.h"
#include "standin/backpack/BackPackAnswers.h"

namespace game::standin {
namespace {

using namespace city_walk;
using ItemType = backpack::BackPackEnum::ItemType;

constexpr Guid CityWalkLogicId{"FFC7E5C0-BED0-4B29-B90E-950F85866BB1"};

constexpr std::pair<int, int> Placed[] = {{1001, 1}, {1002, 2}, {1003, 3}, {1004, 5}};
constexpr int Gifts[][2] = {{101, 12}, {102, 5}, {103, 3}, {104, 1}};
constexpr int StartingEnergy = 6;
constexpr int LastFoodType = 6;

} // namespace

CityWalkAnswers::CityWalkAnswers(GameServer& server) : Answers(server), db(Save<CityWalkPublicDatas>(CityWalkLogicId)) {
    for (const auto [hero, place] : Placed)
        db->cityHeros.Add(Place(hero, place));
    db->FigerEnergy = StartingEnergy;

    const Ref<BackPackAnswers> backpack = server.Get<BackPackAnswers>();
    backpack->AddKind(ItemType::Item_Gift, "item_gift");
    for (const auto& [gift, count] : Gifts)
        backpack->Stock(ItemType::Item_Gift, gift, count);

    gate.On(ICityWalkServer::EnterHeroEvent, [](eCityEvent, int, int) { return true; });
    gate.On(ICityWalkServer::SignItem, [this](int id) { db->NowSignItemID = id; });
}

Ref<CityEventHeroData> CityWalkAnswers::Place(int heroID, int placeID) {
    const auto hero = New<CityEventHeroData>();
    hero->heroId = heroID;
    hero->placeId = placeID;
    const SampleTable& social = server.Table("social");
    for (const int id : social.ids())
        if (social.Int(id, "hero_id") == heroID) {
            const auto action = hero->events.Add(New<HeroAction>());
            action->id = id;
            action->type = ActionTableType::Social;
        }
    // The place's spots name content types; every dish or date of those types is a choice.
    const SampleTable& spots = server.Table("meet_place");
    const SampleTable& contents = server.Table("content");
    for (const int spot : spots.ids()) {
        if (spots.Int(spot, "scene_id") != placeID)
            continue;
        const int type = spots.Int(spot, "type");
        for (const int content : contents.ids())
            if (contents.Int(content, "type") == type)
                (type <= LastFoodType ? hero->FoodContentList : hero->AppointmentContentList).Add(content);
    }
    return hero;
}

} // namespace game::standin
