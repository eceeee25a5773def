#pragma once

#include "records/login/ClientLogData.h"
#include "records/profile/OtherPlayers.h"
#include "standin/players/OtherPlayers.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The GM console's commands and test fights, another player's summary, the display model and the log upload. A GM gets
/// three commands and test fights; anyone else gets no command and no fight, and every command refused. Of the commands
/// the server runs one, ClockOnCode, which moves its clock on by the whole number of hours of its parameter, from 1 to
/// MaxClockOnHours; it refuses any other parameter, and every other command. A player whom the answers name (and the
/// player himself) is summed up with the battle value, arena rank and online state of its record, its team (or else
/// `summary`'s heroes), the count of the heroes it owns (another player owns those of its card), what it has collected
/// (the player's own achievements and keepsakes, or the roster's record of another's) and `summary`'s other counts; a
/// stranger gets `summary` as it is.
class GameWrapperAnswers final : public Answers {
public:
    explicit GameWrapperAnswers(GameServer& server);

    /// Makes the player a GM, or not, from the next selection on.
    void SetGM(bool gm);
    /// The summary of a stranger: battle value 12345, unranked, its 3 heroes, nothing collected, offline.
    static Ref<profile::PlayerUserDefaultData> Sample();

    static constexpr const char* ClockOnCode = "addHours";
    static constexpr int MaxClockOnHours = 24 * 366;

    List<std::string> gmCodes{"showTop,Top window", "autoGuide,Auto guide,guide id", "addHours,Clock on,hours"};
    Ref<profile::PlayerUserDefaultData> summary = Sample();
    /// Every upload, in order.
    List<List<Ref<ClientLogData>>> uploads;

private:
    /// What the player has collected, as his own card counts it.
    standin::OtherPlayers::Collection OwnCollection() const;
    bool IsGM() const;
    /// Moves the server's clock on by that many hours; false for a parameter out of bounds or no whole number.
    bool MoveClockOn(const std::string& hours);
    /// Successful when the player may show that hero as the model, or why not.
    ModelCheckError ModelRefusal(int model) const;
    Ref<profile::PlayerUserDefaultData> SummaryOf(Guid guid) const;
};

} // namespace game::standin
