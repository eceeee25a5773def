#pragma once

#include "base/Dict.h"
#include "base/Ref.h"
#include "records/battle/ProType.h"
#include "records/common/AsyncValue.h"

namespace game::hero {

/// The new value that goes with the news that a hero changed.
class HeroSynBaseData : public Object {
public:
    static void Describe(Class<HeroSynBaseData>& c);
};

/// A new level, star, quality or battle value.
class HeroSynDataValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynDataValue>& c);

    Ref<AsyncValueBase> v;
};

/// New properties.
class HeroSynAttributeValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynAttributeValue>& c);

    Dict<battle::ProType, double> v;
};

/// New skills: id to level.
class HeroSynSkillValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynSkillValue>& c);

    Dict<int, int> v;
};

} // namespace game::hero
