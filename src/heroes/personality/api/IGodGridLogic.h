#pragma once

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "records/personality/PersonalityData.h"

namespace game::personality {

constexpr Guid GodGridLogicId{"1264C934-8061-4F8D-AB1D-D00423CC4522"};

/// The personality window, opened from the hub without data.
constexpr const char* GodGridMainName = "GodGridMain";
/// One personality in detail.
constexpr const char* PersonalityTipName = "PersonalityTip";

class IGodGridPublicLogic {
public:
    static constexpr int AnyPersonality = -1;

    virtual ~IGodGridPublicLogic() = default;

    virtual bool IsMeetPersonalityLv(int personalityID, int lv) const = 0;
    virtual int maxLevelDeviceCount() const = 0;

    Event<int /*grid id*/, int /*property id*/> onPropertyLevelUpEvent;
};

class IGodGridPublicClientInterface : public IGodGridPublicLogic {};

/// What other client features look the personality logic up under. The personality's own windows reach it as
/// GetPlayerLogic<IGodGridLogic>() and send through it.
class IGodGridLogic : public IGodGridPublicClientInterface {
public:
    /// The saved block; an empty one when the server sent none.
    virtual const Ref<GodGridPublicDatas>& GetPublicData() const = 0;
    virtual bool CanUpgradePersonality(int personalityID, bool showTips) const = 0;
    /// Where the personality is worn; false when it is not.
    virtual bool GetPersonalityHeroAndPos(int personalityID, int& heroID, int& pos) const = 0;

    virtual Task<bool> RequestUpgradePersonality(int personalityID) = 0;
    virtual Task<bool> RequestEquipPersonality(int heroId, int pos, int personalityID) = 0;
    virtual Task<bool> RequestUnEquipPersonality(int heroId, int pos) = 0;
    virtual Task<bool> RequestUnLockPersonality(int personalityID) = 0;
    virtual Task<bool> RequestQuickUnLockPersonality(int personalityID) = 0;
    /// Asks the server to unlock what the statistics now allow; nothing is sent while nothing is due.
    virtual Task<> CheckStatisticsUnlockPersonality() = 0;

    virtual void OpenEquipState(int personalityID) = 0;
    virtual void CloseEquipState() = 0;

    /// The personality offered by the open equip state; -1 while it is closed.
    int UIPersonalityID = -1;

    Event<int> OnUpgradePersonalityEvent;
    Event<int> OnUnlockPersonalityEvent;
    Event<const List<int>&> OnUnlockingPersonalityEvent;
    Event<int> OnOpenEquipStateEvent;
    Event<> OnCloseEquipStateEvent;
    /// (hero template id, slot, personality).
    Event<int, int, int> OnEquipPersonalitySuccessEvent;
    Event<int, int, int> OnUnEquipPersonalitySuccessEvent;
    Event<int> OnHeroBattleChangedEvent;
    Event<int64_t, int64_t> OnCreateBattleChangeUIEvent;
};

} // namespace game::personality
