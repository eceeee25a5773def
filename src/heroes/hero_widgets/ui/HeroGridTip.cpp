/*
 * Fills a small tip with a hero's name and tip text and places it beside the card it belongs to.
 * The card overload only works out the hero id, the target node and the canvas, then hands them to
 * the other overload, which writes and places.
 */
#include "heroes/hero_widgets/ui/HeroGridTip.h"

#include "engine/canvas/Canvas.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/ui/HeroCardSpecail.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"

namespace game::hero_widgets {

namespace {

Ref<Hero_s_Item> TextRow(int heroID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    return tables && tables->_Heros ? tables->_Heros->GetItemByID(heroID) : nullptr;
}

Ref<Canvas> CanvasOf(const Ref<Node>& node) {
    return node ? Canvas::RootOf(*node) : nullptr;
}

} // namespace

void HeroGridTip::Describe(Class<HeroGridTip>& c) {
    c.Base<CellTipView>();
    c.Field<&HeroGridTip::itemName>();
}

void HeroGridTip::SetData(const Ref<IHeroHeadCard>& card) {
    const Ref<hero::IHero> hero = card ? card->hero() : nullptr;
    if (!hero || !TextRow(hero->resID()))
        return;
    // A head card is placed by its Rect on the root canvas, a reward card by its own node.
    if (const Ref<HeroHeadImgUI> head = As<HeroHeadImgUI>(card))
        SetData(hero->resID(), head->Rect(), CanvasOf(head->node()));
    else if (const Ref<HeroCardSpecail> special = As<HeroCardSpecail>(card))
        SetData(hero->resID(), special->node(), special->node()->GetAbove<Canvas>());
}

void HeroGridTip::SetData(int heroId, const Ref<Node>& target, const Ref<Canvas>& canvas) {
    const Ref<Hero_s_Item> texts = TextRow(heroId);
    if (!texts)
        return;
    SetText(itemName, texts->real_name);
    SetText(msg, texts->tips);
    // Fitted after both texts are in and before placing, so the tip is placed at its final size.
    FitHeight();
    if (target)
        PlaceBeside(target, canvas);
}

} // namespace game::hero_widgets
