#pragma once

#include "records/city_walk/Remote.h"
#include "social/city_walk/CityWalkLogic.h"
#include "standin/city_walk/CityWalkAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>
#include <vector>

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
    void SetValues(const std::map<int, std::string>& values) {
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

    /// Replaces cells of a sample table, row by row and column by column, for the client and the stand-in.
    void SetCells(const std::string& table, const std::map<int, std::map<std::string, std::string>>& rows) {
        std::ifstream file(ContentDir() + "/Table/" + table + ".txt");
        std::string lines, line;
        std::vector<std::string> titles;
        for (int n = 0; std::getline(file, line); ++n) {
            std::vector<std::string> cells(1);
            for (const char c : line)
                if (c == '\t')
                    cells.emplace_back();
                else
                    cells.back() += c;
            if (n == 0)
                continue;
            if (n == 1)
                titles = cells;
            else if (const auto row = rows.find(std::atoi(cells[0].c_str())); row != rows.end())
                for (const auto& [column, value] : row->second) {
                    const auto at = std::find(titles.begin(), titles.end(), column);
                    if (at == titles.end())
                        throw std::runtime_error(table + " has no column " + column);
                    cells.resize(std::max(cells.size(), titles.size()));
                    cells[at - titles.begin()] = value;
                }
            for (size_t i = 0; i < cells.size(); ++i)
                lines += (i ? "|" : "") + cells[i];
            lines += "\n";
        }
        SetTable(table, lines);
    }

    const Ref<standin::CityWalkAnswers> answers = server.Get<standin::CityWalkAnswers>();
};

} // namespace game::city_walk
