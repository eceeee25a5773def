#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/player/PlayerLogicDataBase.h"

namespace game::summon {

/// A hero's fragments on a banner.
class ChipData : public Object {
public:
    static void Describe(Class<ChipData>& c);

    int position = 0;
    int heroID = 0;
    bool isGet = false;
    int itemCount = 0;
    int rarity = 0;
    int from = 0;
};

/// A pool of fragments.
class ChipDatas : public Object {
public:
    static void Describe(Class<ChipDatas>& c);

    List<Ref<ChipData>> list;
};

/// The player's state of one banner.
class GetCardDataItem : public Object {
public:
    static void Describe(Class<GetCardDataItem>& c);

    Guid id;
    int tmpID = 0; // the banner's row
    List<Ref<ChipData>> chipHeroIDs;
    int orangeNoGetNum = 0; // summons since the last hero of the highest rarity
    List<Ref<ChipDatas>> chipHeroIDPools;
    int chooseIndex = -1;
    Guid activityGuid;
    int getCardNum = 0;
    int resetSecond = -1;
    bool forceTenFlag = false;
    Dict<int, bool> chooseIndexs;
};

/// The saved banners and counters.
class GetCardDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<GetCardDatas>& c);

    Dict<Guid, Ref<GetCardDataItem>> items;
    int GetCardNum = 0;
    int dayLeftNum = 0;
    int orangeNoGetNum = 0;
    int versions = 0;
};

} // namespace game::summon
