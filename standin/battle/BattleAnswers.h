#pragma once

// The battles. The stand-in holds no rules, so its records are computed ahead from the scripts in tools/battles/
// (`doziv-tool battles tools/battles/samples`) and read from standin/battle/records/: one for each stage, and for a
// test raid's stage a fuller one of its own ("show-raid-<stage>").

#include "records/battle/record/PlaceFightData.h"
#include "standin/server/Answers.h"

namespace game::standin {

class BattleAnswers final : public Answers {
public:
    static constexpr int StartingSkips = 20;

    explicit BattleAnswers(GameServer& server);

    /// A fresh copy of the record of that stage, as a battle of that kind; null when there is none.
    Ref<battle::PlaceFightData> Record(int stageID, battle::PlaceSceneType sceneType) const;
    /// A fresh copy of the record of the script of that name, as it was written; null when there is none.
    Ref<battle::PlaceFightData> Record(const std::string& script) const;

private:
    Dict<int, Ref<battle::PlaceFightData>> records;         // by stage
    Dict<std::string, Ref<battle::PlaceFightData>> scripts; // by the script's name
};

} // namespace game::standin
