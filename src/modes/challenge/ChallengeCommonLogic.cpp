/*
 * Answers whether a node is locked or finished by asking the data interface that a mode registered
 * for the fight type, and hands currency changes to one optional listener. The interfaces are held
 * weakly, so a mode whose object is gone is treated like one that never registered. Both questions
 * go through Asked, which leaves the mode out for a super player; GetDataInterface does not apply
 * that override.
 */
#include "modes/challenge/ChallengeCommonLogic.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"

namespace game::challenge {

void ChallengeCommonLogic::RegisterGetDataInterface(eChallengeCommonFightType type,
                                                    const Ref<IChallengeCommonGetDataInterface>& dataInterface) {
    // The handler comes off the earlier interface first, because that object may live on after it
    // is replaced. Registering the same interface twice therefore still leaves one handler on it.
    if (const Ref<IChallengeCommonGetDataInterface> earlier = GetDataInterface(type))
        earlier->OnGrayChaptersUpdate.Remove<&ChallengeCommonLogic::OnGrayGridChanged_Trialing>(this);
    getDataInterfaces.Set(type, dataInterface);
    if (dataInterface)
        dataInterface->OnGrayChaptersUpdate.Add<&ChallengeCommonLogic::OnGrayGridChanged_Trialing>(this);
}

Ref<IChallengeCommonGetDataInterface> ChallengeCommonLogic::GetDataInterface(eChallengeCommonFightType type) const {
    const Weak<IChallengeCommonGetDataInterface>* found = getDataInterfaces.Find(type);
    return found ? found->Lock() : nullptr;
}

Ref<IChallengeCommonGetDataInterface> ChallengeCommonLogic::Asked(eChallengeCommonFightType type) const {
    if (GetPlayerLogic<profile::IPlayerUserLogic>()->SuperPlayer())
        return nullptr;
    return GetDataInterface(type);
}

bool ChallengeCommonLogic::IsLock(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) {
    const Ref<IChallengeCommonGetDataInterface> data = Asked(type);
    return data && data->IsLock(node);
}

// With nobody to ask the answer is false, so a super player finds every node open but none
// finished.
bool ChallengeCommonLogic::IsFinished(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) {
    const Ref<IChallengeCommonGetDataInterface> data = Asked(type);
    return data && data->IsFinished(node);
}

void ChallengeCommonLogic::OnStart() {
    const auto moneyLogic = FindPlayerLogic<money::IMoneyLogic>();
    if (!moneyLogic) {
        LogError("ChallengeCommonLogic-Start-moneyLogic is null");
        return;
    }
    moneyLogic->ChangeMoneyAction.Add<&ChallengeCommonLogic::ChangeMoney>(this);
}

void ChallengeCommonLogic::ChangeMoney(const Ref<money::SC_Money_Item>& money_Item) {
    if (ChangeMoneyEvent)
        ChangeMoneyEvent(money_Item);
}

} // namespace game::challenge
