#pragma once

#include "base/Format.h"
#include "tables/rows/texts/Msgbox_TableItem.h"

namespace game {

/// The row of the message table; null when there is none, also before the table is loaded.
Ref<Msgbox_TableItem> MessageRow(int id);

/// A message's text with its arguments put in. Without any it is no format, and may hold braces.
std::string Filled(std::string_view text, const auto& args) {
    return args.begin() == args.end() ? std::string(text) : FormatList(text, args);
}

} // namespace game
