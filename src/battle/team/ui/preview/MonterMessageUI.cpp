/*
 * Shows a tapped monster's details and places the tip next to the tapped head. CreateImp checks
 * the window data and two table rows in turn, then lets UpdateMsg fill the labels and Follow
 * compute the position. The stored record, rows and attributes are what UpdateMsg reads, so they
 * must be set first. UpdateMsg may also resize the background, whose size Follow then uses to keep
 * the tip on the screen.
 */
#include "battle/team/ui/preview/MonterMessageUI.h"

#include "base/Class.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/team/api/Windows.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

#include <cmath>

namespace game::team {

using battle::ProType;

void MonterMessageUI::Describe(Class<MonterMessageUI>& c) {
    c.Base<View>();
    c.Field<&MonterMessageUI::rect>();
    c.Field<&MonterMessageUI::monsterName>();
    c.Field<&MonterMessageUI::levelTxt>();
    c.Field<&MonterMessageUI::monsterHead>();
    c.Field<&MonterMessageUI::attackTxt>();
    c.Field<&MonterMessageUI::hpTxt>();
    c.Field<&MonterMessageUI::attack_AssistTxt>();
    c.Field<&MonterMessageUI::hp_AssistTxt>();
    c.Field<&MonterMessageUI::ad_DefenseTxt>();
    c.Field<&MonterMessageUI::ap_DefenseTxt>();
    c.Field<&MonterMessageUI::BaoJiTxt>();
    c.Field<&MonterMessageUI::ShanBiTxt>();
    c.Field<&MonterMessageUI::monsterType>();
    c.Field<&MonterMessageUI::monsterCountry>();
    c.Field<&MonterMessageUI::BossTipRoot>();
    c.Field<&MonterMessageUI::skillMsgTxt>();
    c.Field<&MonterMessageUI::bg1>();
    // This number and the two after it are registered along with the nodes, so the defaults in the
    // class can be replaced from outside.
    c.Field<&MonterMessageUI::offsetY>();
    c.Field<&MonterMessageUI::minHeight>();
    c.Field<&MonterMessageUI::TipPosOffset>();
}

// Each failed check logs its own message and returns, which leaves the tip unplaced and the
// remaining labels unfilled.
void MonterMessageUI::CreateImp() {
    const Ref<MonterMessageUIData> data = Data<MonterMessageUIData>();
    if (!data) {
        monsterData = nullptr;
        MyLog::LogError("monsterData is null");
        return;
    }
    monsterData = data->monsterBattleMsgData;
    if (!monsterData) {
        MyLog::LogError("monsterData.monsterBattleMsgData is null");
        return;
    }
    const int id = monsterData->m_tmpid;
    monsterItem = MonsterTable::Find(id);
    if (!monsterItem) {
        MyLog::LogError("monsterItem is null,id:{0}", id);
        return;
    }
    const Ref<TableMgr> tables = TableMgr::singleton();
    // Two tables are read with the same id: monsterItem supplies the model for the head picture,
    // monster_sItem the name, race and country.
    monster_sItem = tables->_Monsters ? tables->_Monsters->GetItemByID(id) : nullptr;
    if (!monster_sItem) {
        MyLog::LogError("monster_sItem is null,id:{0}", id);
        return;
    }
    SetText(monsterType, monster_sItem->race);
    SetText(monsterCountry, monster_sItem->country_name);
    if (monsterData->m_pros.IsEmpty()) {
        MyLog::LogError("monsterData.monsterBattleMsgData.m_pros is null");
        return;
    }
    m_pros = monsterData->m_pros;
    UpdateMsg();
    // Must come after UpdateMsg: a long strategy text makes bg1 taller, and Follow measures bg1 to
    // decide whether the tip fits.
    Follow(data->clickTrans);
}

void MonterMessageUI::UpdateMsg() {
    SetText(monsterName, monster_sItem ? monster_sItem->name : std::string());
    // The fraction is cut off, not rounded, so 12.9 shows as 12. A missing level shows as 0.
    SetText(levelTxt, static_cast<int64_t>(std::trunc(m_pros.Get(ProType::Level, 0))));
    if (monsterItem) {
        const Ref<TableMgr> tables = TableMgr::singleton();
        const Ref<model_ITEM> model = tables->_Model ? tables->_Model->GetItemByID(monsterItem->model) : nullptr;
        if (!model)
            MyLog::LogError("modelItem is null,modelID:{0},monsterID:{1}", monsterItem->model, monsterItem->id);
        else if (monsterHead)
            UIResourceMgr::singleton()->LoadHeroHeadImg(monsterHead, model->headimg);
    }
    // Pairs each label with its attribute by pointing at the member, so a new attribute needs one
    // more entry here and no further code. An attribute that the monster lacks is passed on as 0,
    // and GetProValue turns type and number into what is shown.
    const std::pair<const Ref<Label>*, ProType> shown[] = {{&attackTxt, ProType::Attack},
                                                           {&hpTxt, ProType::HP_Max},
                                                           {&attack_AssistTxt, ProType::Attack_Assist},
                                                           {&hp_AssistTxt, ProType::HP_Assist},
                                                           {&ad_DefenseTxt, ProType::Physics_Defense},
                                                           {&ap_DefenseTxt, ProType::Magic_Defense},
                                                           {&BaoJiTxt, ProType::Crit},
                                                           {&ShanBiTxt, ProType::Dodge}};
    for (const auto& [label, type] : shown)
        SetText(*label, battle::PlaceFightEnum::GetProValue(type, m_pros.Get(type, 0)));

    const std::string strategy = monsterData ? monsterData->strategy_des : std::string();
    // Without a strategy the background keeps the size it has, and Follow works with that.
    if (strategy.empty()) {
        SetActive(BossTipRoot, false);
        return;
    }
    SetActive(BossTipRoot, true);
    SetText(skillMsgTxt, strategy);
    if (!skillMsgTxt)
        return;
    // The label gets the bare text height, the background that height plus offsetY, raised to
    // minHeight if one is set. A text of 120 with an offset of 50 gives 170, and a minHeight of
    // 200 lifts it to 200. Widths are kept.
    const float textHeight = skillMsgTxt->preferredHeight();
    float height = textHeight + static_cast<float>(offsetY);
    if (minHeight > 0 && height < static_cast<float>(minHeight))
        height = static_cast<float>(minHeight);
    skillMsgTxt->node()->SetSize({skillMsgTxt->node()->size().x, textHeight});
    if (bg1)
        bg1->SetSize({bg1->size().x, height});
}

// If a node, a canvas or the view above the tapped node is missing, the tip stays where it is.
void MonterMessageUI::Follow(const Ref<Node>& trans) {
    if (!trans || !rect || !bg1 || !RootCanvas())
        return;
    const Ref<View> view = trans->GetAbove<View>();
    if (!view || !view->RootCanvas())
        return;
    // The tapped head and the tip can sit on different canvases with different cameras. The
    // position therefore goes from world to screen with the camera of the head's canvas, then from
    // screen to local with that of the tip's own. If the second step fails, the origin is used.
    const Vector2 screen = WorldToScreen(trans->position(), CanvasCameraOf(*view->RootCanvas()->node()));
    const Node& canvasNode = *RootCanvas()->node();
    const Vector2 p = ScreenToLocal(canvasNode, screen, CanvasCameraOf(canvasNode)).value_or(Vector2{});
    const Vector2 s = trans->size();
    const Vector2 b = bg1->size();
    const Vector2 screenSize = canvasNode.size();
    // The corner is the tip's upper left, with the canvas origin in the middle. On a canvas 1000
    // wide, a head 100 wide at x 400 puts it at 450; a tip 300 wide would end at 750, past 500, so
    // it moves to 400 - 50 - 300 = 50 and ends at the head's left edge.
    Vector2 corner = p + s / 2;
    if (corner.x + b.x > screenSize.x / 2)
        corner.x = p.x - s.x / 2 - b.x;
    // The tip hangs down from its corner, so the lower edge is tested. On a canvas 800 high, a
    // head 100 high at y -300 gives -250; a tip 250 high would reach -500, below -400, so the
    // corner rises to 0 and the tip rests on the head's upper edge.
    if (corner.y - b.y < -screenSize.y / 2)
        corner.y = p.y + b.y + s.y / 2;
    // TipPosOffset is added after both tests, which compare the corner without it.
    rect->SetAnchoredPosition(corner + TipPosOffset);
}

} // namespace game::team
