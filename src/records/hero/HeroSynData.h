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

protected:
    template <class Payload, class T>
    static Ref<Payload> Make(T value) {
        const Ref<Payload> payload = New<Payload>();
        payload->v = std::move(value);
        return payload;
    }
};

/// A new level, star, quality or battle value.
class HeroSynDataValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynDataValue>& c);
    static Ref<HeroSynDataValue> make(Ref<AsyncValueBase> v) { return Make<HeroSynDataValue>(std::move(v)); }

    Ref<AsyncValueBase> v;
};

/// New properties.
class HeroSynAttributeValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynAttributeValue>& c);
    static Ref<HeroSynAttributeValue> make(Dict<battle::ProType, double> v) {
        return Make<HeroSynAttributeValue>(std::move(v));
    }

    Dict<battle::ProType, double> v;
};

/// New skills: id to level.
class HeroSynSkillValue : public HeroSynBaseData {
public:
    static void Describe(Class<HeroSynSkillValue>& c);
    static Ref<HeroSynSkillValue> make(Dict<int, int> v) { return Make<HeroSynSkillValue>(std::move(v)); }

    Dict<int, int> v;
};

} // namespace game::hero
