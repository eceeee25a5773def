#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/holy_mark/Enums.h"
#include "records/holy_mark/Results.h"
#include "records/remote/Method.h"

namespace game::holy_mark {

struct IHolyMarkServer {
    static constexpr RemoteInterface info{"Game.HolyMark.NetInterfaces.IHolyMarkServer",
                                          "3428B1F1-F847-41FC-B4EB-5721CC6AE07A",
                                          remote::LimitedTo(SystemOpenTypeID::Holymark)};

    static constexpr Method<Ref<MakeHolyMarkResult>(int lv, int mod, bool isSenior)> MakeHolyMark{
        info, 1, "MakeHolyMark", remote::LimitedTo(SystemOpenTypeID{18})};
    /// Strengthens the hero's core with the listed marks.
    static constexpr Method<Ref<HolyCoreResult>(Guid heroGuid, List<Guid> list)> HolyCoreStrength{
        info, 2, "HolyCoreStrength", remote::LimitedTo(SystemOpenTypeID{23})};
    /// The properties in `lockList` are kept.
    static constexpr Method<Ref<RefineHolyMarkResult>(Guid holyMarkGuid, List<int> lockList)> RefineHolyMark{
        info, 3, "RefineHolyMark"};
    /// Keeps the result of the last refining.
    static constexpr Method<HolyMarkEnum::eHolyMarkResult()> SaveRefineHolyMark{info, 4, "SaveRefineHolyMark"};
    static constexpr Method<HolyMarkEnum::eHolyMarkResult(Guid holyMarkGuid, bool bLock)> ChangeLockHolyMark{
        info, 5, "ChangeLockHolyMark"};
    static constexpr Method<Ref<HolyMarkDataResult>(Guid heroGuid, int pos, Guid holyMarkGuid)> EquipHolyMark{
        info, 6, "EquipHolyMark"};
    static constexpr Method<Ref<HolyMarkDataResult>(Guid heroGuid, int pos)> UnEquipHolyMark{info, 7,
                                                                                             "UnEquipHolyMark"};
    /// The marks are given by slot.
    static constexpr Method<Ref<HolyMarkDataResult>(Guid heroGuid, Dict<int, Guid> dic)> OneKeyEquipHolyMark{
        info, 8, "OneKeyEquipHolyMark"};
    static constexpr Method<Ref<HolyMarkDataResult>(Guid heroGuid)> OneKeyUnEquipHolyMark{info, 9,
                                                                                          "OneKeyUnEquipHolyMark"};
    /// The refining window was opened for the first time.
    static constexpr Method<void()> RecordRefineUIState{info, 10, "RecordRefineUIState"};
    /// The refining window was left.
    static constexpr Method<void()> RecordRefineUIStateOut{info, 11, "RecordRefineUIStateOut"};

    using Methods = MethodList<MakeHolyMark, HolyCoreStrength, RefineHolyMark, SaveRefineHolyMark, ChangeLockHolyMark,
                               EquipHolyMark, UnEquipHolyMark, OneKeyEquipHolyMark, OneKeyUnEquipHolyMark,
                               RecordRefineUIState, RecordRefineUIStateOut>;
};

struct IHolyMarkClient {
    static constexpr RemoteInterface info{"Game.HolyMark.NetInterfaces.IHolyMarkClient",
                                          "50CAB96A-14E6-4B07-B1C2-F706ECD8AFAD"};
};

} // namespace game::holy_mark
