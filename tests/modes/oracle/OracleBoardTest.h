#pragma once

#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "standin/oracle/OracleAnswers.h"
#include "tests/shell/support/GameTest.h"

namespace game::oracle {

/// The stand-in's board, the player's run and the board's window opened on a run.
class OracleBoardTest : public GameTest {
protected:
    static Ref<OracleLogic> Logic() { return OracleLogic::singleton(); }
    Ref<standin::OracleAnswers> Board() { return server.Get<standin::OracleAnswers>(); }
    Ref<FightDataTemp> Run() { return Logic()->serverFightData(); }

    /// Gives the player `run`, enters the game and opens the board, letting it settle: the board, or null where it did
    /// not open.
    Ref<OracleMainUI> OpenBoardOn(Ref<FightDataTemp> run) {
        Board()->db->serverFightData = std::move(run);
        EnterGame();
        Logic()->EnterOracle(true);
        StepUntil([] { return IsOpen(OracleMainName); });
        Step(40);
        const Ref<Node> root = Node::FindInScene(OracleMainName);
        board = root ? root->GetBelow<OracleMainUI>(Search::All) : nullptr;
        return board;
    }

    Ref<OracleMainUI> board;
};

} // namespace game::oracle
