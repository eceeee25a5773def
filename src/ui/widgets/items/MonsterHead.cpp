/*
 * Builds a monster's portrait from its table rows. CreateMonsterHead finds the monster row,
 * follows its model number to the model row, and only then instantiates the widget, so a missing
 * row leaves no stray node under the parent. Init loads the picture last.
 */
#include "ui/widgets/items/MonsterHead.h"

#include "framework/log/MyLog.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

void MonsterHead::Describe(Class<MonsterHead>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MonsterHead::icon>();
    c.Method<&MonsterHead::OnClickHead>();
}

Ref<MonsterHead> MonsterHead::CreateMonsterHead(int resID, const Ref<Node>& parent) {
    const Ref<monster_ITEM> monster = TableMgr::singleton()->_Monster->GetItemByID(resID);
    if (!monster) {
        MyLog::LogError("Create MonsterHead Item not find _Monster resId:{0}", resID);
        return nullptr;
    }
    const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(monster->model);
    if (!model) {
        MyLog::LogError("Create MonsterHead Item not find _Model. _Monster resId:{0} _Model id:{1}", resID,
                        monster->model);
        return nullptr;
    }
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject("UI/Public/MonsterHead", parent);
    if (!made)
        return nullptr;
    const Ref<MonsterHead> head = made->Get<MonsterHead>();
    // Both rows are stored before Init runs, because it reads the picture's name from the model.
    head->monster = monster;
    head->model = model;
    head->Init();
    return head;
}

void MonsterHead::Init() {
    UIResourceMgr::singleton()->LoadHeroHeadImg(icon, model->headimg);
}

// Letting go of the callback also releases whatever it captured, so a destroyed portrait does not
// keep those objects alive.
void MonsterHead::DestroyImp() {
    UIItemWidget::DestroyImp();
    clickCB = nullptr;
}

} // namespace game
