#pragma once

#include "base/Callback.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "battle/team/api/ITeam.h"
#include "ui/windows/WindowData.h"

namespace game {
class Node;
}

namespace game::replay {
struct BattleMsgData;
}

namespace game::team {

constexpr const char* TeamEditorName = "TeamEditor";
constexpr const char* BattlePreviewName = "BattlePreview";
constexpr const char* MonterMessageName = "MonterMessage";
constexpr const char* TeamJiBanMsgUIName = "TeamJiBanMsgUI";
constexpr const char* Team_ConnectionformUIName = "Team_ConnectionformUI";
constexpr const char* RecommendTeamUIName = "RecommendTeamUI";

/// What "TeamEditor" is opened with. Opened without data it edits the main line's team.
struct TeamEditorWindowData final : WindowData {
    void Default() override;

    /// The editor edits a copy over battle data, not a stored team.
    bool IsExtTempTeam() const;

    TeamMapType teamType = TeamMapType::None;
    bool IsNormalTeam = true;
    /// A stored team is edited in place.
    Ref<ITeam> EditTeam;
    HeroProValues myPros;
    Action<const Ref<ITeam>&> OnEditTeamOver;
    Action<const Ref<ITeam>&, TeamMapType> OnCloseTeam;
    Action<double> OnTeamBattleValueUpdate;
    /// Slots that cannot be used.
    List<int> LockPosList;
    /// The heroes that the picker offers; all owned heroes when empty.
    List<Ref<hero::IHero>> canEditHeros;
    Ref<Node> msgObj;
    /// A tap on a placed hero takes it out.
    bool CanRemoveHero = true;
    /// Heroes busy elsewhere.
    List<int> ChuZhengList;
    bool IsAutoCloseTeam = true;
    List<std::string> playersName;
    List<int> SpecialHeros;
    Ref<SpecilaTeamData> specialTeamData;
};

/// What "MonterMessage" is opened with: the tapped monster and its head, beside which the details show.
struct MonterMessageUIData final : WindowData {
    Ref<replay::BattleMsgData> monsterBattleMsgData;
    Ref<Node> clickTrans;
    int TeamRow = 0;
};

} // namespace game::team
