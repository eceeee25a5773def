#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/holy_mark/Enums.h"
#include "records/holy_mark/HolyMarkData.h"

#include <cstdint>

namespace game::holy_mark {

/// The reply to putting marks on or taking them off.
class HolyMarkDataResult : public Object {
public:
    static void Describe(Class<HolyMarkDataResult>& c);

    bool isSuccess = false;
    Ref<HolyMarkData> holyMarkData;
};

/// The reply to making marks.
class MakeHolyMarkResult : public Object {
public:
    static void Describe(Class<MakeHolyMarkResult>& c);

    bool isSuccess = false;
    List<Ref<DBHolyMarkData>> holyMarkList;
    int lucky = 0;
};

/// The reply to refining a mark.
class RefineHolyMarkResult : public Object {
public:
    static void Describe(Class<RefineHolyMarkResult>& c);

    HolyMarkEnum::eHolyMarkResult result = HolyMarkEnum::eHolyMarkResult::None;
    Ref<DBHolyMarkData> dBHolyMarkData;
    int refineCharge = 0;
};

/// The reply to strengthening a core.
class HolyCoreResult : public Object {
public:
    static void Describe(Class<HolyCoreResult>& c);

    HolyMarkEnum::eHolyMarkResult result = HolyMarkEnum::eHolyMarkResult::None;
    int level = 0;
    int64_t exp = 0;
};

} // namespace game::holy_mark
