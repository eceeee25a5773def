/*
 * Fills a window with one item for every row of the fetter table. On creation TeamJiBanMsgUI hands
 * its content node to TeamSkillItemUI::AddEveryFetter, which instantiates the item prefab for each
 * row and lets the item look up its own icon and texts. The window is passed along as owner
 * because the items are instantiated through it.
 */
#include "battle/team/ui/editor/TeamJiBanMsgUI.h"

#include "battle/team/Tables.h"
#include "battle/team/ui/editor/TeamSkillItemUI.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/log/MyLog.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::team {

constexpr const char* TeamSkillItemPath = "UI/Team/TeamSkillItem";

void TeamSkillItemUI::Describe(Class<TeamSkillItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamSkillItemUI::icon>();
    c.Field<&TeamSkillItemUI::skillName>();
    c.Field<&TeamSkillItemUI::skillMsg>();
}

void TeamSkillItemUI::Show(int id) {
    const Ref<Fetters_ITEM> row = Fetters_Table::Find(id);
    if (!row) {
        MyLog::LogError("Fetter item is null,id:{0}", id);
        return;
    }
    if (icon)
        SetPicture(icon, std::string(UIResourceMgr::HEROCONNECTION_PATH) + row->icon);
    // The name and description live in a second table under the same id as the icon's row, so a
    // fetter needs a row in both to be shown in full.
    const Ref<Fetters_s_ITEM> text = Fetters_s_Table::Find(id);
    if (!text) {
        MyLog::LogError("Fetter_s item is null,id:{0}", id);
        return;
    }
    SetText(skillName, text->name);
    SetText(skillMsg, text->msg);
}

bool TeamSkillItemUI::AddEveryFetter(UIItemWidget& owner, const Ref<Node>& parent) {
    const Ref<Fetters_Table> fetters = Fetters_Table::singleton();
    if (!fetters)
        return false;
    for (const Ref<Fetters_ITEM>& row : fetters->items()) {
        const Ref<Node> made = owner.AddGameInstance(TeamSkillItemPath, parent);
        if (!made) {
            MyLog::LogError("UI/Team/TeamSkillItem is null");
            return false;
        }
        const Ref<TeamSkillItemUI> item = made->Get<TeamSkillItemUI>();
        if (!item) {
            MyLog::LogError("UI/Team/TeamSkillItem not have TeamSkillItemUI");
            return false;
        }
        // Show searches by skill id, so the row's skill is passed and not its place in the table.
        item->Show(row->skill);
    }
    return true;
}

void TeamJiBanMsgUI::Describe(Class<TeamJiBanMsgUI>& c) {
    c.Base<View>();
    c.Field<&TeamJiBanMsgUI::content>();
}

void TeamJiBanMsgUI::CreateImp() {
    // The result is not needed here: items made before a failure stay in the window, and the
    // failure to make an item has already been logged.
    if (content)
        TeamSkillItemUI::AddEveryFetter(*this, content);
}

} // namespace game::team
