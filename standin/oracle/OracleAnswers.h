#pragma once

#include "records/oracle/OraclePublicDatas.h"
#include "records/oracle/Results.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The board. Its only state is the run, which it keeps in the saved block. A run starts with ten of the money and one
/// of each usable item. Layer 1: the start, a monster, a box, a lightning, a star monster, a merchant, a diviner with
/// two divinations, a cacodemon and the boss; layer 2 burns: the start, a shop, a challenge person, a box, a mystical
/// person, a star monster, a medicine, a monster and the boss; layer 10000 lies behind the mystical person's red door.
/// A run entered again gives heroes put on the board team since it began the health that a new run gives them.
/// A resolved tile turns passed and reveals its hidden neighbours; a fight is the board team, each hero with the HP the
/// run has left it, against the monsters of the tile's stage, and leaves each hero what it ends with; a lost fight
/// leaves the monster's tile, the position and the stars as they were, and a team that cannot fight gets an error and
/// no fight. The first boss leaves a door to the second layer and the goddess's free choice. A won star is kept with
/// the chapter's best; the merchant trades for diamonds; board items granted elsewhere go to the run.
class OracleAnswers final : public Answers {
public:
    static constexpr int StartingMoney = 10;
    /// The stage fought on a monster tile that names none.
    static constexpr int WinningRecordStage = 4;
    /// A won record of a board fight written ahead, for the tests that need one exact record; it is no stage's own.
    static constexpr const char* WinningRecord = "oracle-win";
    static constexpr int MysticalLayer = 10000;

    explicit OracleAnswers(GameServer& server);

    /// The run's item that is the board's money, as the value table names it.
    int Money() const;
    /// A run of that chapter as it starts.
    Ref<oracle::FightDataTemp> NewRun(int chapter) const;
    /// Replaces the tile of the current run.
    void Place(int layer, int pos, oracle::OracleEnum::eOracleGridType type, oracle::OracleEnum::eOracleGridState state,
               Ref<oracle::GridBaseData> data = nullptr);

    /// Grants a star reward once the chapter's stars reach it, and records it as fetched. False, with nothing given,
    /// for one fetched already or not reached.
    bool FetchStarReward(int oracleId, int rewardId);

    const Ref<oracle::OraclePublicDatas> db;

private:
    Ref<oracle::FightDataTemp> run() const { return db->serverFightData; }
    Ref<oracle::BaseScene> Layer(int layer) const;
    Ref<oracle::OracleMapGrid> Tile(const Ref<oracle::GridPosData>& pos) const;
    /// The tile of the current layer that the avatar may resolve: revealed, not yet passed, and reached from where it
    /// stands as the board routes it (Reaches); null for any other.
    Ref<oracle::OracleMapGrid> Reachable(const Ref<oracle::GridPosData>& pos) const;
    /// The person of that kind (of any, without one) on such a tile; null for any other tile.
    Ref<oracle::MysticalData> PersonAt(const Ref<oracle::GridPosData>& pos,
                                       std::optional<oracle::OracleEnum::MysticalPersonType> type = {}) const;
    /// Gives each hero of the board team whom the run does not hold yet the health that a run starts with: whole HP
    /// and half the MP. A run takes them in as it starts, and as it is entered again after the team changed.
    void TakeInNewcomers(oracle::FightDataTemp& run) const;
    /// Whether the hero is one of the run's, or of the board team's, which a run takes in whole.
    bool InRun(Guid hero) const;
    /// Passes the tile and reveals its hidden neighbours.
    void Resolve(int layer, int pos);
    /// The board team against the stage's monsters; null when the stage or the team cannot fight.
    Ref<battle::PlaceFightData> Fight(int stage);
    void Hurt(double share);
    bool AllDead() const;
    /// Whether the board items would be booked whole: into a run, each an item of the board's table, none past an
    /// int with what the run holds.
    bool ItemsFit(const List<Reward>& rewards) const;
    void AddItem(int id, int count);

    Ref<oracle::ChallengeResult> ChallengeGrid(const Ref<oracle::GridPosData>& pos);
    Ref<oracle::SetGridPosResult> SetGridPos(const Ref<oracle::GridPosData>& pos);
    Ref<oracle::UseItemSkillResult> UseItem(const Ref<oracle::UseItemData>& use);
    Ref<oracle::ChallengeResult> MysticalChallenge(const Ref<oracle::GridPosData>& pos);
    Ref<oracle::BaseScene> MysticalLayerScene(int chapter) const;
};

} // namespace game::standin
