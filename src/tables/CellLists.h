#pragma once

// Lists kept in one cell, such as "3#5#8". Empty pieces count, so the empty text gives one element.

#include "base/List.h"

#include <string>
#include <string_view>

namespace game::CommonUtils {

List<std::string> SplitArrayZero(std::string_view content, char split = '#');

// These remove every space first. A piece that is no number gives 0.
List<std::string> SplitArray(std::string_view content, char split = '#');
List<int> SplitArrayInt(std::string_view content, char split = '#');
List<float> SplitArrayFloat(std::string_view content, char split = '#');
/// The description of a thing and, after a "$", what it is for. Further pieces are dropped.
std::pair<std::string, std::string> SplitTips(std::string_view tips);

} // namespace game::CommonUtils
