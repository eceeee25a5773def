#pragma once

#include "battle/results/api/IBattleRuleUI.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Label;
class MoveEventNode;
class PageList;
} // namespace game

namespace game::battle {
struct GuideBattle_ITEM;
struct GuideBattle_s_ITEM;
} // namespace game::battle

namespace game::results {

/// One page of the rules: a tip's text and its video.
class BattleRuleItem final : public UIItemWidget {
public:
    static void Describe(Class<BattleRuleItem>& c);

    void SetData(const Ref<battle::GuideBattle_ITEM>& row);

    const Ref<battle::GuideBattle_ITEM>& row() const { return battleItem; }

private:
    void OnStart() override;

    Ref<Label> m_text;
    Ref<battle::GuideBattle_ITEM> battleItem;
    Ref<battle::GuideBattle_s_ITEM> battleItems;
};

/// The battle rules, page by page: an overview, then one page for each battle tip. Opened on a tip's page, it stays
/// on that page alone.
class BattleRuleUI final : public View, public IBattleRuleUI {
public:
    static constexpr const char* ItemTemplate = "UI/Battles/BattleRuleItem";

    static void Describe(Class<BattleRuleUI>& c);

    void JumpItem(const Ref<battle::GuideBattle_ITEM>& row) override;
    /// Shows the page and locks the way to the others.
    void SetPage(int index);

    const Ref<PageList>& pageList() const { return m_pageList; }
    const Ref<Node>& btnRoot() const { return m_btnRoot; }

private:
    void CreateImp() override {}
    void CreateImp(const Value& val) override;
    void OnStart() override;

    Ref<PageList> m_pageList;
    Ref<Label> m_allText;
    Ref<Node> m_btnRoot;
    Ref<MoveEventNode> m_moveEvent;
    bool _isStart = false;
    int _jumpIndex = 0;
};

} // namespace game::results
