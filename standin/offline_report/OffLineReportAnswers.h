#pragma once

#include "records/offline_report/OffLineReportData.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The offline report: for a player who comes back after an absence that the server saw, as long as the value table's
/// threshold at least, the report of that return tells what the modes earned meanwhile, each by its own rule: the main
/// line's idle gold and experience, as its idle collection would pay them, each dispatch mission whose time ran out
/// while he was away, as its fetch would pay it, and what a held rift seat's hours have earned, as its room's panel
/// collects it. The absence runs from the last moment that the player's session was seen on its link to a later
/// selection, or to the link on which the same session comes back. A new player, a return sooner than the threshold
/// and a clock set back make no report. A test, or a play, may ask for a report at the first selection (AwayFor).
///
/// The claim collects what the report shows from where it waits, so that nothing is paid twice: the idle time counts
/// as collected, the missions are fetched and the seat's earnings are taken from its panel. A gain that was collected
/// otherwise since the report (the idle box emptied, a mission fetched from its window, the seat's panel collected)
/// is not paid again. What would not be booked whole is not collected at
/// all: the report is kept, to be claimed again at the next selection.
class OffLineReportAnswers final : public Answers {
public:
    explicit OffLineReportAnswers(GameServer& server);

    void PushOnSelection() override;

    /// Before the first selection: the player has been away for so many seconds. The main line has idled since, a
    /// river-toll mission that he sent as he left, with Brann and Lyra, has come back meanwhile, and he has held the
    /// first seat of the rift's low room since he left. No time away, or less, is nobody away: it does nothing.
    void AwayFor(double seconds);
    /// The seconds away from which a return is reported: the value table's hours.
    int64_t Threshold();

    /// The report that waits to be claimed; none before the selection, and once claimed.
    Ref<offline_report::OffLineReportData> report;

private:
    /// Follows the player's session: seen while its link is up, and on the link where it comes back.
    void Watch();
    void SeeSessionOnItsLink();
    /// The player is back, by a selection or on a new link of the same session: a report of the time since he was
    /// last seen, if it reaches the threshold. Gives whether it made one.
    bool Returned();
    void Make();
    /// What the claim would collect now: what the report shows of what still waits.
    List<Reward> Collectable() const;

    /// The clock second at which the player's session was last seen, the session and its link; none before the first
    /// selection.
    std::optional<int> seenAt;
    int seenSession = 0;
    int seenLink = 0;
    /// The clock second at which the player left, and how long before AwayFor was called.
    std::optional<int> leftAt;
    double away = 0;
    int awaySetAt = 0;
    bool made = false;
    /// What the report holds of the main line's idle box and of the missions.
    std::optional<MainLineAnswers::Idle> idle;
    List<Guid> missions;
    /// Of what the rift seat's panel holds: the first parts, and the collections made before.
    int riftParts = 0;
    int riftCollections = 0;
};

} // namespace game::standin
