#pragma once

#include "records/city_walk/Remote.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/city_walk/api/CityWalkRules.h"
#include "social/city_walk/api/ValueRows.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "tests/shell/support/SampleTables.h"

#include <map>
#include <optional>
#include <string>

namespace game::city_walk {

/// The stand-in's city, entered on the fixture's Sunday, 2024-03-10, at noon unless a test sets the clock first.
class CityWalkTest : public GameTest {
protected:
    static constexpr int Brann = 1001; // in the square
    static constexpr int Wren = 1003;  // in the park: gossip 3101, heart-to-heart 3102, date 3103
    static constexpr int WrenGossip = 3101;

    static Ref<CityWalkLogic> Logic() { return CityWalkLogic::singleton(); }
    Ref<CityWalkHero> Hero(int id) const { return Logic()->GetHero(id); }

    static List<int> Ids(const List<Ref<HeroAction>>& actions) {
        List<int> ids;
        for (const Ref<HeroAction>& action : actions)
            ids.Add(action->id);
        return ids;
    }
    /// The gossip that the hero offers now.
    List<int> Gossip(int hero) const { return Ids(Hero(hero)->GetEventByType(eCityEvent::Gossip)); }

    /// The pose button that meets the hand that the stand-in has drawn for the round to come with that result: 'W'
    /// beats it, 'T' ties with it and 'L' loses to it.
    std::string PoseFor(char result) const {
        const std::optional<FingerPlayPose> hand = answers->HandToCome();
        EXPECT_TRUE(hand) << "no game under way";
        const FingerPlayPose meets[] = {FingerPlayPose::Rock, FingerPlayPose::scissors, FingerPlayPose::Paper};
        for (const FingerPlayPose pose : meets)
            if (hand && JudgeFinger(pose, *hand) == (result == 'W'   ? PlayResult::Win
                                                     : result == 'T' ? PlayResult::Tied
                                                                     : PlayResult::Lose))
                return pose == FingerPlayPose::Rock ? "Rock" : pose == FingerPlayPose::Paper ? "Paper" : "Scissors";
        return "";
    }
    /// Gives the hero periods no rows, so that the city placed at the start stands for good.
    void HoldTheCity() {
        SetValues({{rows::PeriodID_CityHero_Morning, "0"},
                   {rows::PeriodID_CityHero_Noon, "0"},
                   {rows::PeriodID_CityHero_Night, "0"}});
    }

    /// Replaces some values of the sample value table for every later start.
    void SetValues(const std::map<int, std::string>& values) {
        std::map<int, std::map<std::string, std::string>> rows;
        for (const auto& [id, value] : values)
            rows[id]["value"] = value;
        SetCells("value", rows);
    }

    /// Replaces cells of a sample table, row by row and column by column, for the client and the stand-in.
    void SetCells(const std::string& table, const std::map<int, std::map<std::string, std::string>>& rows) {
        SetTable(table, SampleWith(table, rows));
    }

    const Ref<standin::CityWalkAnswers> answers = server.Get<standin::CityWalkAnswers>();
};

} // namespace game::city_walk
