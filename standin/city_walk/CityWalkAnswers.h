#pragma once

#include "records/city_walk/CityWalkPublicDatas.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The city: Brann (1001) in the square, Isolt (1002) in the old town, Wren (1003) in the park and Odo (1004) at the
/// theatre, each with all of its event rows and its place's dishes and dates as choices; finger energy 6; and the four
/// sample gifts in the backpack. Every call is accepted and changes nothing.
class CityWalkAnswers final : public Answers {
public:
    explicit CityWalkAnswers(GameServer& server);

    /// A hero at a place, with its event rows and the place's choices, as the server would place it.
    Ref<city_walk::CityEventHeroData> Place(int heroID, int placeID);

    const Ref<city_walk::CityWalkPublicDatas> db;
};

} // namespace game::standin
