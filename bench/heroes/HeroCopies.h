#pragma once

#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "tests/paths/Paths.h"

#include <string>

namespace game::bench {

/// The sample hero table `file` with `count` copies of the first hero's row under the ids from `firstID` on, a new name
/// in `column` if above 0, and a keepsake of its own, as each hero has.
inline std::string WithHeroCopies(const std::string& file, int firstID, int count, int column) {
    std::string text = File::ReadText(ContentDir() + "/Table/" + file);
    std::string model;
    int keepsake = -1;
    for (const std::string& line : SplitLines(text)) {
        if (line.starts_with("1001\t"))
            model = line;
        if (line.starts_with("id\t"))
            keepsake = Split(line, '\t').IndexOf("hero_keepsake_id");
    }
    if (!text.ends_with('\n'))
        text += '\n';
    for (int i = 0; i < count; ++i) {
        List<std::string> cells = Split(model, '\t');
        cells[0] = Format("{0}", firstID + i);
        if (column > 0 && column < cells.Count())
            cells[column] = Format("Recruit {0}", i + 1);
        if (keepsake >= 0 && keepsake < cells.Count())
            cells[keepsake] = cells[0];
        text += Join("\t", cells) + "\n";
    }
    return text;
}

/// The sample table `file` with `count` copies of the row keyed `modelID`, under the ids from `firstID` on.
inline std::string WithRowCopies(const std::string& file, int modelID, int firstID, int count) {
    std::string text = File::ReadText(ContentDir() + "/Table/" + file);
    const std::string key = Format("{0}\t", modelID);
    std::string model;
    for (const std::string& line : SplitLines(text))
        if (line.starts_with(key))
            model = line;
    if (!text.ends_with('\n'))
        text += '\n';
    for (int i = 0; i < count; ++i)
        text += Format("{0}", firstID + i) + model.substr(key.size() - 1) + "\n";
    return text;
}

/// Puts `count` copies of the first sample hero, under the ids from `firstID` on, into the hero tables and the tables
/// every hero has a row of (its growth board), so that the copies are whole heroes.
inline void AddHeroCopies(int firstID, int count) {
    Assets::Get().AddFile("Table/hero.txt", WithHeroCopies("hero.txt", firstID, count, 0));
    Assets::Get().AddFile("Table/en/hero_s.txt", WithHeroCopies("en/hero_s.txt", firstID, count, 1));
    Assets::Get().AddFile("Table/factor_mod.txt", WithRowCopies("factor_mod.txt", 1001, firstID, count));
}

} // namespace game::bench
