#pragma once

#include "base/List.h"
#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Labels a node of a template, so that it can be picked out by group.
class UIGroupConfig final : public Component {
public:
    static void Describe(Class<UIGroupConfig>& c);

    const std::string& CurGroupName() const { return GroupName; }
    /// Whether the node is in group `gName` or has `sName` in its name, and has one of the models of each list that is
    /// not empty.
    bool MathCondition(const std::string& gName, const std::string& sName, const List<std::string>& model,
                       const List<std::string>& custom, bool& isGroupMatch) const;

    std::string GroupName;
    std::string GroupModel;
    std::string CustomGroupModel;
};

} // namespace game
