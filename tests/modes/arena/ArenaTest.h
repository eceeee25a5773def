#pragma once

#include "modes/arena/ArenaLogic.h"
#include "records/arena/Remote.h"
#include "shell/player/Player.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"

#include <gmock/gmock.h>

namespace game::arena {

/// The stand-in's arena: the player at 12 of 300, opponents at 3, 9, 7, 10 and 11.
class ArenaTest : public GameTest {
protected:
    static Ref<ArenaLogic> Logic() { return ArenaLogic::singleton(); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    void SetChallenges(int count) {
        server.Get<standin::MoneyAnswers>()->Record(money::MoneyEnum::TypeEnum::ArenaChallengeCount)->count = count;
    }
    Guid At(int place) { return answers->GuidAt(place); }
    /// The server's fight of the player who started at that place, as a confirmed challenge asks it, and its record.
    Ref<DBBattleRecordSimpleData> Fought(int place) {
        return Await(Player::Me()->SendR(IArenaServer::StartBattlePlayerConfirm, At(place)).task()).recordData;
    }
    /// Until `done`, through a fight's replay: teams of the opponents' levels fight for minutes of the game's time,
    /// longer than one wait.
    void StepThroughFight(const std::function<bool()>& done) {
        for (int second = 0; second < FightSeconds && !done(); ++second)
            StepSeconds(1);
        StepUntil(done);
    }
    static constexpr int FightSeconds = 240;

    const Ref<standin::ArenaAnswers> answers = server.Get<standin::ArenaAnswers>();
};

} // namespace game::arena
