/*
 * Cuts the text of one cell into strings or numbers. SplitArrayZero cuts it as it stands; the
 * others go through SplitArray, so their spaces are gone before the cut.
 */
#include "tables/CellLists.h"

#include "base/Parse.h"
#include "base/Text.h"

namespace game::CommonUtils {

List<std::string> SplitArrayZero(std::string_view content, char split) {
    return Split(content, split);
}

List<std::string> SplitArray(std::string_view content, char split) {
    return Split(Replace(content, " ", ""), split);
}

List<int> SplitArrayInt(std::string_view content, char split) {
    List<int> numbers;
    for (const std::string& piece : SplitArray(content, split))
        numbers.Add(ParseIntOr(piece, 0));
    return numbers;
}

List<float> SplitArrayFloat(std::string_view content, char split) {
    List<float> numbers;
    for (const std::string& piece : SplitArray(content, split))
        numbers.Add(ParseFloatOr(piece, 0));
    return numbers;
}

std::pair<std::string, std::string> SplitTips(std::string_view tips) {
    const List<std::string> pieces = SplitArray(tips, '$');
    // Text without a "$" is still one piece, so First() has something to give: "ab" becomes {"ab",
    // ""}, and "a b$c$d" becomes {"ab", "c"}.
    return {pieces.First(), pieces.Count() > 1 ? pieces[1] : ""};
}

} // namespace game::CommonUtils
