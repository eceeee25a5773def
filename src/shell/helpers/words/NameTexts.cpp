/*
 * Fills the length limits of the global values table, halved into wide characters, into the two
 * client texts about a name's length.
 */
#include "shell/helpers/words/NameTexts.h"

#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "ui/text/ClientString.h"

namespace game::NameTexts {
namespace {

constexpr int WrongLengthText = 437;
constexpr int LengthHintText = 468;

/// The limits count a wide character as two.
std::string WithLengths(int textId) {
    const GlobalValues& values = TableMgr::globalValues();
    // Integer division rounds down: a limit of 15 would show as 7.
    return ClientText(textId, values.player_name_min_length / 2, values.player_name_max_length / 2);
}

} // namespace

std::string LengthHint() {
    return WithLengths(LengthHintText);
}

std::string WrongLength() {
    return WithLengths(WrongLengthText);
}

} // namespace game::NameTexts
