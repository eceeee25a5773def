#pragma once

// Another player's card, name, first day and online state, the heads of that player's team, with the figures that the
// server reports of that player.

#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {
class GridLayout;
class PlayerInfo;
} // namespace game

namespace game::hero {
class HeroBattleDataExt;
class IHeroLogic;
} // namespace game::hero

namespace game::profile {
class IPlayerUserUI;
class PlayerUserDefaultData;
} // namespace game::profile

namespace game::game_wrapper {

class PlayerDefaultInfo;

/// Asks the server for the player's summary before the view is built.
class PlayerUserTeamInfoWindow final : public Window {
public:
    Ref<PlayerInfo> o;
    /// Null when the call failed or gave nothing.
    Ref<profile::PlayerUserDefaultData> ret;

protected:
    Task<> PrepareData() override;
};

class PlayerUserTeamInfoUI final : public View {
public:
    static constexpr const char* UIName = "PlayerUserTeamInfoUI";

    static void Describe(Class<PlayerUserTeamInfoUI>& c);

private:
    void CreateImp() override;
    void ShowLastTime(const PlayerInfo& info, bool isOnline);
    void ShowFigures(const profile::PlayerUserDefaultData& data);
    /// The heads of the team's heroes, one in each slot; empty entries leave their slot empty.
    void SetTeam(const List<Ref<hero::HeroBattleDataExt>>& data);
    void OnClickClose();

    Ref<Label> textLevel;
    Ref<Label> textName;
    Ref<Label> lastTime;
    Ref<Node> transIconRoot;
    /// One slot for each place of the team, which the heads of the team's heroes take.
    List<Ref<Node>> heroCards;
    Ref<PlayerDefaultInfo> defaultInfo;
    /// Its cell is the size of a head.
    Ref<GridLayout> layout;
    Ref<Node> propertyTrans;
    Ref<Label> textCreateTime;

    Ref<profile::IPlayerUserUI> userinfo;
    Ref<hero::IHeroLogic> heroLogic;
    Ref<profile::PlayerUserDefaultData> playerUserData;
};

} // namespace game::game_wrapper
