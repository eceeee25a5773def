#pragma once

#include "base/Enum.h"
#include "records/guild/PersonBattle.h"
#include "ui/windows/WindowData.h"

namespace game::guild {

/// The guild window, full screen; opened without data it starts on the main page.
constexpr const char* UnionMainUIName = "UnionMainUI";
constexpr const char* CreateUnionUIName = "CreateUnionUI";
constexpr const char* ApplyJoinUnionUIName = "ApplyJoinUnionUI";
constexpr const char* InviteJoinUnionUIName = "InviteJoinUnionUI";
/// Another guild's details; filled with LookUnionInfoUI::SetData after it opens.
constexpr const char* LookUnionInfoUIName = "LookUnionInfoUI";
constexpr const char* UnionInfoChangeUIName = "UnionInfoChangeUI";
constexpr const char* LookUnionLogUIName = "LookUnionLogUI";
constexpr const char* UnionContributeUIName = "UnionContributeUI";
constexpr const char* UnionBuildClosingUIName = "UnionBuildClosingUI";
constexpr const char* UnionBuildConfirmUIName = "UnionBuildConfirmUI";
constexpr const char* UnionBattleVictroyName = "UnionBattleVictroy";
constexpr const char* UnionPersonBattleBossUIName = "UnionPersonBattleBossUI";
constexpr const char* UnionStarOfKillTipUIName = "UnionStarOfKillTipUI";

GAME_ENUM(UnionMenu, Main = 0, Contribute = 1);

/// What the guild window opens on: `Contribute` opens the contribution window over it, for a player with a guild.
class UnionWindowData final : public WindowData {
public:
    static void Describe(Class<UnionWindowData>& c);

    UnionMenu menu = UnionMenu::Main;
};

/// A guild-boss fight's values before and after, for the boss window and the victory window. Opened without a fight,
/// the boss window gets one with `IsJump` false and nothing else.
class UnionPersonBattleUIData final : public WindowData {
public:
    static void Describe(Class<UnionPersonBattleUIData>& c);

    /// Opened at the end of a fight.
    bool IsJump = false;
    double oriSumDamage = 0;
    /// The fought boss's record before the fight; null when it had none.
    Ref<UnionPersonBattleBossData> oriBattleBoss;
    /// The damage levels whose rewards the fight granted.
    List<int> LevelRewrads;
    Ref<UnionPersonBattleData> afterBattleBoss;
};

} // namespace game::guild
