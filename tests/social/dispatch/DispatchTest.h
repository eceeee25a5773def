#pragma once

#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/appointment/Remote.h"
#include "social/dispatch/AppointMissionLogic.h"
#include "standin/dispatch/AppointMissionAnswers.h"
#include "standin/hero/HeroAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::dispatch {

using appointment::IAppointMissionClient;
using appointment::IAppointMissionServer;
using appointment::AppointMissionEnum::State;

/// The sample missions, which the stand-in offers as one of each ordinary kind of "quest".
class DispatchTest : public GameTest {
protected:
    static Ref<AppointMissionLogic> Logic() { return AppointMissionLogic::singleton(); }
    static List<Ref<hero::IHero>> Heroes() { return Logic()->heroLogic.Lock()->GetMyHeros(); }
    static Ref<hero::IHero> HeroOf(int resID) { return Logic()->heroLogic.Lock()->FindHeroByResID(resID); }
    static int Now() { return standin::AppointMissionAnswers::Now(); }

    /// Replaces the stand-in's missions; a mission given heroes is running since `startedAgo` seconds.
    Ref<DBAppointMission> Mission(int cardId, List<int> heroes = {}, int startedAgo = 0,
                                  State state = State::NoStarted) {
        const Ref<DBAppointMission> mission = answers->Offer(cardId);
        for (const int id : heroes)
            mission->heroLst.Add(server.Get<standin::HeroAnswers>()->Find(id)->dbhero->guid);
        mission->state = heroes.IsEmpty() ? state : State::ON;
        mission->lastAppointTime = Now() - startedAgo;
        answers->db->allAppointMission.Add(mission->guid, mission);
        return mission;
    }
    void ClearMissions() { answers->db->allAppointMission.Clear(); }
    /// Five missions in place of the stand-in's: the river toll, its time run out, and one of each other kind offered.
    Ref<DBAppointMission> TollAmongFive() {
        ClearMissions();
        const Ref<DBAppointMission> toll = Mission(102, {1001, 1002}, 100000);
        for (const int kind : {101, 103, 104, 105})
            Mission(kind);
        return toll;
    }
    /// Fetches a mission whose time has run out, and closes the rewards that it shows.
    void Fetch(Guid mission) {
        Logic()->SendFinishMission(mission);
        StepUntil([] { return IsOpen("RewardUI"); });
        Tap("RewardUI/Close");
        StepUntil([] { return !IsOpen("RewardUI"); });
    }
    /// Sends the stand-in's whole state, as a dispatch answer would.
    void PushState() {
        Logic()->HandleData(answers->db);
        Settle();
    }

    const Ref<standin::AppointMissionAnswers> answers = server.Get<standin::AppointMissionAnswers>();
};

} // namespace game::dispatch
