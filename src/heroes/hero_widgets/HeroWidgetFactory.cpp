/*
 * Builds hero cards, head cards and skill grids from templates and opens the windows that show
 * heroes. The card methods share one path: instantiate a template under the parent, get its
 * component, then hand it its data, with null as the answer when a step fails. The window methods
 * open by name, wait for the view, cast it to the expected type and only then pass the data. Their
 * plain void forms start the same work without waiting for it.
 */
#include "heroes/hero_widgets/HeroWidgetFactory.h"

#include "framework/log/MyLog.h"
#include "heroes/grow_up/api/IAttributeUp.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/ISkillGrid.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardSpecail.h"
#include "heroes/hero_widgets/ui/HeroCardUI.h"
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"
#include "heroes/hero_widgets/ui/HeroGridTip.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "heroes/hero_widgets/ui/HeroMessageUI.h"
#include "heroes/hero_widgets/ui/HeroNotOwnHeadCard.h"
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"
#include "records/hero/Remote.h"
#include "resources/sets/ResourceMgr.h"
#include "resources/sets/ResourceSet.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {

namespace {

// A missing resource set is treated like a template that could not be made. Each failure has its
// own log line, and callers must test for null before setting data.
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

/// A head card of the template, or null after one of the two lines.
Ref<HeroHeadImgUI> MakeHead(const Ref<Node>& parent, const Ref<ResourceSet>& res, std::string_view path,
                            const char* notMade, const char* noCard) {
    const Ref<Node> made = res ? res->AddGameInstanceAsSubObject(path, parent) : nullptr;
    if (!made) {
        MyLog::LogError(notMade);
        return nullptr;
    }
    const Ref<HeroHeadImgUI> card = made->Get<HeroHeadImgUI>();
    if (!card)
        MyLog::LogError(noCard);
    return card;
}

// Lets a null card through, so the result of MakeHead can be passed straight in. The hero is not
// checked and reaches the card as it is, and isPlayerHero keeps its default, unlike in
// CreateHeadCard.
Ref<HeroHeadImgUI> FillHead(const Ref<HeroHeadImgUI>& card, const Ref<hero::IHero>& hero) {
    if (!card)
        return nullptr;
    const Ref<HeroHeadData> data = New<HeroHeadData>();
    data->hero = hero;
    card->SetData(data);
    return card;
}

} // namespace

// Fills the card from a template id; the overload below takes an existing hero and differs in
// nothing else.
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

// Goes from the hero row to its model row and from there to the head picture. A null image or a
// missing row gives false before any load is requested, so the picture stays as it was.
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
    // The hero is checked together with the resource set, so a null hero leaves no empty card
    // under the parent, and the guid can be read further down.
    const Ref<Node> made = res && hero ? res->AddGameInstanceAsSubObject(HeroCardPath, parent) : nullptr;
    if (!made) {
        MyLog::LogError("HeroLogic-CreateCard-Gameobject-card生成失败");
        return nullptr;
    }
    const Ref<HeroCardUI> card = made->Get<HeroCardUI>();
    if (!card) {
        MyLog::LogError("HeroLogic-CreateCard-card上不存在HeroCardUI");
        return nullptr;
    }
    // The card receives the guid and not the hero itself.
    card->SetData(hero->guid());
    return card;
}

// Works from a template id, as there is no owned hero to refer to. Failure gives null without a
// log line, in contrast to CreateCard.
Ref<IHeroCard> HeroWidgetFactory::CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                       int heroID) {
    const Ref<Node> made = res ? res->AddGameInstanceAsSubObject(HeroCardNotOwnPath, parent) : nullptr;
    const Ref<HeroCardUI_NotOwn> card = made ? made->Get<HeroCardUI_NotOwn>() : nullptr;
    if (card)
        card->SetData(heroID);
    return card;
}

// Another player's hero is not handed over directly: a temporary hero is made from its record and
// shown instead. The player's own hero is passed on as it is.
Ref<IHeroHeadCard> HeroWidgetFactory::CreateHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                     const Ref<ResourceSet>& res, bool isMine) {
    const Ref<HeroHeadImgUI> card =
        MakeHead(parent, res, HeroHeadCardPath, "Hero-CreateHeadCard-Gameobject:tempObj为空",
                 "Hero-CreateHeadCard-HeroHeadImgUI:tran null");
    if (!card)
        return nullptr;
    card->HideName();
    const Ref<HeroHeadData> data = New<HeroHeadData>();
    data->isPlayerHero = isMine;
    if (isMine)
        data->hero = hero;
    else if (hero)
        data->hero = GetPlayerLogic<hero::IHeroLogic>()->GetTempHero(hero->dbHero());
    card->SetData(data);
    return card;
}

// The same steps as CreateHeadCard_3 with another template. Neither hides the name nor makes a
// temporary hero, as CreateHeadCard does.
Ref<IHeroHeadCard> HeroWidgetFactory::CreateHeadCard_2(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                       const Ref<ResourceSet>& res) {
    return FillHead(MakeHead(parent, res, HeroHeadCard2Path, "UI/Hero/HeroHeadCard_2为空",
                             "Hero-CreateHeadCard-HeroHeadImgUI:tran null"),
                    hero);
}

Ref<IHeroHeadCard> HeroWidgetFactory::CreateHeadCard_3(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                       const Ref<ResourceSet>& res) {
    return FillHead(MakeHead(parent, res, HeroHeadCard3Path, "UI/Hero/HeroHeadCard_3为空",
                             "Hero-CreateHeadCard-HeroHeadImgUI:tran null"),
                    hero);
}

// The caller chooses the template, which must carry a HeroHeadImgUI; otherwise the result is null
// after a log line.
Ref<IHeroHeadCard> HeroWidgetFactory::CreateCustomHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                           const std::string& resourcePath,
                                                           const Ref<ResourceSet>& res) {
    return FillHead(MakeHead(parent, res, resourcePath, "Hero-CreateCustomHeadCard-Gameobject:tempObj为空",
                             "Hero-CreateCustomHeadCard-HeroHeadImgUI:tran null"),
                    hero);
}

// Uses the same template as CreateHeadCard, but shows the empty state in place of setting data.
Ref<IHeroHeadCard> HeroWidgetFactory::CreateEmptyHeroHeadCard(const Ref<Node>& parent, const Ref<ResourceSet>& res) {
    const Ref<HeroHeadImgUI> card =
        MakeHead(parent, res, HeroHeadCardPath, "Hero-CreateHeadCard-Gameobject:tempObj为空",
                 "Hero-CreateHeadCard-HeroHeadImgUI:tran null");
    if (!card)
        return nullptr;
    card->ShowEmpty();
    return card;
}

// The row is checked first, so that an unknown id is logged with its number. The card itself is
// made by a temporary hero of the template, with false because it is not the player's.
Ref<IHeroHeadCard> HeroWidgetFactory::CreateHeroHeadCard_NotOwn(int heroID, const Ref<Node>& parent,
                                                                const Ref<ResourceSet>& res) {
    if (!HeroTable::Find(heroID)) {
        MyLog::LogError("hero_ITEM is null ,res_id={0}", heroID);
        return nullptr;
    }
    const Ref<hero::IHero> temp = GetPlayerLogic<hero::IHeroLogic>()->GetTempHero(heroID);
    if (!temp)
        return nullptr;
    const Ref<IHeroHeadCard> card = temp->CreateHeadCard(parent, res, false);
    // The figure would be that of the temporary hero and not of one the player has, so it is
    // hidden.
    if (card)
        card->HideBattleValueShow();
    return card;
}

Ref<IHeroNotOwnHeadCard> HeroWidgetFactory::CreateNotOwnHeroHeadCard(const Ref<Node>& parent,
                                                                     const Ref<ResourceSet>& res, int heroID) {
    const Ref<Node> made = res ? res->AddGameInstanceAsSubObject(HeroNotOwnHeadCardPath, parent) : nullptr;
    const Ref<HeroNotOwnHeadCard> card = made ? made->Get<HeroNotOwnHeadCard>() : nullptr;
    if (card)
        card->SetData(heroID);
    return card;
}

// Takes no resource set and goes through ResourceMgr instead. The caller gets the node, not the
// card, and null when the template has no HeroCardSpecail.
Ref<Node> HeroWidgetFactory::CreateSpecialRewardHeroCard(const Reward& reward, const Ref<Node>& parent) {
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject(HeroCardSpecailPath, parent);
    const Ref<HeroCardSpecail> card = made ? made->Get<HeroCardSpecail>() : nullptr;
    if (!card)
        return nullptr;
    card->SetData(reward);
    return card->node();
}

// The references are held by value, so the skill and the parent stay alive while the template
// loads. The component is found through its interface, so this code does not depend on a concrete
// grid class.
Task<Ref<ISkillGrid>> HeroWidgetFactory::CreatGridAsync(Ref<hero::ISkill> item, Ref<Node> pTransform) {
    const Ref<Node> made =
        co_await ResourceMgr::singleton()->AddGameInstanceAsSubObjectAsync(SkillGridPath, pTransform);
    const Ref<ISkillGrid> grid = made ? made->Get<ISkillGrid>() : nullptr;
    if (grid)
        grid->SetData(item);
    co_return grid;
}

// The task is not awaited, so the caller does not learn when the window is open or whether it
// opened at all.
void HeroWidgetFactory::ShowHeroTips(const Ref<IHeroHeadCard>& card) {
    ShowHeroTipsAsync(card);
}

// The card is taken by value because the caller may have let go of it by the time the window has
// opened.
Task<> HeroWidgetFactory::ShowHeroTipsAsync(Ref<IHeroHeadCard> card) {
    const Ref<UIMgr> windows = UIMgr::singleton();
    if (!windows)
        co_return;
    const Ref<View> view = co_await windows->OpenAsync(HeroGridTip::UIName);
    // The data can only be set now, as the view exists once the wait is over. A view of another
    // type is left without data.
    if (const Ref<HeroGridTip> tip = As<HeroGridTip>(view))
        tip->SetData(card);
}

void HeroWidgetFactory::ShowHeroMessage(const Ref<hero::IHero>& hero) {
    ShowHeroMessageAsync(hero);
}

// The hero is held by value across the wait, for the same reason as the card in ShowHeroTipsAsync.
Task<> HeroWidgetFactory::ShowHeroMessageAsync(Ref<hero::IHero> hero) {
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(HeroMessageUIName);
    if (const Ref<HeroMessageUI> message = As<HeroMessageUI>(view))
        message->Init(hero);
}

// Adds only the template path to the shared creator; the 2D form below passes PublicCardModelPath
// instead. The arguments are moved on and must not be used here afterwards.
Task<Ref<ICardModel>> HeroWidgetFactory::CreateCardModelByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                               std::string modelName,
                                                               hero::CardModelLoaded onModelLoadEnd) {
    return UIItemWidgetCreator::CreateCardModelByName(std::move(parent), std::move(resource), std::move(modelName),
                                                      HeroCardModelPath, std::move(onModelLoadEnd));
}

Task<Ref<ICardModel>> HeroWidgetFactory::CreateCardModel2DByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                                 std::string modelName,
                                                                 hero::CardModelLoaded onModelLoadEnd) {
    return UIItemWidgetCreator::CreateCardModel2DByName(std::move(parent), std::move(resource), std::move(modelName),
                                                        PublicCardModelPath, std::move(onModelLoadEnd));
}

// The id travels in the window's data, so nothing has to be set after opening and there is no need
// to wait for the view.
void HeroWidgetFactory::ShowHeroRelationUI(int heroID) {
    const Ref<grow_up::RelationUIWindowData> data = New<grow_up::RelationUIWindowData>();
    data->heroID = heroID;
    UIMgr::singleton()->OpenAsync(grow_up::RelationUIName, data);
}

Task<> HeroWidgetFactory::OpenAttributeUpUIAsync(Ref<hero::AttributeUpData> attributeUpData) {
    const Ref<UIMgr> windows = UIMgr::singleton();
    if (!windows || !attributeUpData)
        co_return;
    // At most one of these pop-ups is opened through here: if one is already up, the call ends and
    // its data is not shown.
    if (!windows->Finds(grow_up::AttributeUpUIName).IsEmpty())
        co_return;
    const Ref<View> view = co_await windows->OpenAsync(grow_up::AttributeUpUIName);
    // The new values go before the old ones; swapping them would turn a gain into a loss on
    // screen.
    if (const Ref<grow_up::IAttributeUpUI> popUp = As<grow_up::IAttributeUpUI>(view))
        popUp->SetData(attributeUpData->newPro, attributeUpData->oldPro, attributeUpData->attributeUpShowType,
                       attributeUpData->attributeUpShowTitleType, attributeUpData->titlePath);
}

// Shows the attribute change that the hero logic has kept waiting, if there is one. The local
// reference keeps the data alive during the wait, and clearing the slot afterwards prevents a
// later call from showing the same change again.
Task<> HeroWidgetFactory::OpenRelationUpUIAsync() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::AttributeUpData> waiting = heroes->relationAttributeUpData();
    if (!waiting)
        co_return;
    co_await OpenAttributeUpUIAsync(waiting);
    heroes->relationAttributeUpData(nullptr);
}

void HeroWidgetFactory::OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state,
                                       hero::HeroGrowUpMenuType menuType, const List<int>& heroList) {
    OpenHeroGrowUpAsync(heroID, state, menuType, heroList);
}

// The list is taken by value: the void form receives it by reference, and the caller may change or
// drop its list while this coroutine waits for the server or the window.
Task<> HeroWidgetFactory::OpenHeroGrowUpAsync(int heroID, grow_up::HeroGrowUpInfoState state,
                                              hero::HeroGrowUpMenuType menuType, List<int> heroList) {
    const Ref<Player> me = Player::Me();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // A hero still marked as new is first reported to the server as looked at; for the others the
    // window opens without this round trip.
    if (heroes->NewHeros().Contains(heroID)) {
        const std::optional<bool> looked = co_await me->SendR(hero::IHeroServer::LookCard, heroID).Reply();
        // This tests whether a reply came, not what it says. Without one the hero stays new and
        // the window does not open, whereas a reply of false is logged and the window opens all
        // the same.
        if (!looked)
            co_return;
        if (*looked) {
            // The hero is removed before the event is raised, so that listeners asking for the new
            // heroes no longer find it.
            heroes->RemoveNewHero(heroID);
            heroes->RemoveNewHeroEvent.Raise(heroID);
        } else
            MyLog::LogError("the card not in newHeros,id:{0}", heroID);
    }
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(grow_up::HeroGrowUpName);
    if (const Ref<grow_up::IHeroGrowUp> growUp = As<grow_up::IHeroGrowUp>(view))
        growUp->Init(heroID, state, menuType, heroList);
}

} // namespace game::hero_widgets
