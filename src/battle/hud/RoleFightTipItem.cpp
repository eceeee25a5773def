/*
 * Fills two small HUD items: a card with a fighter's icon and a caption on the side of its camp,
 * and a bubble that leads to a page of the battle rules. The bubble keeps the id from SetData, and
 * Click uses it for both the read flag and the page, so SetData has to come first.
 */
#include "battle/hud/RoleFightTipItem.h"

#include "base/Class.h"
#include "battle/hud/FighterRows.h"
#include "battle/replay/api/Windows.h"
#include "battle/results/api/IBattleRuleUI.h"
#include "battle/rules/tables/GuideBattleTables.h"
#include "battle/stage/fighters/Role.h"
#include "engine/canvas/graphics/RawImage.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::hud {

std::string GuideBattleKey(int id) {
    return "GuideBattle_Table" + std::to_string(id);
}

void RoleFightTipItem::Describe(Class<RoleFightTipItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&RoleFightTipItem::m_head>();
    c.Field<&RoleFightTipItem::m_msg>();
    c.Field<&RoleFightTipItem::m_left>();
    c.Field<&RoleFightTipItem::m_right>();
}

void RoleFightTipItem::SetData(const Ref<stage::Role>& r, int msgID) {
    if (!r)
        return;
    // Without a model row the heads keep the picture they have, and the caption and the side are
    // still set.
    if (const Ref<model_ITEM> model = ModelRowOf(*r))
        for (const Ref<RawImage>& head : m_head)
            if (head)
                UIResourceMgr::singleton()->LoadRawImg(head, UIResourceMgr::CARDICON_PATH + model->headimg,
                                                       resources());
    const std::string caption = ClientText(msgID);
    for (const Ref<Label>& label : m_msg)
        SetText(label, caption);
    // Camp 1 shows the left node and any other camp the right one. Each node is switched only when
    // its state differs.
    const bool left = r->camp == 1;
    if (m_left && m_left->active() != left)
        m_left->SetActive(left);
    if (m_right && m_right->active() == left)
        m_right->SetActive(!left);
}

void XinshouQiPaoItem::Describe(Class<XinshouQiPaoItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&XinshouQiPaoItem::m_text>();
    c.Method<&XinshouQiPaoItem::Click>();
}

void XinshouQiPaoItem::SetData(int id) {
    m_id = id;
    // An id without a text row leaves the old text, but m_id has changed already and Click will
    // use it.
    if (const Ref<battle::GuideBattle_s_ITEM> texts = battle::GuideBattle_s_Table::Find(id))
        SetText(m_text, texts->title);
}

void XinshouQiPaoItem::Click() {
    guide::GuideManager::SetBehaviorClick(GuideBattleKey(m_id), true);
    // Copied before Destroy, so that nothing is read from this item afterwards.
    const int page = m_id;
    Destroy();
    // Opened without a value, so that its creation builds the pages.
    const Ref<results::IBattleRuleUI> rules =
        As<results::IBattleRuleUI>(UIMgr::singleton()->Open(replay::BattleRuleUIName));
    if (rules)
        rules->JumpItem(battle::GuideBattle_Table::Find(page));
}

} // namespace game::hud
