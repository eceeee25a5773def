/*
 * Draws a small hero card: head picture, quality frame and two optional marks. Either SetData form
 * stores the hero and its template row, then calls Show, which loads the pictures from that pair.
 */
#include "heroes/hero_widgets/ui/SimpleHeroHeadCard.h"

#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero_widgets {

void SimpleHeroHeadCard::Describe(Class<SimpleHeroHeadCard>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ISimpleHeroHeadCard>();
    c.Field<&SimpleHeroHeadCard::headIcon>();
    c.Field<&SimpleHeroHeadCard::heroQualityIcon>();
    c.Field<&SimpleHeroHeadCard::spIcon>();
    c.Field<&SimpleHeroHeadCard::closeIcon>();
}

// The template is looked up by id and not through the hero, so the card can also show a hero the
// player lacks.
void SimpleHeroHeadCard::SetData(int heroID) {
    hero = As<hero::IHero>(GetPlayerLogic<hero::IHeroLogic>()->GetHeroPublic(heroID));
    heroItem = HeroTable::Find(heroID);
    Show();
}

void SimpleHeroHeadCard::SetData(const Ref<hero::IHero>& value) {
    hero = value;
    heroItem = value ? HeroTable::Find(value->resID()) : nullptr;
    Show();
}

// The hero's own quality wins over the template's rarity; with neither the result is 0.
int SimpleHeroHeadCard::heroQuality() const {
    if (hero)
        return hero->quality();
    return heroItem ? heroItem->rarity : 0;
}

void SimpleHeroHeadCard::Show() {
    // Without a template the pictures stay as they were, so a null hero does not clear the card.
    if (!heroItem)
        return;
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    if (const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(heroItem->model))
        pictures->LoadHeroHeadImg(headIcon, model->headimg);
    // The frame is optional; quality 4 loads "item_quality_bg_4".
    if (heroQualityIcon)
        pictures->LoadHeroPublicIconImg(heroQualityIcon, Format("item_quality_bg_{0}", heroQuality()));
}

void SimpleHeroHeadCard::ShowSpIcon(bool show) {
    SetActive(spIcon, show);
}

void SimpleHeroHeadCard::ShowCloseIcon(bool show) {
    SetActive(closeIcon, show);
}

} // namespace game::hero_widgets
