/*
 * Builds one page for each row of the guide table and can lock the window on one of them.
 * CreateImp adds the pages in `sortItems` order, and JumpItem relies on that order to turn a row
 * into a page number. A jump asked for before OnStart is stored and carried out there.
 */
#include "battle/results/BattleRuleUI.h"

#include "base/Class.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/layout/GridLayout.h"
#include "resources/video/VideoItem.h"
#include "resources/video/VideoPlayer.h"
#include "ui/core/Setters.h"
#include "ui/messages/MessageRows.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/lists/PageList.h"

namespace game::results {

namespace {

constexpr int OverviewMessage = 3701;

}

void BattleRuleItem::Describe(Class<BattleRuleItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&BattleRuleItem::m_text>();
}

void BattleRuleItem::SetData(const Ref<battle::GuideBattle_ITEM>& row) {
    if (!row)
        return;
    battleItem = row;
    // The text comes from a second table under the same id, while the film name comes from the row
    // itself. OnStart reads `battleItem`, so the row has to be set before it runs.
    battleItems = battle::GuideBattle_s_Table::Find(row->id);
    if (battleItems)
        SetText(m_text, battleItems->des);
}

void BattleRuleItem::OnStart() {
    // A row that names no film plays none.
    if (!battleItem || battleItem->mp4Name.empty())
        return;
    if (const Ref<VideoItem> video = node()->GetBelow<VideoItem>(Search::All))
        VideoPlayer::PlayVideo(video, battleItem->mp4Name);
}

void BattleRuleUI::Describe(Class<BattleRuleUI>& c) {
    c.Base<View>();
    c.Implements<IBattleRuleUI>();
    c.Field<&BattleRuleUI::m_pageList>();
    c.Field<&BattleRuleUI::m_allText>();
    c.Field<&BattleRuleUI::m_btnRoot>();
    c.Field<&BattleRuleUI::m_moveEvent>();
}

void BattleRuleUI::CreateImp(const Value&) {
    if (const Ref<Msgbox_TableItem> overview = MessageRow(OverviewMessage))
        SetText(m_allText, overview->m_msg);
    if (!m_pageList)
        return;
    const Ref<Node> pages = m_pageList->layoutGroup ? m_pageList->layoutGroup->node() : m_pageList->node();
    if (const Ref<battle::GuideBattle_Table> table = battle::GuideBattle_Table::singleton())
        for (const Ref<battle::GuideBattle_ITEM>& row : table->sortItems)
            if (const Ref<Node> made = resources()->AddGameInstanceAsSubObject(ItemTemplate, pages))
                if (const Ref<BattleRuleItem> page = made->Get<BattleRuleItem>())
                    page->SetData(row);
    // This calls the list's own SetPage. The method of this class would also lock the list and the
    // buttons.
    m_pageList->SetPage(1);
}

void BattleRuleUI::OnStart() {
    _isStart = true;
    // Zero means that no jump is waiting, since the smallest page JumpItem stores is 2.
    if (_jumpIndex > 0)
        SetPage(_jumpIndex);
}

void BattleRuleUI::JumpItem(const Ref<battle::GuideBattle_ITEM>& row) {
    const Ref<battle::GuideBattle_Table> table = battle::GuideBattle_Table::singleton();
    if (!table || !row)
        return;
    const int i = table->sortItems.IndexOf(row);
    if (i < 0)
        return;
    // Pages count from 1 and the overview is page 1, so the row at index 0 is on page 2 and the
    // row at index 2 on page 4.
    if (_isStart)
        SetPage(i + 2);
    else
        _jumpIndex = i + 2;
}

void BattleRuleUI::SetPage(int index) {
    if (m_pageList) {
        m_pageList->SetPage(index);
        m_pageList->SetEnable(false);
    }
    if (!m_btnRoot)
        return;
    // AButton and Button are searched for separately, so that both kinds under the root stop
    // responding. Nothing in this class turns them back on.
    for (const Ref<AButton>& button : m_btnRoot->GetAllBelow<AButton>(Search::All))
        button->SetEnable(false);
    for (const Ref<Button>& button : m_btnRoot->GetAllBelow<Button>(Search::All))
        SetInteractable(button, false);
}

} // namespace game::results
