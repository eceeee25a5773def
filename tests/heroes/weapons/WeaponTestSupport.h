#pragma once

#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/weapons/WeaponLogic.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/weapon/WeaponAnswers.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"

#include <fstream>
#include <map>
#include <string>

namespace game::weapon {

/// A sample table as SetTable takes it, with some cells replaced: row id to (column, value).
inline std::string SampleWith(const std::string& table, const std::map<int, std::map<std::string, std::string>>& cells,
                              const std::string& extraRows = {}) {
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
    return lines + extraRows;
}

/// A is hero 1001 with R in hole 0; B is 1002 (level 30) with R3 and R4 at weapon level 9.
class WeaponTest : public GameTest {
protected:
    static constexpr int A = 1001;
    static constexpr int B = 1002;

    static Ref<WeaponLogic> logic() { return WeaponLogic::singleton(); }
    Ref<standin::WeaponAnswers> answers() { return server.Get<standin::WeaponAnswers>(); }
    Guid Hero(int id) { return answers()->HeroGuid(id); }
    Ref<hero::IHero> HeroOf(int id) { return FindPlayerLogicOfMe<hero::IHeroLogic>()->GetHero(Hero(id)); }
    Ref<HeroWeapon> WeaponOf(int id) { return logic()->GetWeapon(Hero(id)); }
    /// A at level 1, as the rules' examples have it.
    void LowerA() { server.Get<standin::HeroAnswers>()->Find(A)->dbhero->level = 1; }

    template <class T>
    Ref<T> FindPlayerLogicOfMe() {
        return Player::Me()->FindPlayerLogic<T>();
    }
};

} // namespace game::weapon
