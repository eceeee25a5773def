#pragma once

// How values are written in templates and clips. Every function throws a format Error for a text that does not fit.

#include "base/Class.h"
#include "base/List.h"

#include <string>
#include <string_view>

namespace game {

/// Separated by white space or commas.
List<std::string> SplitWords(std::string_view text);
/// `counts` lists how many numbers are allowed.
List<float> ParseNumbers(std::string_view text, std::initializer_list<int> counts);

/// Numbers, texts, enumerations, vectors, colours, rectangles and curves.
void ParseValue(const TypeInfo& type, std::string_view text, void* value);
/// The same, with the short forms of a node's scale and angles, and its rotation as angles or as x y z w.
void ParseValue(const FieldInfo& field, std::string_view text, void* value);

} // namespace game
