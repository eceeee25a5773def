/*
 * Fills the loading screen with a random hero's names, voice credit, story, painting and quality,
 * and with a random tip. Refresh does the work both at creation and on a tap, and bLoadRefresh
 * keeps a second run out while one is under way. The first run creates the card and ends in
 * OnCardLoaded; later ones change the model of that same card and end within ShowModel.
 */
#include "social/game_wrapper/ui/loading/UIDownloading.h"

#include "framework/BaseRandom.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/texts/StringTable.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::game_wrapper {
namespace {

constexpr int VoiceCredit = 853;
/// A story text that only stands in for one still to write.
constexpr const char* PlaceholderText = "desc";

} // namespace

void UIDownloading::Describe(Class<UIDownloading>& c) {
    c.Base<LoadingUI>();
    c.Field<&UIDownloading::HeroRealName>();
    c.Field<&UIDownloading::HeroName>();
    c.Field<&UIDownloading::CVText>();
    c.Field<&UIDownloading::HeroDesText>();
    c.Field<&UIDownloading::loadingTips>();
    c.Field<&UIDownloading::cardRoot>();
    c.Field<&UIDownloading::HeroQualityImg>();
    c.Method<&UIDownloading::ClickRefresh>();
}

void UIDownloading::Refresh() {
    // Sets the guard and tests its old value in one step. Only ShowModel and OnCardLoaded lift it,
    // so each early return below leaves it set, and later taps do nothing.
    if (std::exchange(bLoadRefresh, true))
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const List<Ref<Hero_s_Item>>& rows = tables->_Heros->items();
    if (rows.IsEmpty())
        return;
    // Draw until a hero's story line has a text; at most once per row, then the last drawn is shown without one.
    Ref<Hero_s_Item> texts;
    std::string story;
    for (int draws = 0; draws < rows.Count(); ++draws) {
        // Draws are independent, so a row can come up twice: with three rows, three draws may all
        // hit the same one.
        texts = rows[BaseRandom::Next(rows.Count())];
        int soundID = 0;
        story = hero_widgets::HeroSoundMgr::Get()->PlayHeroSound(texts->id, hero::HeroSoundType::Story, soundID);
        if (!story.empty() && story != PlaceholderText)
            break;
        // Without this, a last draw that gave the placeholder would put "desc" on the screen.
        story.clear();
    }
    SetText(HeroRealName, texts->real_name);
    SetText(HeroName, texts->name);
    SetText(CVText, ClientText(VoiceCredit, texts->cv));
    SetText(HeroDesText, story);

    const Ref<model_ITEM> model = tables->_Model->GetItemByID(texts->id);
    // The names and the story are already set here, so a hero without a model row shows them
    // beside the old painting, or none.
    if (!model)
        return;
    ShowModel(*model);
    ShowTip();
    if (const Ref<hero_ITEM> hero = tables->_Hero->GetItemByID(model->id))
        UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, Format("heroquality_{0}", hero->rarity));
}

void UIDownloading::ShowModel(const model_ITEM& model) {
    if (card) {
        card->ChangeModel(model.paintingName, true);
        bLoadRefresh = false;
    } else {
        UIItemWidgetCreator::CreateCardModel2DByName(cardRoot, resources(), model.paintingName, "UI/Public/CardModel",
                                                     Bind<&UIDownloading::OnCardLoaded>(this));
    }
}

void UIDownloading::OnCardLoaded(const Ref<ICardModel>& loaded) {
    // The card can arrive after the screen has closed; it is then not kept.
    if (!loaded || hasClose())
        return;
    card = loaded;
    bLoadRefresh = false;
    card->SetAdjustTransformType(AdjustType::LoadingModel);
}

void UIDownloading::ShowTip() {
    const Ref<StringTable> table = TableMgr::singleton()->_LoadingTips;
    if (table && !table->items().IsEmpty())
        SetText(loadingTips, table->items()[BaseRandom::Next(table->items().Count())]->m_value);
}

} // namespace game::game_wrapper
