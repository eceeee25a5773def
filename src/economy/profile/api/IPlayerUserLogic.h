#pragma once

// The own player's level, experience, name, display model, rank and settings. The server owns all of them and pushes
// every change. Most are kept in the player's PlayerInfo, which is up to date by the time an event is raised.

#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "economy/profile/api/Enums.h"
#include "records/player/Enums.h"
#include "tables/rows/platform/Platform_Logic_Table.h"

#include <string>

namespace game {
class Node;
class PlayerInfo;
} // namespace game

namespace game::profile {

struct Headportrait_ITEM;
struct risker_ITEM;
class NameChangeResult;
class PlayerUserMenuAction;

constexpr Guid PlayerUserLogicId{"9320E3D7-1626-47B2-AA6E-18F146D3DA43"};

class IPlayerUserPublicLogic {
public:
    virtual ~IPlayerUserPublicLogic() = default;

    virtual int GetLoginDay() const = 0;
    virtual int GetOnlineTime() const = 0;
    /// A switch of the channel that the client runs on, or null.
    virtual Ref<PlatformLogic> TryGetPlatformLogic(PlatformLogicEnum target) const = 0;
    bool HasPlatformLogic(PlatformLogicEnum target) const { return static_cast<bool>(TryGetPlatformLogic(target)); }
    /// How many teams the player may field in the dungeon.
    virtual int GetOffstageMaxTeamCount() const = 0;
    /// Whether the condition of that rank is met. An unknown rank is logged, and never blocks.
    virtual bool CheckPlayerRisk(int riskID) const = 0;
};

class IPlayerUserLogic : public IPlayerUserPublicLogic {
public:
    virtual Ref<PlayerInfo> GetPlayerUserData() const = 0;
    virtual bool IsPlayerMe(Guid player) const = 0;

    /// Adds an entry to the menu of other players' heads. The first of an id stays.
    virtual void RegisterAction(const Ref<PlayerUserMenuAction>& action) = 0;
    /// In the order in which they were registered.
    virtual const List<Ref<PlayerUserMenuAction>>& GetMenuActions() const = 0;

    virtual bool SuperPlayer() const = 0;
    virtual bool SkipGameNotice() const = 0;
    /// Only tells the server: it reads differently from the next login on.
    virtual void SetSkipGameNotice(bool skip) = 0;
    virtual PlayerPermissonEnum Permission() const = 0;

    /// The banner, which a level push shows by itself unless the offline report is open.
    virtual Task<> ShowPlayerLevelUp(int level) = 0;
    /// The experience that is still missing.
    virtual int ExpUpgradeToLevel(int targetLevel) const = 0;
    /// Asks whether the player will pay for it. The server answers through `onNameChangeEvent`.
    virtual void ChangeName(const std::string& newName) = 0;

    /// Whether the portrait or frame of the row may be worn: its condition is met, and it is everybody's or granted
    /// and not expired.
    virtual bool CanUse(const Headportrait_ITEM& row) const = 0;
    /// -1 for one that was never granted.
    virtual int GetUseEndSecond(int type, int id) const = 0;
    /// The player has looked at it, so it is no longer new.
    virtual void ClickHeadShow(int id) = 0;

    /// Keeps a mood for the present display model.
    virtual void ChangeModelAction(int action) = 0;
    /// -1 when none was chosen. A negative id stands for the present model.
    virtual int GetModelAction(int modelid = -1) const = 0;

    // A switch without a row cannot be set, and reads 1.
    virtual void SetPlayerSetting(SettingConnectEnum connectType, int connectVal, int val) = 0;
    virtual int GetPlayerSetting(SettingConnectEnum connectType, int connectVal) const = 0;

    /// The present rank, or null.
    virtual Ref<risker_ITEM> CheckRisk() const = 0;
    /// The badge of the own rank, 64x64, which opens the list of ranks.
    virtual Ref<Node> CreatePlayerRisker(const Ref<Node>& parent) = 0;

    Event<int /*curLevel*/, int /*oldLevel*/> onLevelUpEvent;
    Event<int /*oldLevel*/, int /*curLevel*/, int /*addExp*/> onExpAddEvent;
    /// Also for a refusal.
    Event<const Ref<NameChangeResult>&> onNameChangeEvent;
    Event<int64_t /*battleValue*/> onBattleValueChangeEvent;
    Event<int /*displayId*/> OnDisplayChangeEvent;
    Event<int /*risker*/> OnRiskerChangeEvent;
    /// The player wears another portrait or frame.
    Event<int /*id*/> OnHeadShowChange;
    /// With every arrival of the initial data, changed or not.
    Event<PlayerPermissonEnum> onPermissionChangeEvent;
};

} // namespace game::profile
