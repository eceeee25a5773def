#pragma once

#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Values.h"
#include "records/dungeon/Remote.h"
#include "standin/dungeon/DungeonAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::dungeon {

/// The stand-in's dungeon: stage 1 with rooms 101 (full), 102 (Oren), 103 (Guard Bot and Lio) and Nia's 201.
class DungeonTest : public GameTest {
protected:
    static Ref<DiXiaChengLogic> Logic() { return DiXiaChengLogic::singleton(); }
    static int BoxShown() {
        const Ref<MessgeBoxRequest>& box = MessageBoxMgr::singleton()->GetCurMessageBox();
        return box ? box->GetResID() : 0;
    }
    Guid RoomOf(int roomId) const { return answers->Room(roomId)->netGuid.guid; }
    /// The player's heroes, in the stand-in's order.
    List<Guid> OwnHeroes() const {
        List<Guid> heroes;
        for (const auto& [guid, hero] : server.Get<standin::HeroAnswers>()->heroes->allHeroData)
            heroes.Add(guid);
        return heroes;
    }

    const Ref<standin::DungeonAnswers> answers = server.Get<standin::DungeonAnswers>();
};

} // namespace game::dungeon
