#pragma once

#include "modes/challenge/api/IChallengeCommonLogic.h"
#include "records/challenge/ChallengeCommonDatas.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::money {
class SC_Money_Item;
}

namespace game::challenge {

/// The browser's part of the player: each mode's data interface, asked with a super player's override, and the
/// events that its window listens to.
class ChallengeCommonLogic final : public PlayerLogicPublicSingleton<ChallengeCommonLogic>,
                                   public IChallengeCommonLogic {
public:
    void RegisterGetDataInterface(eChallengeCommonFightType type,
                                  const Ref<IChallengeCommonGetDataInterface>& dataInterface) override;
    bool IsLock(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) override;
    bool IsFinished(eChallengeCommonFightType type, const Ref<ChallengeCommonTemplate>& node) override;
    Ref<IChallengeCommonGetDataInterface> GetDataInterface(eChallengeCommonFightType type) const override;

    /// An optional listener for currency changes.
    Action<const Ref<money::SC_Money_Item>&> ChangeMoneyEvent;

private:
    void OnStart() override;
    void ChangeMoney(const Ref<money::SC_Money_Item>& money_Item);
    /// A rebuilt page would destroy a stage widget that still waits for its reward pop-ups, so the mode's change is
    /// not relayed; the entry refills itself after collecting.
    void OnGrayGridChanged_Trialing() {}
    /// Whether the answer is the mode's: not for a super player, nor for a type without an interface.
    Ref<IChallengeCommonGetDataInterface> Asked(eChallengeCommonFightType type) const;

    Dict<eChallengeCommonFightType, Weak<IChallengeCommonGetDataInterface>> getDataInterfaces;
    SavedData<ChallengeCommonDatas> db{this};
};

} // namespace game::challenge
