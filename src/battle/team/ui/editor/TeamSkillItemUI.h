#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class Label;
} // namespace game

namespace game::team {

/// One fetter: its icon, name and description.
class TeamSkillItemUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamSkillItemUI>& c);

    /// Shows the fetter of that skill id; an id without a row changes nothing, after an error line.
    void Show(int id);

    /// Adds one item for every fetter of the game under `parent`, in table order, instantiated through `owner`.
    /// False without the fetter table, and when an item cannot be made, which stops the filling after an error line.
    static bool AddEveryFetter(UIItemWidget& owner, const Ref<Node>& parent);

private:
    Ref<Image> icon;
    Ref<Label> skillName;
    Ref<Label> skillMsg;
};

} // namespace game::team
