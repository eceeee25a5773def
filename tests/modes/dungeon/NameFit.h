#pragma once

// Checks of a player's name in a label that the dungeon's screens size for the longest name a player may take.

#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace game::dungeon {

/// Names of the fourteen characters that a name may have: two words, two joined by a dot, of plain or of wide letters,
/// and one word of wide letters.
inline constexpr const char* LongNames[] = {"Wilhelmina Mow", "Wilhelmina.Mow", "MMMMMM.MMMMMMM", "MMMMMMMMMMMMMM"};

/// The test's name for one of them.
inline std::string LongNameCase(const testing::TestParamInfo<const char*>& info) {
    const std::string name = info.param;
    const bool wide = name.front() == 'M';
    if (name.find('.') != std::string::npos)
        return wide ? "WideDotted" : "Dotted";
    return wide ? "WideLetters" : "TwoWords";
}

/// The name shows whole inside its label, each word on one line where a word fits one, and tall enough to read.
inline void ExpectWholeAndLegible(Label& label, const std::string& name) {
    ASSERT_EQ(label.text(), name);
    const Rect cell = label.node()->rect();
    const List<Rect> lines = label.BoxesOf(0, static_cast<int>(name.size()));
    ASSERT_FALSE(lines.IsEmpty());
    int shown = 0;
    for (const Rect& line : lines) {
        EXPECT_GE(line.x, cell.x) << label.preferredWidth() << " in " << cell.width;
        EXPECT_LE(line.right(), cell.right()) << label.preferredWidth() << " in " << cell.width;
        EXPECT_GE(line.y, cell.y) << lines.Count() << " lines in " << cell.height;
        EXPECT_LE(line.top(), cell.top()) << lines.Count() << " lines in " << cell.height;
        EXPECT_GE(ScreenRectOf(*label.node(), line).height, 10) << "legible";
    }
    for (int at = 0; at < static_cast<int>(name.size()); ++at)
        shown += label.BoxesOf(at, at + 1).IsEmpty() ? 0 : 1;
    EXPECT_EQ(shown, static_cast<int>(name.size())) << "every letter shown";
    // A word ends at a space or after a dot.
    for (size_t begin = 0; begin < name.size();) {
        const size_t mark = std::min(name.find_first_of(" .", begin), name.size());
        const size_t end = mark < name.size() && name[mark] == '.' ? mark + 1 : mark;
        if (end < name.size() || begin > 0) // a name of one word breaks inside it where it must
            EXPECT_EQ(label.BoxesOf(static_cast<int>(begin), static_cast<int>(end)).Count(), 1)
                << name.substr(begin, end - begin) << " on one line";
        begin = mark + 1;
    }
}

} // namespace game::dungeon
