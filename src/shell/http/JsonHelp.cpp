/*
 * Lays JSON out in one pass over its characters, keeping the depth in `level` and indenting
 * whatever follows a line break.
 */
#include "shell/http/JsonHelp.h"

namespace game::JsonFormat {

std::string TreeLevel(int level) {
    // Unmatched closing brackets can take the level below 0, which would otherwise convert to a
    // huge length.
    return std::string(static_cast<size_t>(std::max(level, 0)), '\t');
}

std::string JsonTree(std::string_view json) {
    std::string tree;
    int level = 0;
    for (const char c : json) {
        if (tree.ends_with('\n'))
            tree += TreeLevel(level);
        switch (c) {
        case ',':
            tree += ",\n";
            break;
        case '[':
            // An array takes two levels: from level 1, its brackets get two tabs and its items
            // three.
            tree += "\n" + TreeLevel(level + 1) + "[\n" + TreeLevel(level + 2);
            level += 2;
            break;
        case ']':
            tree += "\n" + TreeLevel(level - 1) + "]";
            level -= 2;
            break;
        case '{':
            tree += "{\n";
            ++level;
            break;
        case '}':
            tree += "\n" + TreeLevel(--level) + "}";
            break;
        default:
            tree += c;
        }
    }
    return tree;
}

} // namespace game::JsonFormat
