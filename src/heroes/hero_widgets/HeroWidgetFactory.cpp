#include "heroes/hero_widgets/HeroWidgetFactory.h"

#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"
#include "records/hero/Remote.h"
#include "resources/sets/ResourceSet.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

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

Ref<IHeroCard> HeroWidgetFactory::CreateCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                             const Ref<ResourceSet>& res) {
    const Ref<Node> made = res && hero ? res->AddGameInstanceAsSubObject(HeroCardPath, parent) : nullptr;
    const Ref<HeroCardUI> card = made ? made->Get<HeroCardUI>() : nullptr;
    if (!card) {
        MyLog::LogError("Hero-CreateCard-HeroCardUI为空");
        return nullptr;
    }
    card->SetData(hero->guid());
    return card;
}

Ref<IHeroCard> HeroWidgetFactory::CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                       int heroID) {
    const Ref<Node> made = res ? res->AddGameInstanceAsSubObject(HeroCardNotOwnPath, parent) : nullptr;
    const Ref<HeroCardUI_NotOwn> card = made ? made->Get<HeroCardUI_NotOwn>() : nullptr;
    if (card)
        card->SetData(heroID);
    return card;
}

void HeroWidgetFactory::OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state,
                                       hero::HeroGrowUpMenuType menuType, const List<int>& heroList) {
    OpenHeroGrowUpAsync(heroID, state, menuType, heroList);
}

Task<> HeroWidgetFactory::OpenHeroGrowUpAsync(int heroID, grow_up::HeroGrowUpInfoState state,
                                              hero::HeroGrowUpMenuType menuType, List<int> heroList) {
    const Ref<Player> me = Player::Me();
    const Ref<hero::IHeroLogic> heroes = me ? me->FindPlayerLogic<hero::IHeroLogic>() : nullptr;
    if (!heroes)
        co_return;
    if (heroes->NewHeros().Contains(heroID)) {
        auto call = me->SendR(hero::IHeroServer::LookCard, heroID);
        const TaskSource<std::optional<bool>> answer;
        call.SetCallback([answer](bool delivered, bool looked) {
            answer.SetResult(delivered ? std::optional<bool>(looked) : std::nullopt);
        });
        const std::optional<bool> looked = co_await answer.task();
        if (!looked)
            co_return;
        if (*looked) {
            heroes->RemoveNewHero(heroID);
            heroes->RemoveNewHeroEvent.Raise(heroID);
        } else
            MyLog::LogError("the card not in newHeros,id:{0}", heroID);
    }
    const Ref<UIMgr> windows = UIMgr::singleton();
    // Until the grow-up window is in the game its name is not registered.
    if (!windows || windows->GetUIurl(grow_up::HeroGrowUpName).empty())
        co_return;
    const Ref<View> view = co_await windows->OpenAsync(grow_up::HeroGrowUpName);
    if (const Ref<grow_up::IHeroGrowUp> growUp = As<grow_up::IHeroGrowUp>(view))
        growUp->Init(heroID, state, menuType, heroList);
}

} // namespace game::hero_widgets
