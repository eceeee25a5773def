#pragma once

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "records/city_walk/Enums.h"

namespace game::city_walk {

/// The events of each hero in a new section of the day.
class TimeSectionRefreshData : public Object {
public:
    static void Describe(Class<TimeSectionRefreshData>& c);

    Dict<int, List<Ref<HeroAction>>> heroEvents;
};

/// The heroes that a refresh placed.
class RequireRefreshHerosResult : public Object {
public:
    static void Describe(Class<RequireRefreshHerosResult>& c);

    List<Ref<CityEventHeroData>> newHeros;
};

/// A gift for a hero.
class CityWalkGift : public Object {
public:
    static void Describe(Class<CityWalkGift>& c);

    int giftID = 0;
    int count = 0;
};

/// A keepsake that a hero gives in return.
class KeepSake : public Object {
public:
    static void Describe(Class<KeepSake>& c);

    int resID = 0;
    int count = 0;
};

/// The reply to giving a gift.
class SendGiftResult : public Object {
public:
    static void Describe(Class<SendGiftResult>& c);

    Ref<KeepSake> keepItem;
    int relationValue = 0;
};

/// The reply to using a tool in the finger game.
class UseFingerToolsResult : public Object {
public:
    static void Describe(Class<UseFingerToolsResult>& c);

    FingerPlayPose relationPos = {};
};

/// The reply to one play of the finger game.
class FingerPlayResultData : public Object {
public:
    static void Describe(Class<FingerPlayResultData>& c);

    PlayResult playResult = {};
    FingerPlayPose heroFinger = {};
};

} // namespace game::city_walk
