#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/hero/DBHero.h"

#include <cstdint>

namespace game::hero {

/// One of the player's own heroes.
class DBHeroData : public Object {
public:
    static void Describe(Class<DBHeroData>& c);

    Ref<DBHero> dbhero;
    int64_t exp = 0;
    int64_t heartUpValue = 0;
};

/// The player's relation with a hero.
class CityRelationData : public Object {
public:
    static void Describe(Class<CityRelationData>& c);

    int heroId = 0;
    int relationNum = 0;
};

/// The heart value of a hero.
class HeartUpValueData : public Object {
public:
    static void Describe(Class<HeartUpValueData>& c);

    int heroId = 0;
    int heartUpValue = 0;
};

/// The player's whole collection.
class AllHeroDatasInfo : public Object {
public:
    static void Describe(Class<AllHeroDatasInfo>& c);

    Dict<Guid, Ref<DBHeroData>> allHeroData;
    List<Ref<CityRelationData>> HeroRelationMsges;
    List<Ref<HeartUpValueData>> HeroHeartUpValueMsges;
};

/// What getting a hero changed.
class RewardResult : public Object {
public:
    static void Describe(Class<RewardResult>& c);

    int heroId = 0;
    bool isNew = false;
    int oldQuery = 0; // the quality before
    int newQuery = 0; // the quality after
};

} // namespace game::hero
