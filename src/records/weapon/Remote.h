#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/remote/Method.h"
#include "records/weapon/Enums.h"
#include "records/weapon/WeaponData.h"

#include <string>

namespace game::weapon {

struct IWeaponServer {
    static constexpr RemoteInterface info{"Game.Weapon.NetInterfaces.IWeaponServer",
                                          "7EB8596E-8C9B-41D9-A7A4-0A7CA38AAB0A"};

    static constexpr Method<bool(Guid weaponID)> RequestUpgradeWeapon{info, 0, "RequestUpgradeWeapon"};
    static constexpr Method<bool(Guid weaponID)> RequestEnvolveWeapon{info, 1, "RequestEnvolveWeapon"};
    /// The runes are given by slot.
    static constexpr Method<Ref<RunePlan>(std::string name, Dict<int, Guid> runes)> RequestSaveRunePlan{
        info, 2, "RequestSaveRunePlan"};
    static constexpr Method<bool(std::string name)> RequestRemoveRunePlan{info, 3, "RequestRemoveRunePlan"};
    static constexpr Method<Guid(Guid weaponID, int index, Guid runeID)> RequestEquipOrChangeRune{
        info, 4, "RequestEquipOrChangeRune"};
    static constexpr Method<bool(Guid weaponID, int index)> RequestUnEquipRune{info, 5, "RequestUnEquipRune"};
    static constexpr Method<bool(int index)> RequestRemoveRune{info, 6, "RequestRemoveRune"};
    static constexpr Method<bool(Guid weaponID, std::string planName)> RequestUsePlan{info, 7, "RequestUsePlan"};
    static constexpr Method<bool(Guid mainRuneID, Guid materialRuneID)> RequestUpgradeRune{info, 8,
                                                                                           "RequestUpgradeRune"};
    static constexpr Method<bool(Guid mainRuneID, Guid materialRuneID)> RequestRefineRune{info, 9, "RequestRefineRune"};
    static constexpr Method<int(List<Guid> runeList)> RequestChangeToChips{info, 10, "RequestChangeToChips"};
    /// One method for each of the three rune exchanges.
    static constexpr Method<Ref<RuneItemShownData>()> RequestGainChangeRune1{info, 11, "RequestGainChangeRune1"};
    static constexpr Method<Ref<RuneItemShownData>()> RequestGainChangeRune2{info, 12, "RequestGainChangeRune2"};
    static constexpr Method<Ref<RuneItemShownData>()> RequestGainChangeRune3{info, 13, "RequestGainChangeRune3"};
    static constexpr Method<bool()> RequestNotShowPlanTipsToday{info, 14, "RequestNotShowPlanTipsToday"};
    static constexpr Method<CombinationRune(Guid mainRuneID, Guid runeID1, Guid runeID2)> RequestCombinationRune{
        info, 15, "RequestCombinationRune"};
    static constexpr Method<Ref<RunePlan>(std::string name, Dict<int, Guid> runes)> RequestUpdateRunePlan{
        info, 16, "RequestUpdateRunePlan"};
    /// Marks the plan as seen.
    static constexpr Method<void(std::string name)> RequestLookRunePlan{info, 17, "RequestLookRunePlan"};

    using Methods = MethodList<RequestUpgradeWeapon, RequestEnvolveWeapon, RequestSaveRunePlan, RequestRemoveRunePlan,
                               RequestEquipOrChangeRune, RequestUnEquipRune, RequestRemoveRune, RequestUsePlan,
                               RequestUpgradeRune, RequestRefineRune, RequestChangeToChips, RequestGainChangeRune1,
                               RequestGainChangeRune2, RequestGainChangeRune3, RequestNotShowPlanTipsToday,
                               RequestCombinationRune, RequestUpdateRunePlan, RequestLookRunePlan>;
};

struct IWeaponClient {
    static constexpr RemoteInterface info{"Game.Weapon.NetInterfaces.IWeaponClient",
                                          "86CC6BD4-BFD8-49F9-87DC-28C87085976C"};

    /// The slot now holds rune `g`, or nothing if that is empty.
    static constexpr Method<void(Guid weaponID, int index, Guid g)> EquipOrChangeRuneSC{info, 1, "EquipOrChangeRuneSC"};
    static constexpr Method<void(std::string name, Dict<int, Guid> runes)> UpdateRunePlanSC{info, 2,
                                                                                            "UpdateRunePlanSC"};

    using Methods = MethodList<EquipOrChangeRuneSC, UpdateRunePlanSC>;
};

} // namespace game::weapon
