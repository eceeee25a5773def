/*
 * Builds a portrait with a name from three table rows. CreateNPCItem performs every lookup before
 * it instantiates the widget, so a missing row gives null and adds nothing to the parent. The rows
 * are then stored on the widget, where Init and SetBackground read them.
 */
#include "ui/widgets/items/Npc.h"

#include "framework/log/MyLog.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

void Npc::Describe(Class<Npc>& c) {
    c.Base<UIItemWidget>();
    c.Field<&Npc::background>();
    c.Field<&Npc::icon>();
    c.Field<&Npc::name>();
}

Ref<Npc> Npc::CreateNPCItem(int id, const Ref<Node>& parent) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<monster_ITEM> monster = tables->_Monster->GetItemByID(id);
    if (!monster) {
        MyLog::LogError("CreateNPCItem not find _Monster id:{0}", id);
        return nullptr;
    }
    // The text row shares the monster's id, while the model has a number of its own: id 7 reads
    // row 7 in both monster tables, then the model row that monster->model names.
    const Ref<monster_s_item> texts = tables->_Monsters->GetItemByID(id);
    if (!texts) {
        MyLog::LogError("CreateNPCItem not find _Monster_s id:{0}", id);
        return nullptr;
    }
    const Ref<model_ITEM> model = tables->_Model->GetItemByID(monster->model);
    if (!model) {
        MyLog::LogError("CreateNPCItem not find _Model. _Monster id:{0} _Model id:{1}", id, monster->model);
        return nullptr;
    }
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject("UI/HeadIcons/NPC", parent);
    if (!made)
        return nullptr;
    const Ref<Npc> npc = made->Get<Npc>();
    // Init needs the model for the picture and monster_s for the name, so the rows are set first.
    npc->monster = monster;
    npc->monster_s = texts;
    npc->model = model;
    npc->Init();
    return npc;
}

void Npc::Init() {
    UIResourceMgr::singleton()->LoadHeroHeadImg(icon, model->headimg);
    SetText(name, monster_s->name);
}

void Npc::SetBackground(const std::string&) {
    LoadImage(background, model->headimg);
}

} // namespace game
