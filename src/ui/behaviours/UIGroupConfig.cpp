/*
 * Decides whether a labelled node answers a request by group or by name, narrowed by two lists of
 * models.
 */
#include "ui/behaviours/UIGroupConfig.h"

#include "base/Text.h"
#include "engine/scene/Node.h"

namespace game {

void UIGroupConfig::Describe(Class<UIGroupConfig>& c) {
    c.Base<Component>();
    c.Field<&UIGroupConfig::GroupName>();
    c.Field<&UIGroupConfig::GroupModel>();
    c.Field<&UIGroupConfig::CustomGroupModel>();
}

bool UIGroupConfig::MathCondition(const std::string& gName, const std::string& sName, const List<std::string>& model,
                                  const List<std::string>& custom, bool& isGroupMatch) const {
    // A node without a model passes only an empty list, even if the list contains an empty string.
    const auto allows = [](const List<std::string>& wanted, const std::string& own) {
        return wanted.IsEmpty() || (!own.empty() && wanted.Contains(own));
    };
    // Set before the models are checked, so it can be true while the result is false. Empty names
    // are ruled out, or a node without a group would match a request without one.
    isGroupMatch = !GroupName.empty() && GroupName == gName;
    const bool named = !sName.empty() && Contains(node()->name(), sName);
    return (isGroupMatch || named) && allows(model, GroupModel) && allows(custom, CustomGroupModel);
}

} // namespace game
