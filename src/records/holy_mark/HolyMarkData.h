#pragma once

#include "base/Dict.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Ref.h"
#include "records/backpack/ItemData.h"
#include "records/battle/ProType.h"
#include "records/player/PlayerLogicDataBase.h"

#include <atomic>
#include <cstdint>

namespace game::holy_mark {

/// A secondary attribute of a holy mark and its grade.
class SubAttrData : public Object {
public:
    static void Describe(Class<SubAttrData>& c);

    int subattr_id = 0;
    int subattr_color_id = 0;
};

/// A holy mark in the backpack.
class DBHolyMarkData : public backpack::ItemData {
public:
    static void Describe(Class<DBHolyMarkData>& c);

    /// Becomes equal to `other` and gives itself; with null it clears itself and gives null. The lines are shared.
    Ref<DBHolyMarkData> Copy(const Ref<DBHolyMarkData>& other);
    /// Empties it; quality, item type and stacking stay.
    void Clear();

    Guid heroGuid; // who wears it
    List<Ref<SubAttrData>> prosList;
    bool bLock = false;
};

/// The holy core of one hero and the marks in its slots.
class HolyMarkData : public Object {
public:
    static void Describe(Class<HolyMarkData>& c);

    int Level() const { return level; }
    /// A new level makes the attributes stale and raises HolyMarkDataChange.
    void Level(int value);
    /// Makes the attributes stale and raises HolyMarkDataChange.
    void InvokeChange();

    Dict<int, Guid> holyMarkSlots;
    int level = startingLevel;
    int64_t exp = 0;

    // Not on the wire.
    bool prosChange = true; // tempPros is out of date
    Dict<battle::ProType, double> tempPros;
    Event<const Ref<HolyMarkData>&> HolyMarkDataChange;

    /// The level of a new core, and so of one that arrives without a level. The feature sets it from its tuning.
    static inline std::atomic<int> startingLevel = 1;
};

/// The saved state of the holy marks.
class HolyMarkDatas : public PlayerLogicDataBase {
public:
    static void Describe(Class<HolyMarkDatas>& c);

    Dict<int, int> luckyDic;
    Ref<DBHolyMarkData> refineMarkData; // the mark that is being refined
    Dict<Guid, Ref<HolyMarkData>> allHeroHolyMarkData;
    bool isOpenRefineUI = false;
    bool isOpenRefineUIOut = false;
    Dict<Guid, int> refineMarkChargeDic;
};

} // namespace game::holy_mark
