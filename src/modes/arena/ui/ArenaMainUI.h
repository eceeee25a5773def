#pragma once

#include "records/arena/ArenaPlayerData.h"
#include "ui/windows/View.h"

namespace game {
class InputField;
}

namespace game::stage {
class RoleSimple;
}

namespace game::team {
enum class TeamMapType;
}

namespace game::arena {

class ArenaChallengePlayerItem;
class ArenaModelStage;
class BattleRecordUI;
class PlayerMsgUI;
class RankingListUI;

/// The arena's hub: a small stage with the player's model and up to three opponents, the player's place, name and
/// attack team's value, the challenges left with their purchase, the wait after a defeat with its clearing, and the
/// ranking, records and honour shop. All state is the arena logic's; the window asks the server itself only for the
/// ranking list and for clearing the wait.
class ArenaMainUI final : public View {
public:
    static void Describe(Class<ArenaMainUI>& c);

    Task<> BuyChallengeTimes();
    Task<> ToClearLimit();
    /// The refresh button; also after a challenge was given up.
    void RefreshChallengePlayers();
    void ShowRanking();
    void ShowBattleRecord();
    void ShowArenaStore();
    void Return();
    void ToEditTeam() {}
    bool IsRankinglistOpen() const;
    /// The two reward tables under the rules.
    List<Ref<Node>> CreateRegularRoot();

    bool isLimit = false;

    /// The player's model on the stage, or null.
    const Ref<stage::RoleSimple>& PlayerModel() const { return player_model; }
    const Ref<ArenaModelStage>& PlayerStage() const { return playerStage; }

private:
    void CreateImp() override;
    void UpdateView(const FrameTimer& ft) override;

    void UpdateMyRanking(int place);
    void OnReturnToArenaMain() { RefreshChallengePlayers(); }
    void ClearLimitResult(bool bought);
    void UpdateChallengePlayers(const List<ArenaPlayerData>& players);
    void ShowPlayerMsg(const ArenaPlayerData& player);
    void UpdateMyTeamMsg(team::TeamMapType type);
    void UpdateChallenegTimesShow();
    void ShowTimeOut();
    void ClearLimit();
    void LoadScene();
    /// The player's model stands on a stage of its own whose picture is on "MyHeroPos".
    void ChangeModel(int displayId);
    void LoadPlayerModel();

    Ref<Label> MyRanking;
    Ref<Label> MyName;
    Ref<Label> BattleValue;
    Ref<Label> challenegeCountTxt;
    Ref<Node> BuyChallengeTimesBtn;
    Ref<Node> challengeLimitTrans;
    Ref<Label> timeLimitTxt;
    Ref<Node> sceneRoot;
    float ModelScale = 1;
    List<Ref<ArenaChallengePlayerItem>> challengePlayers;
    Ref<PlayerMsgUI> playerMsg;
    Ref<RankingListUI> RankingList;
    Ref<BattleRecordUI> recordUI;
    Ref<InputField> signature;

    int refreshSecond = -1;
    float handleTime = 0;
    Ref<stage::RoleSimple> player_model;
    Ref<ArenaModelStage> playerStage;
    int playerDisplayId = 0;
};

} // namespace game::arena
