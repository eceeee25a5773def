#pragma once

#include "records/city_walk/Remote.h"
#include "social/city_walk/CityWalkLogic.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"

#include <fstream>
#include <map>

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

    /// Replaces some values of the sample value table for every later start.
    static void SetValues(const std::map<int, std::string>& values) {
        std::ifstream file(ContentDir() + "/Table/value.txt");
        std::string lines, line;
        for (int n = 0; std::getline(file, line); ++n) {
            if (n == 0)
                continue;
            const std::string key = line.substr(0, line.find('\t'));
            if (n > 1)
                if (const auto value = values.find(std::atoi(key.c_str())); value != values.end())
                    line = key + "\t" + value->second + "\tchanged";
            for (char& c : line)
                if (c == '\t')
                    c = '|';
            lines += line + "\n";
        }
        SetTable("value", lines);
    }

    const Ref<standin::CityWalkAnswers> answers = server.Get<standin::CityWalkAnswers>();
};

} // namespace game::city_walk
