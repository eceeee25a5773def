#include "economy/summon/ui/GetCardRuleUI.h"

#include "economy/summon/Banner.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/tweens/UITween.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/widgets/text/ImgBindStringID.h"

namespace game::summon {

namespace {

std::string Percent(double value) {
    return Format("{0:N2}", value) + "%";
}

} // namespace

void GetCardRuleUI::Describe(Class<GetCardRuleUI>& c) {
    c.Base<View>();
    c.Field<&GetCardRuleUI::quality5Rate>();
    c.Field<&GetCardRuleUI::quality4Rate>();
    c.Field<&GetCardRuleUI::quality3Rate>();
    c.Field<&GetCardRuleUI::itemParent>();
    c.Field<&GetCardRuleUI::activityTemplateRoot>();
}

void GetCardRuleUI::SetData(const Ref<Banner>& data) {
    const Ref<getCard_ITEM> row = data ? data->tmp() : nullptr;
    if (!row)
        return;
    if (activityTemplateRoot && !row->activityChanceUrl.empty())
        AddGameInstanceAsync(row->activityChanceUrl, activityTemplateRoot, {});
    const double add = row->PityWeight(data->record()->orangeNoGetNum, GetCardValues::Get().lowNum);
    const double total = add + row->orangeChance + row->purpleChance + row->blueChance;
    const auto rate = [total](double weight) { return total == 0 ? 0 : weight / total * 100; };
    SetText(quality5Rate, Percent(rate(add + row->orangeChance)));
    SetText(quality4Rate, Percent(rate(row->purpleChance)));
    SetText(quality3Rate, Percent(rate(row->blueChance)));
    if (!itemParent)
        return;
    Dict<int, int> upHeroIDs;
    const Ref<TableMgr> tables = TableMgr::singleton();
    for (const int id : data->GetAllSortHeroIDs(upHeroIDs)) {
        const Ref<GetCardRuleItem> item = AddWidget<GetCardRuleItem>("UI/GetCard/GetCardRuleItem", itemParent);
        item->SetData(tables->_Heros->GetItemByID(id));
        item->isUp = upHeroIDs.ContainsKey(id);
    }
    UITween::ListNodeEffect(itemParent, 0.4f, 0.1f, 0, 0.4f);
}

void GetCardRuleItem::Describe(Class<GetCardRuleItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&GetCardRuleItem::itemRect>();
}

void GetCardRuleItem::OnStart() {
    const Ref<hero::IHeroWidgets> widgets = hero::IHeroWidgets::singleton();
    if (!widgets || !item)
        return;
    heroHeadCard = widgets->CreateHeroHeadCard_NotOwn(item->id, node(), resources());
    if (!heroHeadCard)
        return;
    const Ref<Node> rect = itemRect ? itemRect : node();
    headwh = rect->size();
    heroHeadCard->SetWH(headwh);
    heroHeadCard->onClick.Add(this, [](const Ref<hero_widgets::IHeroHeadCard>& card) {
        if (const Ref<hero::IHeroWidgets> heroes = hero::IHeroWidgets::singleton())
            heroes->ShowHeroTips(card);
    });
    const Ref<hero::IHero> hero = heroHeadCard->hero();
    const int quality = hero ? hero->quality() : 0;
    if (quality >= 4) {
        ShowHeroSSR(heroHeadCard, quality);
        if (isUp)
            if (const auto children = As<IUIChildControl>(heroHeadCard))
                children->ShowChild("UI/GetCard/HeroUp", "up");
    }
}

void GetCardRuleItem::OnUpdate() {
    const Ref<Node> rect = itemRect ? itemRect : node();
    if (heroHeadCard && rect->size() != headwh) {
        headwh = rect->size();
        heroHeadCard->SetWH(headwh);
    }
}

} // namespace game::summon
