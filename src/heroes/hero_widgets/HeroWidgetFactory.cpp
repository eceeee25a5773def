#include "heroes/hero_widgets/HeroWidgetFactory.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"
#include "resources/sets/ResourceSet.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero_widgets {

namespace {

Ref<SimpleHeroHeadCard> MakeSimpleHead(const Ref<Node>& parent, const Ref<ResourceSet>& res) {
    const Ref<Node> made = res ? res->AddGameInstanceAsSubObject(SimpleHeroHeadCardPath, parent) : nullptr;
    if (!made) {
        MyLog::LogError("HeroLogic-CreateSimpleHeroHeadCard-Gameobject:tempObj为空");
        return nullptr;
    }
    const Ref<SimpleHeroHeadCard> card = made->Get<SimpleHeroHeadCard>();
    if (!card)
        MyLog::LogError("HeroLogic-CreateSimpleHeroHeadCard-SimpleHeroHeadCard:simpleHeroHeadCard为空");
    return card;
}

} // namespace

Ref<ISimpleHeroHeadCard> HeroWidgetFactory::CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                                     const Ref<ResourceSet>& res) {
    const Ref<SimpleHeroHeadCard> card = MakeSimpleHead(parent, res);
    if (card)
        card->SetData(heroId);
    return card;
}

Ref<ISimpleHeroHeadCard> HeroWidgetFactory::CreateSimpleHeroHeadCard(const Ref<hero::IHero>& hero,
                                                                     const Ref<Node>& parent,
                                                                     const Ref<ResourceSet>& res) {
    const Ref<SimpleHeroHeadCard> card = MakeSimpleHead(parent, res);
    if (card)
        card->SetData(hero);
    return card;
}

bool HeroWidgetFactory::LoadHeroHead(int heroID, const Ref<Image>& headImg) {
    const Ref<hero_ITEM> row = headImg ? HeroTable::Find(heroID) : nullptr;
    const Ref<model_ITEM> model = row ? TableMgr::singleton()->_Model->GetItemByID(row->model) : nullptr;
    if (!model)
        return false;
    UIResourceMgr::singleton()->LoadHeroHeadImg(headImg, model->headimg);
    return true;
}

} // namespace game::hero_widgets
