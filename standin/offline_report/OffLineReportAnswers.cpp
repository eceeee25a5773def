/*
 * Reports what was earned while the player was away, and pays it when the client claims it. The
 * absence is either set up by AwayFor before the first selection, or measured from seenAt, which
 * Watch renews at each poll while the session keeps its link. A later selection or a new link has
 * Returned measure the gap, and Make then gathers the earnings. What Make notes beside the report
 * (idle, missions, riftParts) is what a claim collects, so it is set and cleared together with the
 * report.
 */
#include "standin/offline_report/OffLineReportAnswers.h"

#include "framework/time/Clock.h"
#include "framework/time/TimeInfo.h"
#include "records/offline_report/Remote.h"
#include "records/reward/StateReward.h"
#include "social/offline_report/api/ValueRows.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "standin/reward/RewardAnswers.h"
#include "standin/rift/RiftAnswers.h"

#include <algorithm>
#include <cmath>

namespace game::standin {

using namespace offline_report;

namespace {

int Now() {
    return static_cast<int>(TimeInfo(Clock::Current().LocalNow()).totalSecondL);
}

Ref<StateReward> Entry(const List<Reward>& rewards) {
    const auto earned = New<StateReward>();
    earned->reward = New<RewardSet>();
    earned->reward->rewards = rewards;
    return earned;
}

// The river toll, which takes two heroes for half an hour or so, and the two who went.
constexpr int SentAsTheyLeft = 102;
constexpr int Brann = 1001, Lyra = 1002;

} // namespace

OffLineReportAnswers::OffLineReportAnswers(GameServer& server) : Answers(server) {
    gate.onPoll.Add(this, [this] { Watch(); });
    gate.onCallsRun.Add(this, [this] { SeeSessionOnItsLink(); });
    gate.On(IOffLineReportServer::FetchOfflineReportRewards, [this] {
        if (!report)
            return;
        // The report's window shows what was earned; the pop-up is not wanted. What would not be booked whole is not
        // collected: the report is kept, to be claimed again.
        if (!this->server.Get<RewardAnswers>()->Fits(Collectable()))
            return;
        // These are the same three sources that Collectable weighs. One added here must be weighed
        // there too, or a claim could pass the check and still not be booked whole.
        const auto mainLine = this->server.Get<MainLineAnswers>();
        if (idle && mainLine->Uncollected(*idle))
            mainLine->CollectIdle(*idle);
        for (const Guid mission : missions)
            this->server.Get<AppointMissionAnswers>()->FetchBooked(mission);
        if (riftParts > 0)
            this->server.Get<RiftAnswers>()->CollectReported(riftParts, riftCollections);
        // With the report gone, a second claim returns at once and pays nothing.
        report = nullptr;
        idle.reset();
        missions.Clear();
        riftParts = 0;
    });
}

void OffLineReportAnswers::AwayFor(double seconds) {
    // Written this way round to refuse NaN too, which a test for 0 or less would let through.
    if (!(seconds > 0))
        return;
    away = seconds;
    awaySetAt = Now();
    // The leaving time is rounded to whole seconds, while away keeps its fraction: 90.5 seconds
    // set at 1000 give 909, and a selection at 1010 reports 100.5.
    leftAt = awaySetAt - static_cast<int>(std::ceil(away));
    server.Get<MainLineAnswers>()->IdleSince(*leftAt);
    server.Get<AppointMissionAnswers>()->SendAt(SentAsTheyLeft, {Brann, Lyra}, *leftAt);
    server.Get<RiftAnswers>()->HoldAtStart(0, 0, awaySetAt - *leftAt);
}

int64_t OffLineReportAnswers::Threshold() {
    // A negative number of hours counts as 0, and the widening to 64 bits comes before the
    // product, so that it cannot overflow an int.
    return int64_t{std::max(server.Value(rows::OffLineTime, rows::HoursOtherwise), 0)} * 3600;
}

void OffLineReportAnswers::Watch() {
    // On a new link the stamp stays as it was, since SeeSessionOnItsLink still has to measure the
    // gap from it.
    if (seenAt && gate.logins() == seenSession && gate.link.IsConnected() && gate.link.linkCount() == seenLink)
        seenAt = Now();
}

void OffLineReportAnswers::SeeSessionOnItsLink() {
    if (!seenAt || gate.logins() != seenSession || !gate.link.IsConnected() || gate.link.linkCount() == seenLink)
        return;
    // The same session on a new link: the player comes back after the link was lost.
    const bool reported = Returned();
    seenLink = gate.link.linkCount();
    // Stamped only after Returned has read the old value; the other way round the gap would be 0.
    seenAt = Now();
    if (reported)
        gate.Push(IOffLineReportClient::InitOffLineReport, report);
}

bool OffLineReportAnswers::Returned() {
    if (!seenAt)
        return false;
    const int64_t gone = int64_t{Now()} - *seenAt;
    // A clock set back makes no report, nor does a gap of 0 when the threshold is 0.
    if (gone <= 0 || gone < Threshold())
        return false;
    // Make counts the whole gap from awaySetAt, so the time given to AwayFor must not be added
    // again.
    away = 0;
    awaySetAt = *seenAt;
    leftAt = *seenAt;
    Make();
    return true;
}

void OffLineReportAnswers::PushOnSelection() {
    // The absence of AwayFor is reported at the first selection whatever its length; a measured
    // one must reach the threshold. Without a new report, one still unclaimed is pushed again
    // below.
    if (!made && leftAt)
        Make();
    else
        Returned();
    made = true;
    seenAt = Now();
    seenSession = gate.logins();
    seenLink = gate.link.linkCount();
    if (report)
        gate.Push(IOffLineReportClient::InitOffLineReport, report);
}

// Needs leftAt, which both callers see to. A report not yet claimed is replaced.
void OffLineReportAnswers::Make() {
    report = New<OffLineReportData>();
    idle.reset();
    missions.Clear();
    riftParts = 0;
    // Away until this selection: the time before AwayFor and the time since.
    report->time = away + (Now() - awaySetAt);
    const MainLineAnswers::Idle earned = server.Get<MainLineAnswers>()->IdleEarnings();
    if (earned.gold > 0 || earned.exp > 0) {
        idle = earned;
        report->AllRewards.Add(OffLineReprotSystem::MainLine, {Entry(MainLineAnswers::IdleRewards(earned))});
    }
    const auto dispatch = server.Get<AppointMissionAnswers>();
    missions = dispatch->EndedBetween(*leftAt, Now());
    List<Ref<StateReward>> fetched;
    for (const Guid mission : missions)
        fetched.Add(Entry(dispatch->EarnedBy(mission)));
    if (!fetched.IsEmpty())
        report->AllRewards.Add(OffLineReprotSystem::AppointMission, fetched);
    const auto rift = server.Get<RiftAnswers>();
    const List<List<Reward>>& parts = rift->WaitingParts();
    if (!parts.IsEmpty()) {
        riftParts = parts.Count();
        // Kept so that Collectable can tell whether the rift was collected in the meantime: once
        // the count differs, the waiting parts are not weighed as the reported ones.
        riftCollections = rift->Collections();
        const auto held = New<RewardSet>();
        for (const List<Reward>& part : parts)
            server.Get<RewardAnswers>()->Combine(*held, part);
        report->AllRewards.Add(OffLineReprotSystem::ShiKongLieXi, {Entry(held->rewards)});
    }
}

List<Reward> OffLineReportAnswers::Collectable() const {
    List<Reward> all;
    const auto mainLine = server.Get<MainLineAnswers>();
    if (idle && mainLine->Uncollected(*idle))
        all.AddRange(MainLineAnswers::IdleRewards(*idle));
    for (const Guid mission : missions)
        all.AddRange(server.Get<AppointMissionAnswers>()->EarnedBy(mission));
    const auto rift = server.Get<RiftAnswers>();
    if (riftParts > 0 && rift->Collections() == riftCollections)
        for (int i = 0; i < riftParts && i < rift->WaitingParts().Count(); ++i)
            all.AddRange(rift->WaitingParts()[i]);
    return all;
}

} // namespace game::standin
