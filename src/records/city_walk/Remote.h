#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/city_walk/Enums.h"
#include "records/city_walk/Results.h"
#include "records/remote/Method.h"

#include <optional>

namespace game::city_walk {

struct ICityWalkServer {
    static constexpr RemoteInterface info{"Game.CityWalk.NetInterfaces.ICityWalkServer",
                                          "A9463C14-E875-4440-B849-DDC661381827",
                                          remote::LimitedTo(SystemOpenTypeID::Meet)};

    static constexpr Method<bool(eCityEvent cityEvent, int heroID, int tableId)> EnterHeroEvent{info, 2,
                                                                                                "EnterHeroEvent"};
    static constexpr Method<Ref<SendGiftResult>(int heroID, int giftID, int count)> SendGiftToHero{info, 3,
                                                                                                   "SendGiftToHero"};
    /// Plays one round of the finger game.
    static constexpr Method<Ref<FingerPlayResultData>(int heroID, FingerPlayPose finger)> FingerPlayWithHero{
        info, 4, "FingerPlayWithHero"};
    static constexpr Method<Ref<UseFingerToolsResult>(int heroID, FingerPlayTools tool)> UseFingerPlayTools{
        info, 5, "UseFingerPlayTools"};
    static constexpr Method<bool(FingerPlayTools tool, int count)> BuyFingerPlayTools{info, 6, "BuyFingerPlayTools"};
    /// Chooses an option of the running talk.
    static constexpr Method<void(int op)> EnterOption{info, 11, "EnterOption"};
    static constexpr Method<void()> OverRunEvent{info, 13, "OverRunEvent"};
    /// Phones a hero to come to a place.
    static constexpr Method<Ref<CityEventHeroData>(int heroID, int placeID)> TongXunHero{info, 14, "TongXunHero"};
    /// `gifts` holds the counts by gift id. No list is a failure, an empty one is not.
    static constexpr Method<std::optional<List<Ref<SendGiftResult>>>(int heroID, Dict<int, int> gifts)> SendGiftsToHero{
        info, 15, "SendGiftsToHero"};
    /// Marks an item; -1 clears the mark.
    static constexpr Method<void(int id)> SignItem{info, 16, "SignItem"};
    /// Concedes the finger game.
    static constexpr Method<bool()> RenShu{info, 17, "RenShu"};

    using Methods =
        MethodList<EnterHeroEvent, SendGiftToHero, FingerPlayWithHero, UseFingerPlayTools, BuyFingerPlayTools,
                   EnterOption, OverRunEvent, TongXunHero, SendGiftsToHero, SignItem, RenShu>;
};

struct ICityWalkClient {
    static constexpr RemoteInterface info{"Game.CityWalk.NetInterfaces.ICityWalkClient",
                                          "B3FCD22F-D1CD-4DCA-B1CF-F1FE0C5B4603"};

    /// No list is a fault of the server and changes nothing; an empty one empties the city.
    static constexpr Method<void(std::optional<List<Ref<CityEventHeroData>>> heroDatas)> SetAllHeros{info, 3,
                                                                                                     "SetAllHeros"};
    static constexpr Method<void(int hero_id, int event_id)> RemoveEvent{info, 4, "RemoveEvent"};
    /// Sets the count of phone calls back to 0.
    static constexpr Method<void()> ResetTongXunCount{info, 5, "ResetTongXunCount"};
    static constexpr Method<void(int count)> ResetFingerPlayEnergyCount{info, 7, "ResetFingerPlayEnergyCount"};

    using Methods = MethodList<SetAllHeros, RemoveEvent, ResetTongXunCount, ResetFingerPlayEnergyCount>;
};

} // namespace game::city_walk
