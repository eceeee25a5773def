#pragma once

#include "records/offline_report/OffLineReportData.h"
#include "standin/main_line/MainLineAnswers.h"
#include "standin/server/Answers.h"

#include <optional>

namespace game::standin {

/// The offline report: for a player who was away before the first selection (AwayFor), the report of that selection
/// tells what the modes earned meanwhile, each by its own rule: the main line's idle gold and experience, as its idle
/// collection would pay them, each dispatch mission whose time ran out while he was away, as its fetch would pay it,
/// and what a held rift seat's hours have earned, as its room's panel collects it. Nobody away, no report.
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
    /// first seat of the rift's low room since he left.
    void AwayFor(double seconds);

    /// The report that waits to be claimed; none before the selection, and once claimed.
    Ref<offline_report::OffLineReportData> report;

private:
    void Make();
    /// What the claim would collect now: what the report shows of what still waits.
    List<Reward> Collectable() const;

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
