#pragma once

#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "records/backpack/Remote.h"
#include "records/statistics/ConditionActionData.h"
#include "shell/player/Player.h"
#include "social/statistics/api/ConditionKind.h"
#include "social/statistics/api/StatisticsPublicPlugin.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace game::holy_mark {

/// A sample table as SetTable takes it, with some cells replaced: row id to (column, value).
inline std::string SampleWith(const std::string& table,
                              const std::map<int, std::map<std::string, std::string>>& cells) {
    std::ifstream file(ContentDir() + "/Table/" + table + ".txt");
    std::string lines, line;
    std::vector<std::string> titles;
    for (int n = 0; std::getline(file, line); ++n) {
        if (n == 0)
            continue; // the kinds of the columns
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            parts.push_back(line.substr(start, tab - start));
        parts.push_back(line.substr(start));
        if (n == 1)
            titles = parts;
        else if (const auto row = cells.find(std::atoi(parts[0].c_str())); row != cells.end())
            for (size_t i = 0; i < titles.size() && i < parts.size(); ++i)
                if (const auto cell = row->second.find(titles[i]); cell != row->second.end())
                    parts[i] = cell->second;
        for (size_t i = 0; i < parts.size(); ++i)
            lines += (i ? "|" : "") + parts[i];
        lines += "\n";
    }
    return lines;
}

/// The sample player: hero 1001 wears a Gold mark in slots 0 and 1 and has its core at level 2.
class HolyMarkTest : public GameTest {
protected:
    static Ref<HolyMarkLogic> logic() { return HolyMarkLogic::singleton(); }
    static Ref<hero::IHeroLogic> heroes() { return Player::Me()->GetPlayerLogic<hero::IHeroLogic>(); }
    static Ref<hero::IHero> Hero() { return heroes()->FindHeroByResID(1001); }
    /// The bag record of the mark in a slot of hero 1001.
    static Ref<DBHolyMarkData> GoldOfSlot(int pos) { return logic()->GetDBHolyMarkDataByPos(Hero().get(), pos); }
    static int64_t ConditionValue(const statistics::ConditionActionData& condition, statistics::eConditionType type) {
        return statistics::StatisticsPublicPlugin::singleton()->FindKind(type)->GetData(condition, *Player::Me());
    }
};

} // namespace game::holy_mark
