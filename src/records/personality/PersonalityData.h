#pragma once

#include "base/DateTime.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::personality {

/// A personality that is unlocked.
class NewPersonalityData : public Object {
public:
    static void Describe(Class<NewPersonalityData>& c);

    int personalityID = 0;
    int level = 0;
    int equipedHeroId = 0;
};

/// The saved personalities.
class GodGridPublicDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<GodGridPublicDatas>& c);

    Dict<int, Ref<NewPersonalityData>> unlockedPersonaltyDic;
    Dict<int, DateTime> unlockingPersonaltyDic;
    Dict<int, Dict<int, int>> heroEquipedPersonaltyDic;
};

/// A personality in the older layout, which no call carries.
class PersonalityData : public Object {
public:
    static void Describe(Class<PersonalityData>& c);

    int personalityID = 0;
    Dict<int, Guid> heros;
    int level = 0;
    int equipGridID = 0;
    bool isSpecialPos = false;
};

/// All personalities in the older layout, which no call carries.
class GodGridInitData : public Object {
public:
    static void Describe(Class<GodGridInitData>& c);

    Dict<int, int> equipPersonalityDic;
    Dict<int, int> equipSpPersonalityDic;
    Dict<int, Ref<PersonalityData>> personalityDic;
    int personalityUpgradeCount = 0;
    int unlockSkillCount = 0;
};

} // namespace game::personality
