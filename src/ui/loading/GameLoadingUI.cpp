/*
 * Fills the loading screen with a randomly drawn hero and tip. Refresh sets the texts from the
 * tables, then ShowModel creates the card or changes the one it has, and the quality picture and
 * radar follow. bLoadRefresh is raised at the start and lowered once the card has its model, so
 * taps in between are ignored.
 */
#include "ui/loading/GameLoadingUI.h"

#include "base/ClassInfo.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "tables/CellLists.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/texts/StringTable.h"
#include "tables/values/Value_Table.h"
#include "ui/core/Instances.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/tweens/animations/UISpriteAnimation.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game {
namespace {

constexpr int VoiceCredit = 853;
constexpr std::string_view RadarClass = "HeroRadar";
constexpr std::string_view RadarTemplate = "UI/Common/HeroRadar";

int DrawHeroId() {
    // An empty list gives the id 0, which Refresh looks up like any other.
    const List<int> ids = CommonUtils::SplitArrayInt(TableMgr::globalValues().loadingHeros);
    return ids.IsEmpty() ? 0 : ids[BaseRandom::Next(ids.Count())];
}

} // namespace

void SimpleLoading::Describe(Class<SimpleLoading>& c) {
    c.Base<LoadingUI>();
    c.Field<&SimpleLoading::spriteAni>();
}

void GameLoadingUI::Describe(Class<GameLoadingUI>& c) {
    c.Base<LoadingUI>();
    c.Field<&GameLoadingUI::HeroRealName>();
    c.Field<&GameLoadingUI::HeroName>();
    c.Field<&GameLoadingUI::CVText>();
    c.Field<&GameLoadingUI::loadingTips>();
    c.Field<&GameLoadingUI::cardRoot>();
    c.Field<&GameLoadingUI::HeroQualityImg>();
    c.Field<&GameLoadingUI::radarRoot>();
    c.Method<&GameLoadingUI::ClickRefresh>();
}

void GameLoadingUI::Refresh() {
    // Reads and raises the flag in one step: a draw that is still loading turns this one away.
    if (std::exchange(bLoadRefresh, true))
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    const int heroId = DrawHeroId();
    const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(heroId);
    if (!texts)
        return MyLog::LogError("{0}:Refresh:_Heros item {1} is null", *this, heroId);
    SetText(HeroRealName, texts->real_name);
    SetText(HeroName, texts->name);
    SetText(CVText, ClientText(VoiceCredit, texts->cv));
    ShowTip();

    const Ref<model_ITEM> model = tables->_Model->GetItemByID(heroId);
    if (!model)
        return MyLog::LogError("{0}:Refresh:Table _Model item {1} is null", *this, heroId);
    ShowModel(*model);
    // Without this row the names, the tip and the model still change, while the quality picture
    // and the radar keep what they showed.
    if (const Ref<hero_ITEM> hero = tables->_Hero->GetItemByID(model->id)) {
        UIResourceMgr::singleton()->LoadLanguageImg(HeroQualityImg, Format("heroquality_{0}", hero->rarity));
        if (const Ref<IRadarOfHero> shown = Radar())
            shown->SetRadarValueMax(*hero);
    }
}

Ref<IRadarOfHero> GameLoadingUI::Radar() {
    // The radar's class comes with the hero screens, so the screen makes it only once they are in the game.
    if (!radar && FindClass(RadarClass))
        if (const Ref<Node> made = CreateInstance(RadarTemplate, radarRoot))
            radar = made->GetBelow<IRadarOfHero>();
    return radar;
}

void GameLoadingUI::ShowModel(const model_ITEM& model) {
    // An existing card is changed in place and the next draw is allowed at once. The first card
    // arrives through OnCardLoaded, and the flag stays raised until then.
    if (card) {
        card->ChangeModel(model.paintingName, true);
        bLoadRefresh = false;
    } else {
        UIItemWidgetCreator::CreateCardModel2DByName(cardRoot, resources(), model.paintingName, "UI/Public/CardModel",
                                                     Bind<&GameLoadingUI::OnCardLoaded>(this));
    }
}

void GameLoadingUI::OnCardLoaded(const Ref<ICardModel>& loaded) {
    // The card may arrive after the screen has closed. In that case, or when there is no card, the
    // flag stays raised and further taps do nothing.
    if (!loaded || hasClose())
        return;
    card = loaded;
    bLoadRefresh = false;
    card->SetAdjustTransformType(AdjustType::LoadingModel);
}

void GameLoadingUI::ShowTip() {
    const Ref<StringTable> table = TableMgr::singleton()->_LoadingTips;
    // The draw needs at least one row; with no table or an empty one the label keeps its text.
    if (table && !table->items().IsEmpty())
        SetText(loadingTips, table->items()[BaseRandom::Next(table->items().Count())]->m_value);
}

} // namespace game
