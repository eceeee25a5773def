#pragma once

#include "records/personality/PersonalityData.h"
#include "standin/server/Answers.h"

#include <string>

namespace game::standin {

/// Personalities: Valiant worn by Isolt in her first slot, a level below its top; Steadfast free; Radiant counting
/// down until a minute after the start; Wise waiting for its conditions and Keen for Radiant. Each answer applies the
/// same change as the client, and a level step is charged at its row's prices, both or neither. A personality of
/// conditions is unlocked once the stand-in's counters meet every one.
class PersonalityAnswers final : public Answers {
public:
    static constexpr int Worn = 7001;
    static constexpr int Free = 7002;
    static constexpr int Unlocking = 7003;
    static constexpr int Conditional = 7004;
    static constexpr int Wearer = 1002;

    explicit PersonalityAnswers(GameServer& server);

    const Ref<personality::GodGridPublicDatas> db;

private:
    void Unlock(int personalityID);
    bool CountdownOver(int personalityID) const;
    /// Whether the hero's slot may take that personality: the player's hero, a slot that its quality opens, and a
    /// quality of personality that the slot takes, where it is not already.
    bool SlotTakes(int heroId, int pos, int personalityID) const;
    /// Whether every condition of a "#"-joined list is met; "-1" and empty pieces are passed over.
    bool ConditionsMet(const std::string& conditions) const;
};

} // namespace game::standin
