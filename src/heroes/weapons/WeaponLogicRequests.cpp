/*
 * Sends the player's weapon, rune and plan requests to the server and brings the local state into
 * line with the answers. Most requests are coroutines on the same path: run the shared check, show
 * a tip if it fails, wait for the server, then apply the shared step and return true. A false
 * result means that no apply step ran here. Requests that change a weapon or its runes raise
 * weaponChangeEvent after the apply step, so that listeners read the new state.
 */
#include "heroes/weapons/WeaponLogic.h"
#include "records/weapon/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"

namespace game::weapon {
namespace {

// The tips of the failed checks, by result.
constexpr int UpgradeWeaponTips[] = {3000, 3001, 3050};
constexpr int EvolveWeaponTips[] = {3003, 3004};
// The number of the failed result is the index, so each array must keep the order of its enum.
// Here Fail_Hole_Not_Unlock is 3 and shows tip 3012.
constexpr int EquipRuneTips[] = {3014, 3011, 3013, 3012};
constexpr int TakeOffEmptyTip = 3015;
constexpr int UpgradeRuneTips[] = {3018, 3020, 3021, 3019, 3022, 3023};
constexpr int RefineRuneTips[] = {3025, 3027, 3028, 3029, 3026, 3030};
constexpr int TransChipTips[] = {3032, 3034, 3033};
constexpr int GainTransTips[] = {3036, 3035};
constexpr int SavePlanTips[] = {3006, 3007, 3009, 3008, 3039, 2627, 3040};
constexpr int NoSuchPlanTip = 3010;
constexpr int UsePlanTips[] = {3016, 3017};

// Client strings of the successes.
constexpr int PlanSavedText = 3948;
constexpr int PlanRemovedText = 3949;
constexpr int PlanUsedText = 3950;

void Tip(int message) {
    MessageBoxMgr::singleton()->ShowTipMsg(message);
}

// Taking the array by reference lets N be its length. A failure numbered N or higher shows no tip
// but still returns false, so a new enum value without a tip stays silent.
template <class Result, size_t N>
bool Passes(Result result, const int (&tips)[N]) {
    if (result == Result::Success)
        return true;
    const auto index = static_cast<size_t>(ToNumber(result));
    if (index < N)
        Tip(tips[index]);
    return false;
}

void TextTip(int text) {
    MessageBoxMgr::singleton()->ShowTipMsg(ClientText(text));
}

} // namespace

Task<bool> WeaponLogic::RequestUpgradeWeapon(Guid weaponID) {
    // A GUID without a weapon is no hero of this player: nothing to say.
    if (!GetWeapon(weaponID) || !Passes(CheckUpgradeWeapon(weaponID), UpgradeWeaponTips))
        co_return false;
    if (!co_await SendR(IWeaponServer::RequestUpgradeWeapon, weaponID))
        co_return false;
    UpgradeWeapon(weaponID);
    weaponChangeEvent.Raise();
    co_return true;
}

Task<bool> WeaponLogic::RequestEvolveWeapon(Guid weaponID) {
    if (!GetWeapon(weaponID) || !Passes(CheckEnvolveWeapon(weaponID), EvolveWeaponTips))
        co_return false;
    if (!co_await SendR(IWeaponServer::RequestEnvolveWeapon, weaponID))
        co_return false;
    EnvolveWeapon(weaponID);
    weaponChangeEvent.Raise();
    co_return true;
}

Task<bool> WeaponLogic::RequestEquipOrChangeRuneAsync(Guid weaponID, int index, Guid runeID) {
    if (!GetWeapon(weaponID) || !Passes(CheckEquipOrChangeRune(weaponID, index, runeID), EquipRuneTips))
        co_return false;
    const Guid worn = co_await SendR(IWeaponServer::RequestEquipOrChangeRune, weaponID, index, runeID);
    // This call answers with a GUID where others answer yes or no, and the empty GUID is the
    // refusal.
    if (worn.IsEmpty())
        co_return false;
    // The server may have split a single rune off a stack: the answer names the rune that went in.
    EquipOrChangeRune(weaponID, index, worn);
    weaponChangeEvent.Raise();
    co_return true;
}

Task<bool> WeaponLogic::RequestTakeOffRune(Guid weaponID, int index) {
    if (!GetWeapon(weaponID))
        co_return false;
    // Taking off has no check enum of its own, so the empty hole is tested and reported directly.
    if (!IsHoleEquipRune(weaponID, index)) {
        Tip(TakeOffEmptyTip);
        co_return false;
    }
    if (!co_await SendR(IWeaponServer::RequestUnEquipRune, weaponID, index))
        co_return false;
    UnEquipRune(weaponID, index);
    weaponChangeEvent.Raise();
    co_return true;
}

Task<bool> WeaponLogic::RequestUpgradeRune(Guid mainGuid, Guid materialGuid) {
    if (!Passes(CheckUpgradeRune(mainGuid, materialGuid), UpgradeRuneTips))
        co_return false;
    if (!co_await SendR(IWeaponServer::RequestUpgradeRune, mainGuid, materialGuid))
        co_return false;
    UpgradeRune(mainGuid, materialGuid);
    weaponChangeEvent.Raise();
    co_return true;
}

Task<bool> WeaponLogic::RequestRefineRune(Guid mainGuid, Guid materialGuid) {
    if (!Passes(CheckRefineRune(mainGuid, materialGuid), RefineRuneTips))
        co_return false;
    if (!co_await SendR(IWeaponServer::RequestRefineRune, mainGuid, materialGuid))
        co_return false;
    RefineRune(mainGuid, materialGuid);
    weaponChangeEvent.Raise();
    co_return true;
}

// The list is taken by value, like the names and hole maps of the plan requests. The coroutine
// then owns its copy, and the caller's may be gone by the time the answer arrives.
Task<bool> WeaponLogic::RequestTransChip(List<Guid> runes) {
    if (!Passes(CheckTransRunesToChips(runes), TransChipTips))
        co_return false;
    const int chips = co_await SendR(IWeaponServer::RequestChangeToChips, runes);
    // The answer is an amount of chips, and zero or less counts as a refusal. The counter may rise
    // by less than this amount, because TransRunesToChips stops at the cap.
    if (chips <= 0)
        co_return false;
    TransRunesToChips(chips);
    co_return true;
}

Task<bool> WeaponLogic::RequestGetTransRune(int index) {
    if (!Passes(CheckGainTransRune(index), GainTransTips))
        co_return false;
    Ref<RuneItemShownData> shown;
    // The check lets only 1, 2 and 3 through, so the last branch stands for 3, here and in the
    // choice of setter below.
    if (index == 1)
        shown = co_await SendR(IWeaponServer::RequestGainChangeRune1);
    else if (index == 2)
        shown = co_await SendR(IWeaponServer::RequestGainChangeRune2);
    else
        shown = co_await SendR(IWeaponServer::RequestGainChangeRune3);
    if (!shown)
        co_return false;
    if (index == 1)
        SetTransRune1(shown);
    else if (index == 2)
        SetTransRune2(shown);
    else
        SetTransRune3(shown);
    co_return true;
}

Task<bool> WeaponLogic::RequestSavePlan(std::string name, HoleMap runeDic) {
    if (!Passes(CheckAddRunePlan(name, &runeDic), SavePlanTips))
        co_return false;
    const Ref<RunePlan> plan = co_await SendR(IWeaponServer::RequestSaveRunePlan, name, runeDic);
    if (!plan)
        co_return false;
    // The plan that the server sent back is stored, not one built from the arguments, and it is
    // filed under the name that it carries itself.
    AddRunePlan(plan);
    TextTip(PlanSavedText);
    co_return true;
}

Task<bool> WeaponLogic::RequestRemoveRunePlan(std::string name) {
    if (!IsHavePlan(name)) {
        Tip(NoSuchPlanTip);
        co_return false;
    }
    if (!co_await SendR(IWeaponServer::RequestRemoveRunePlan, name))
        co_return false;
    RemoveRunePlan(name);
    TextTip(PlanRemovedText);
    co_return true;
}

Task<bool> WeaponLogic::RequestUseRunePlan(Guid weaponID, std::string planName) {
    // The weapon is tested first because CheckUseRunePlan would report a GUID without a weapon as
    // Fail_Hole_Not_Unlock for a plan with holes, and show a tip that does not fit.
    if (!GetWeapon(weaponID) || !Passes(CheckUseRunePlan(weaponID, planName), UsePlanTips))
        co_return false;
    if (!co_await SendR(IWeaponServer::RequestUsePlan, weaponID, planName))
        co_return false;
    UsePlan(weaponID, planName);
    weaponChangeEvent.Raise();
    TextTip(PlanUsedText);
    co_return true;
}

Task<bool> WeaponLogic::RequestNotShowPlanTipsToday() {
    if (!co_await SendR(IWeaponServer::RequestNotShowPlanTipsToday))
        co_return false;
    // Changed only after the server agrees, so a failed call leaves the setting as it was.
    SetIsShowPlanTipsToday(false);
    co_return true;
}

Task<CombinationRune> WeaponLogic::RequestCombinationRune(Guid mainRuneID, Guid runeID1, Guid runeID2, int count) {
    // A count of zero or less sends no call and returns this value.
    CombinationRune result = CombinationRune::Success;
    // The rounds run one after another, each waiting for the answer to the one before, and the
    // value returned is that of the last round. No check or apply step of the shared rules runs
    // here.
    for (int i = 0; i < count; ++i) {
        // A call that brought no answer made nothing.
        result = (co_await SendR(IWeaponServer::RequestCombinationRune, mainRuneID, runeID1, runeID2).Reply())
                     .value_or(CombinationRune::ItemAddFaile);
    }
    co_return result;
}

void WeaponLogic::LookRunePlan(const std::string& name) {
    // The call is not awaited, so the marks of the plan are cleared locally without waiting for an
    // answer. LookPlan does nothing for an unknown name.
    SendR(IWeaponServer::RequestLookRunePlan, name);
    LookPlan(name);
}

} // namespace game::weapon
