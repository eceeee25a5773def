#pragma once

// The board's windows that others may open, and their data.

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Guid.h"
#include "base/List.h"
#include "records/oracle/GridData.h"
#include "ui/windows/WindowData.h"

namespace game::oracle {

constexpr const char* OracleMainName = "OracleMainUI";
constexpr const char* OracleChallengeOverName = "OracleChallengeOverUI";
constexpr const char* OracleTeamName = "OracleTeam";
constexpr const char* OracleChapterSelectName = "OracleChapterSelectUI";
constexpr const char* MysticalPersonName = "MysticalPersonUI";
constexpr const char* OracleWeaponChooseName = "OracleWeaponChoose";
constexpr const char* OracleWeaponUseName = "OracleWeaponUse";
constexpr const char* OracleWeaponReplaceName = "OracleWeaponReplace";
constexpr const char* OracleUseSkillItemTipName = "OracleUseSkillItemTip";
constexpr const char* OracleHeroWeaponDetailName = "OracleHeroWeaponDetail";

/// How the board is entered: afresh, or back from a won or a lost fight.
GAME_ENUM(EnterOracleMainType, Normal = 1, BattleVectory = 2, BattleFailed = 3);

/// A chapter. No window is opened with it.
struct OracleWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(oracle_id, 1); }
    int GetOracleID() const { return oracle_id; }

    int oracle_id = 0;
};

/// The chapter whose preview opens at once, when it is open.
struct OracleChapterSelectData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(id, 1); }

    int id = 0;
};

struct OracleMainWindowData final : WindowData {
    void CollectMembers(WindowMembers& m) override { m.Add(type, 1); }

    EnterOracleMainType type = EnterOracleMainType::Normal;
};

/// The tile of the person met.
struct OracleMysticalPersonWindowData final : WindowData {
    Ref<OracleMapGrid> oracleMapGrid;
};

/// The item whose tip opens, and what its use button does.
struct OracleUseSkillItemWindowData final : WindowData {
    int skillID = 0;
    Action<> OnClickAction;
};

/// The weapon offer of "OracleWeaponChoose", as the goddess fills it once the window is open.
class IOracleWeaponChoose {
public:
    virtual ~IOracleWeaponChoose() = default;

    virtual void Init(const List<int>& weaponList, bool isFree) = 0;
};

/// The weapons of one hero in "OracleHeroWeaponDetail".
class IOracleHeroWeaponDetail {
public:
    virtual ~IOracleHeroWeaponDetail() = default;

    virtual void Init(Guid heroGuid) = 0;
};

/// Broadcast with a hero's GUID as text when that hero's weapons changed; the board refreshes its head.
constexpr const char* OracleRefreshHeadEvent = "OracleRefreshHead";

} // namespace game::oracle
