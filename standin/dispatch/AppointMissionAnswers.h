#pragma once

#include "records/appointment/AppointMissionData.h"
#include "social/dispatch/api/MissionRewardRules.h"
#include "standin/server/Answers.h"

#include <optional>
#include <random>

namespace game::standin {

/// The dispatch missions: five missions of the level in use, drawn from the sample "quest" rows, of which the last
/// set out a minute before the login. A dispatch
/// is dated now, a fetch pays the quest's base reward at the level's rate and offers a replacement, finishing at
/// once dates the dispatch a day back, and a reset or a change of level draws a new list.
///
/// The allowance (`leftCount`) is taken by each fetch; no more missions may be under way than it has left, and the
/// fetch that takes its last offers no replacement. Only a paid reset gives it back, with a new list; the day gives
/// back the resets (a currency of the purse, at its refresh row). A change of level does not, and nor does midnight:
/// the client learns the allowance only from the answers and the fetch's push, so a change of the stand-in's own
/// would not be what the player sees. A dispatch takes as many of the player's own heroes as the mission has places,
/// none of them away on another mission, whose battle values reach its requirement together.
///
/// The dispatch level grows with the missions fetched: each gives a point of experience for every whole minute of its
/// kind's base time (the "quest" row's `time`), whatever level it ran at. Experience that reaches the `exp` of the
/// highest level's "questlv" row takes the level to the next row in file order, and what is past it carries over. A
/// row whose `exp` is 0 marks the highest level, and so does a last row or one below 0: there experience no longer
/// counts, and it stays 0 (at most the row's `exp` on a last row). The level in use keeps its place, the highest or
/// the one below it, and so rises with it; the missions offered stay as they were drawn, and each replacement is
/// offered at the level in use. Every change of the three is pushed as it falls. A change of the level in use, to the
/// highest or the one below it, is refused without an answer where that level has no row.
class AppointMissionAnswers final : public Answers {
public:
    explicit AppointMissionAnswers(GameServer& server);
    /// No mission under way and no experience yet: the list is offered as drawn.
    void OnNewCharacter(DateTime named) override;

    /// The missions under way whose time ran out after the clock second `from` and by `to`.
    List<Guid> EndedBetween(int from, int to) const;
    /// What the fetch of a mission under way pays; nothing for another.
    List<Reward> EarnedBy(Guid guid);
    /// Starts the fragment's rolls again from that seed, as a start with another seed would.
    void SeedFragments(uint32_t seed) { random.seed(seed); }
    /// Fetches a mission whose time has run out, as the fetch does, its rewards only booked, for an answer that shows
    /// them in its own way; false for a mission that is not one to fetch. The caller weighs them first.
    bool FetchBooked(Guid guid);
    /// Before the selection: sends the offered mission of that quest kind (or a new one) with those heroes at that
    /// clock second.
    void SendAt(int cardId, const List<int>& heroes, int second);
    /// A new offered mission of that quest kind at the level in use.
    Ref<appointment::DBAppointMission> Offer(int cardId);
    /// Replaces the offered missions with one of each ordinary kind, by position, up to five in all; the missions under
    /// way and the allowance stay as they are.
    /// The missions that may be sent until the next reset, as the dispatch's values give it for the resets made.
    int Allowance() const;
    void DrawList();
    static int Now();
    /// A hero of the player's, alone, as the client values it; -1 for none of the player's.
    int64_t HeroBattleValue(Guid guid) const;

    const Ref<appointment::AppointMissionData> db = New<appointment::AppointMissionData>();

private:
    Ref<appointment::DBAppointMission> Find(Guid guid) const;
    /// The missions under way, ready or not.
    int Running() const;
    /// The mission's duration as the client computes it from the same rows.
    int Duration(const appointment::DBAppointMission& mission) const;
    float Cell(const std::string& table, int id, const std::string& column) const;

    Ref<appointment::AppointMissionData> Dispatch(const Ref<appointment::AppointData>& request);
    void Finish(Guid guid);
    /// Adds a fetched mission's experience, and tells the client where the level has gone.
    void GainExperience(const appointment::DBAppointMission& mission);
    Ref<appointment::ImmediatelyFinishMissionData> FinishNow(Guid guid);
    /// A fetched mission leaves the list: the level gains its experience, the allowance is taken, a replacement is
    /// offered and the client is told.
    void Fetched(const Ref<appointment::DBAppointMission>& mission);
    /// What a fetch pays: the base reward, the special one where the heroes sent meet the request, and the hero
    /// fragment where its chance wins, by the rules that the mission's windows show them by.
    List<Reward> Earned(const appointment::DBAppointMission& mission);
    /// The request row of that id; none where the quest names none, or the table lacks it.
    std::optional<dispatch::SpecialRequest> RequestOf(int requestId) const;
    /// The heroes sent on the mission that the player owns, as the special request reads them.
    List<dispatch::HeroTraits> SentTraits(const appointment::DBAppointMission& mission) const;
    Ref<appointment::DBAppointMission> SwapForElite(Guid guid);

    int drawn = 0;
    /// What each mission under way pays, once worked out.
    Dict<Guid, List<Reward>> earned;
    std::mt19937 random{1041}; // the fragment's rolls, the same from one start to the next
};

} // namespace game::standin
