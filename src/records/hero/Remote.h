/*
 * Declares the remote calls for heroes in both directions as compile-time constants. IHeroServer
 * has the requests, which return a result, and IHeroClient has the updates, which return nothing.
 * Each call joins a signature to the info of its interface, a number and a name string, and some
 * add a restriction. The Methods list at the end of an interface gathers its calls, so a new one
 * needs both a constant and an entry there.
 */
#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/remote/Method.h"

#include <cstdint>

namespace game::hero {

// Some calls name a hero by Guid and others, such as LookCard and GetRelationReward, by an int id;
// the two are not interchangeable.
struct IHeroServer {
    static constexpr RemoteInterface info{"Game.Heros.IHeroServer", "DCC7828B-E840-4E8F-BB22-0629588AA3FA"};

    // Has the same LimitedTo value as OneKeyUpLevel, so a change to what that value covers touches
    // both.
    static constexpr Method<bool(Guid heroGuid, int expCardID, int Num)> UseExpCard{
        info, 1, "UseExpCard", remote::LimitedTo(SystemOpenTypeID::Level)};
    /// Raises the hero's star level.
    static constexpr Method<bool(Guid heroGuid)> HeroBreaktThrough{info, 2, "HeroBreaktThrough",
                                                                   remote::LimitedTo(SystemOpenTypeID::Rising)};
    static constexpr Method<bool(Guid heroGuid)> HeroAwaken{info, 3, "HeroAwaken",
                                                            remote::LimitedTo(SystemOpenTypeID::Hero)};
    /// Makes a hero from its fragments.
    static constexpr Method<int(int res_id)> SummonHero{info, 4, "SummonHero"};
    /// Clears the hero's "new" mark.
    static constexpr Method<bool(int resID)> LookCard{info, 5, "LookCard"};
    // Marked GmOnly, like SumonAllHeros, where other calls have a LimitedTo or nothing.
    static constexpr Method<bool(int heroId, int exp)> AddExp{info, 6, "AddExp", remote::GmOnly};
    static constexpr Method<bool(Guid heroGuid, int index, int count)> ConvertAwakenItem{info, 7, "ConvertAwakenItem"};
    static constexpr Method<bool(int heroid, int level)> GetRelationReward{info, 8, "GetRelationReward"};
    static constexpr Method<bool(Guid heroGuid)> OneKeyUpLevel{info, 9, "OneKeyUpLevel",
                                                               remote::LimitedTo(SystemOpenTypeID::Level)};
    static constexpr Method<bool()> SumonAllHeros{info, 10, "SumonAllHeros", remote::GmOnly};

    using Methods = MethodList<UseExpCard, HeroBreaktThrough, HeroAwaken, SummonHero, LookCard, AddExp,
                               ConvertAwakenItem, GetRelationReward, OneKeyUpLevel, SumonAllHeros>;
};

struct IHeroClient {
    static constexpr RemoteInterface info{"Game.Heros.IHeroClient", "DE970E44-BE2C-4BF2-89EA-250BF7381E4E"};

    static constexpr Method<void(Dict<Guid, Ref<DBHeroData>> data)> SetAllHeroData{info, 1, "SetAllHeroData"};
    /// A new or a changed hero.
    static constexpr Method<void(Ref<DBHeroData> dbHeroData, bool newHero)> AddHeroData{info, 2, "AddHeroData"};
    /// Relations and hearts, and the heroes still marked new.
    static constexpr Method<void(Ref<AllHeroDatasInfo> allHeroDatasInfo, List<int> newHeros)> SetAllDatasInfo{
        info, 3, "SetAllDatasInfo"};
    // Level and exp travel in one call, so a receiver can set them together. exp is 64 bits wide
    // and must not be narrowed to int.
    static constexpr Method<void(Guid heroGuid, int level, int64_t exp)> SetHeroLevelExpData{info, 4,
                                                                                             "SetHeroLevelExpData"};
    /// `value` is the new total.
    static constexpr Method<void(int heroID, int value)> AddHeroRelationValue{info, 5, "AddHeroRelationValue"};
    // Carries the star level, the value that HeroBreaktThrough raises.
    static constexpr Method<void(Guid heroGuid, int star)> RefreshHeroBreakThrough{info, 6, "RefreshHeroBreakThrough"};
    // The hero is named by the heroId inside RewardResult, not by a Guid as in the level and star
    // updates.
    static constexpr Method<void(Ref<RewardResult> result)> RefreshHeroQuality{info, 7, "RefreshHeroQuality"};
    // The number is 9 although this is the eighth entry of Methods, so a number cannot be worked
    // out from the position in the list.
    static constexpr Method<void(int heroID, int value)> SetHeroHeartUpValue{info, 9, "SetHeroHeartUpValue"};

    using Methods = MethodList<SetAllHeroData, AddHeroData, SetAllDatasInfo, SetHeroLevelExpData, AddHeroRelationValue,
                               RefreshHeroBreakThrough, RefreshHeroQuality, SetHeroHeartUpValue>;
};

} // namespace game::hero
