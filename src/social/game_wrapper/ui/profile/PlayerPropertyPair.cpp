/*
 * Turns a kind or a name, together with a value, into the two texts of a row. The overloads for
 * numbers and kinds format their input and end in the one that takes two strings, which alone
 * writes the labels.
 */
#include "social/game_wrapper/ui/profile/PlayerPropertyPair.h"

#include "base/Class.h"
#include "ui/core/Setters.h"
#include "ui/text/ClientString.h"

namespace game::game_wrapper {
namespace {

using profile::PlayerPropertyEnum;

/// The text that names each kind of row, in the order of the kinds.
constexpr int LabelTexts[] = {486, 476, 477, 478, 479, 480, 481, 482, 483, 484, 485};

} // namespace

void PlayerPropertyPair::Describe(Class<PlayerPropertyPair>& c) {
    c.Base<Component>();
    c.Field<&PlayerPropertyPair::textPropName>();
    c.Field<&PlayerPropertyPair::textPropValue>();
}

// The kind is stored before the range check, so PropertyEnum() returns it even when the texts stay
// untouched. Kind 1, for example, takes text 476.
void PlayerPropertyPair::SetProperty(PlayerPropertyEnum pEnum, const std::string& value) {
    mEnum = pEnum;
    const int index = static_cast<int>(pEnum);
    if (index < 0 || index >= static_cast<int>(std::size(LabelTexts)))
        return;
    SetProperty(ClientText(LabelTexts[index]), value);
}

void PlayerPropertyPair::SetProperty(const std::string& name, const std::string& val) {
    SetText(textPropName, name);
    SetText(textPropValue, val);
}

void PlayerPropertyPair::SetProperty(const std::string& name, int val) {
    SetProperty(name, game::ToString(val));
}

// With `isratio` 0.25 becomes "25%"; without it the number is printed as it is.
void PlayerPropertyPair::SetProperty(const std::string& name, float val, bool isratio) {
    SetProperty(name, isratio ? Ratio(val) : Format("{0}", val));
}

std::string PlayerPropertyPair::Percent(double percentage) {
    return Format("{0:0.##}%", percentage);
}

} // namespace game::game_wrapper
