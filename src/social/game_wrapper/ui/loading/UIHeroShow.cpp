/*
 * Shows a random hero of the configured loading list inside another screen. OnStart shows the
 * first one directly and taps go through ClickRefresh; both end in Refresh, where bLoadRefresh
 * bars a new run until the painting is in place. The card is created once and reused, so only the
 * first run waits for OnCardLoaded.
 */
#include "social/game_wrapper/ui/loading/UIHeroShow.h"

#include "engine/canvas/controls/ScrollView.h"
#include "framework/BaseRandom.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/values/Value_Table.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::game_wrapper {
namespace {

constexpr int VoiceCredit = 853;

} // namespace

void UIHeroShow::Describe(Class<UIHeroShow>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UIHeroShow::HeroRealName>();
    c.Field<&UIHeroShow::HeroName>();
    c.Field<&UIHeroShow::CVText>();
    c.Field<&UIHeroShow::HeroDesText>();
    c.Field<&UIHeroShow::cardRoot>();
    c.Field<&UIHeroShow::HeroQualityImg>();
    c.Field<&UIHeroShow::textArea>();
    c.Property<&UIHeroShow::canRefresh, &UIHeroShow::SetCanRefresh>();
    c.Method<&UIHeroShow::ClickRefresh>();
}

void UIHeroShow::OnStart() {
    UIItemWidget::OnStart();
    Refresh();
}

void UIHeroShow::ClickRefresh() {
    // Only taps ask for the permission; the hero shown at the start appears even while it is off,
    // as it is by default.
    if (_canRefresh)
        Refresh();
}

void UIHeroShow::Refresh() {
    if (std::exchange(bLoadRefresh, true))
        return;
    const List<int> ids = CommonUtils::SplitArrayInt(TableMgr::globalValues().loadingHeros);
    // With fewer than two heroes there is no other one to change to, so nothing is shown at all,
    // not even a single listed hero.
    if (ids.Count() < 2)
        return;
    int index = BaseRandom::Next(ids.Count());
    if (index == curIndex)
        index = (index + 1) % ids.Count();
    curIndex = index;

    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(ids[index]);
    if (!texts)
        return;
    SetText(HeroRealName, texts->real_name);
    SetText(HeroName, texts->name);
    SetText(CVText, ClientText(VoiceCredit, texts->cv));
    SetText(HeroDesText, texts->desc);

    const Ref<model_ITEM> model = tables->_Model->GetItemByID(ids[index]);
    const Ref<hero_ITEM> hero = model ? tables->_Hero->GetItemByID(model->id) : nullptr;
    // Stops before the painting, so a hero without a quality row keeps the guard set.
    if (!hero)
        return;
    UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, Format("heroquality_{0}", hero->rarity));
    ShowModel(*model);
    if (textArea)
        textArea->SetNormalizedPosition({1, 1});
}

void UIHeroShow::ShowModel(const model_ITEM& model) {
    if (card) {
        card->ChangeModel(model.paintingName, true);
        bLoadRefresh = false;
    } else {
        UIItemWidgetCreator::CreateCardModel2DByName(cardRoot, resources(), model.paintingName, "UI/Public/CardModel",
                                                     Bind<&UIHeroShow::OnCardLoaded>(this));
    }
}

void UIHeroShow::OnCardLoaded(const Ref<ICardModel>& loaded) {
    if (!loaded || hasDestroy())
        return;
    card = loaded;
    bLoadRefresh = false;
    card->SetAdjustTransformType(AdjustType::LoadingModel);
}

} // namespace game::game_wrapper
