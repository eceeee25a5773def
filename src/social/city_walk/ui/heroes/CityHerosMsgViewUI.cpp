/*
 * Fills the profile of one hero and runs the window that lists the player's heroes as head cards.
 * Opening the window reads its data, builds the cards, sorts them by relation value and selects
 * one; a tap later selects another through the same UpdateHeroPanel. That method hands the hero's
 * resID to the profile and to the mood line, so both follow the highlighted card. The profile
 * reads tables and relation data again on every update and remembers nothing but which of its two
 * sides is up.
 */
#include "social/city_walk/ui/heroes/CityHerosMsgViewUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/heroes/MoodDrawLineUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {
namespace {

constexpr int TitleText = 2702;
constexpr int RelationProgressText = 2701;
constexpr int AgeUntoldText = 2782;
// Takes the age as its argument, while AgeUntoldText stands alone.
constexpr int AgeText = 2783;
constexpr int LockedFactText = 6008;
// The entry looked for in the RelationUnlock list of a stage; a stage whose list holds it reveals
// the personal facts.
constexpr int FactsUnlock = 2;

} // namespace

// The profile

void CityWalkHeroMsgUI::Describe(Class<CityWalkHeroMsgUI>& c) {
    // The names registered here are the node references and the one method exposed by name; isBack
    // is left out because it is run-time state that FanZhuan keeps.
    c.Base<UIItemWidget>();
    c.Field<&CityWalkHeroMsgUI::heroHeadRoot>();
    c.Field<&CityWalkHeroMsgUI::sex>();
    c.Field<&CityWalkHeroMsgUI::AgeTxt>();
    c.Field<&CityWalkHeroMsgUI::LuckyDayTxt>();
    c.Field<&CityWalkHeroMsgUI::Constellation>();
    c.Field<&CityWalkHeroMsgUI::likeType>();
    c.Field<&CityWalkHeroMsgUI::likeGoodsTxt>();
    c.Field<&CityWalkHeroMsgUI::likeFoodTxt>();
    c.Field<&CityWalkHeroMsgUI::talk>();
    c.Field<&CityWalkHeroMsgUI::relationLevelTxt>();
    c.Field<&CityWalkHeroMsgUI::relationLevelNumTxt>();
    c.Field<&CityWalkHeroMsgUI::relationSlider>();
    c.Field<&CityWalkHeroMsgUI::relationNumTxt>();
    c.Field<&CityWalkHeroMsgUI::ZhengmianRoot>();
    c.Field<&CityWalkHeroMsgUI::BackRoot>();
    c.Field<&CityWalkHeroMsgUI::xinWuRoot>();
    c.Field<&CityWalkHeroMsgUI::relationLockTxt>();
    c.Field<&CityWalkHeroMsgUI::jianTouLock>();
    c.Field<&CityWalkHeroMsgUI::unLockLevel>();
    c.Field<&CityWalkHeroMsgUI::unLockName>();
    c.Field<&CityWalkHeroMsgUI::unLockItem>();
    c.Field<&CityWalkHeroMsgUI::unLockRoot>();
    c.Method<&CityWalkHeroMsgUI::FanZhuan>();
}

// Turns the profile over. Both nodes are set from the old isBack before it flips, so exactly one
// side is meant to be active: with isBack false, BackRoot goes on, ZhengmianRoot goes off, and
// isBack becomes true.
void CityWalkHeroMsgUI::FanZhuan() {
    SetActive(BackRoot, !isBack);
    SetActive(ZhengmianRoot, isBack);
    isBack = !isBack;
}

// Redraws the whole profile for one hero. The table rows are looked up first and each missing one
// is logged and ends the call, so a hero with incomplete tables never gets as far as clearing the
// head or writing a label.
void CityWalkHeroMsgUI::UpdateHeroMsg(int heroID) {
    // A newly chosen hero starts on the front, whichever side the last one was left on.
    if (isBack)
        FanZhuan();
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (!hero) {
        MyLog::LogError("HeroItem is null,id:{0}", heroID);
        return;
    }
    // Only the existence of the model row matters here; nothing is read from it.
    if (!tables->_Model->GetItemByID(hero->model)) {
        MyLog::LogError("modelItem is null,modelID:{0}", hero->model);
        return;
    }
    const Ref<Hero_s_Item> heroTexts = tables->_Heros->GetItemByID(heroID);
    if (!heroTexts) {
        MyLog::LogError("Heros_Item is null,id:{0}", heroID);
        return;
    }
    const Ref<hero_keepsake_ITEM> keepsake = hero_keepsake_Table::Find(hero->hero_keepsake_id);
    if (!keepsake) {
        MyLog::LogError("hero_keepsake_Item is null, id:{0}", hero->hero_keepsake_id);
        return;
    }
    const Ref<hero_keepsake_s_ITEM> keepsakeTexts = hero_keepsake_s_Table::Find(hero->hero_keepsake_id);
    if (!keepsakeTexts) {
        MyLog::LogError("hero_keepsake_sItem is null, id:{0}", hero->hero_keepsake_id);
        return;
    }
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The head card of the previous hero has to go first, or the new one would be added beside it.
    // A hero who is not owned leaves the root empty.
    ClearChildren(heroHeadRoot);
    if (heroHeadRoot)
        if (const Ref<hero::IHero> owned = heroes->FindHeroByResID(heroID))
            owned->CreateHeadCard_3(heroHeadRoot, resources());
    // The picture name is built from the gender number, so a gender of 1 loads "xingbie1".
    UIResourceMgr::singleton()->LoadImg_Path(sex, "xingbie" + std::to_string(hero->gender),
                                             UIResourceMgr::HEROPUBLIC_PATH);
    SetText(talk, keepsakeTexts->speech);
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(heroID);
    if (!relation) {
        MyLog::LogError("heroRelavData is null,id:{0}", heroID);
        return;
    }
    // At the top level there is no next one; the row says nothing rather than "Next:" alone or another hero's.
    const bool hasNext = !relation->nextLevelRelationLevelStr.empty();
    SetActive(unLockRoot, hasNext);
    if (hasNext) {
        SetText(unLockLevel, relation->nextLevelRelationLevelStr);
        SetText(unLockName, heroTexts->real_name);
        // The texts for the unlocked item have consecutive ids, one for each stage: stage 0 uses
        // the base id itself and stage 2 the base id plus 2. Inserting a stage means keeping that
        // run unbroken.
        SetText(unLockItem, ClientText(Values::Get().UnLockItemStringID_Level_1 + relation->stage));
    }
    // Bar and label share the same pair, the value within the current level and that level's
    // limit, so 30 of 100 reads the same in both.
    SetBar(relationSlider, relation->relationValueForLevel, relation->levelLimitValue);
    SetText(relationNumTxt,
            ClientText(RelationProgressText, relation->relationValueForLevel, relation->levelLimitValue));
    SetText(relationLevelTxt, relation->relationLevelStr);
    SetText(relationLevelNumTxt, relation->relationLevel);
    if (xinWuRoot) {
        ClearChildren(xinWuRoot);
        const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
        // The number of keepsakes collected from this hero is asked of the city walk logic by
        // raising GetCollectCount with the hero's id.
        const int collected = GetPlayerLogic<ICityWalkLogic>()->GetCollectCount.Raise(heroID);
        for (int i = 0; i < keepsake->keepsakes.Count(); ++i) {
            // Keepsakes count as collected in table order: with 2 collected, the grids at 0 and 1
            // show the mark and the one at 2 does not. The item is requested with a count of 0, so
            // the mark comes from the collected number and not from the item. If no item or grid
            // comes back, the lock below is still updated.
            if (const Ref<backpack::IItem> item =
                    bag->GeBackPackItem(keepsake->keepsakes[i].keepsakeID, 0, backpack::ItemType::Item_Normal))
                if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, xinWuRoot))
                    grid->SetCollectRootShowState(i < collected);
            // Keepsake i opens once the stage is above i: at stage 2, keepsakes 0 and 1 are
            // reached and 2 stays locked. The two node lists are filled apart from the table, so
            // each index is checked against its own list's length.
            const bool reached = i < relation->stage;
            if (i < relationLockTxt.Count())
                SetActive(relationLockTxt[i], !reached);
            if (i < jianTouLock.Count())
                SetActive(jianTouLock[i], reached);
        }
    }
    // Comes last because it needs the relation and both keepsake rows, which are known to be
    // non-null by now.
    ShowMsgRelyOnRelationLevel(*relation, *keepsake, *keepsakeTexts);
}

// Decides whether the six personal facts are shown or all replaced with the locked text. Only the
// list of the current stage is consulted, so a fact opened at stage 1 stays visible at stage 2
// only if the list of stage 2 has the entry too.
void CityWalkHeroMsgUI::ShowMsgRelyOnRelationLevel(const hero::HeroRelationData& reData,
                                                   const hero_keepsake_ITEM& keepsake,
                                                   const hero_keepsake_s_ITEM& texts) {
    // Null when the table has no list for this stage, which is treated like a list without the
    // entry.
    const List<int>* unlocked = keepsake.RelationUnlock().Find(reData.stage);
    if (!unlocked || !unlocked->Contains(FactsUnlock)) {
        const std::string locked = ClientText(LockedFactText);
        for (const Ref<Label>& fact : {AgeTxt, LuckyDayTxt, Constellation, likeType, likeGoodsTxt, likeFoodTxt})
            SetText(fact, locked);
        return;
    }
    // An age of -1 in the table means that the hero does not tell it; any other value is put into
    // the text.
    SetText(AgeTxt, keepsake.age == -1 ? ClientText(AgeUntoldText) : ClientText(AgeText, keepsake.age));
    SetText(LuckyDayTxt, texts.luckyday);
    SetText(Constellation, texts.constellation);
    SetText(likeType, texts.likeGiftTypeName);
    SetText(likeGoodsTxt, texts.hobby1 + " " + texts.hobby2 + " " + texts.hobby3);
    SetText(likeFoodTxt, texts.food1 + " " + texts.food2 + " " + texts.food3);
}

// The list

void CityHerosMsgViewUI::Describe(Class<CityHerosMsgViewUI>& c) {
    // The window's node references and the methods exposed by name. The card list, the selection
    // and the opening data are run-time state and are not registered.
    c.Base<View>();
    c.Field<&CityHerosMsgViewUI::heroHeadRoot>();
    c.Field<&CityHerosMsgViewUI::topMoneyRoot>();
    c.Field<&CityHerosMsgViewUI::LikeTypeFilterRoot>();
    c.Field<&CityHerosMsgViewUI::AreaFilterRoot>();
    c.Field<&CityHerosMsgViewUI::FilterTypeBtnsRoot>();
    c.Field<&CityHerosMsgViewUI::heroMsgUI>();
    c.Field<&CityHerosMsgViewUI::drawLine>();
    c.Method<&CityHerosMsgViewUI::ReturnMain>();
    c.Method<&CityHerosMsgViewUI::ShowHeroRelationReward>();
    c.Method<&CityHerosMsgViewUI::ShowFilters>();
    c.Method<&CityHerosMsgViewUI::HideFilters>();
    c.Method<&CityHerosMsgViewUI::ShowLikeTypeFilter>();
    c.Method<&CityHerosMsgViewUI::ShowAreaFilterRoot>();
    c.Method<&CityHerosMsgViewUI::ControlFilterView>();
    c.Method<&CityHerosMsgViewUI::FilterAll>();
}

void CityHerosMsgViewUI::CreateImp() {
    // Must be read before ShowAllHeroMsg, which takes the card to open on from it.
    data = Data<CityHerosMsgViewUIData>();
    money::AddTitleBar(*this, ClientText(TitleText), Bind<&CityHerosMsgViewUI::ReturnMain>(this));
    ShowAllHeroMsg();
}

void CityHerosMsgViewUI::ReturnMain() {
    UIMgr::singleton()->Close(CityHerosMsgViewName);
}

// Builds the cards, sorts them and picks the first selection. Without a root for the cards it does
// nothing, so the profile is not filled either.
void CityHerosMsgViewUI::ShowAllHeroMsg() {
    if (!heroHeadRoot)
        return;
    ClearChildren(heroHeadRoot);
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    for (const Ref<hero::IHero>& mine : heroes->GetMyHeros()) {
        // One card per resID: if GetMyHeros gives two heroes with the same resID, the second finds
        // the first one's card and is skipped.
        bool listed = false;
        for (const Ref<hero_widgets::IHeroHeadCard>& card : allCardList)
            listed = listed || (card->hero() && card->hero()->resID() == mine->resID());
        if (listed)
            continue;
        const Ref<hero::IHero> owned = heroes->FindHeroByResID(mine->resID());
        if (!owned)
            continue;
        if (const Ref<hero_widgets::IHeroHeadCard> card = owned->CreateHeadCard_3(heroHeadRoot, resources())) {
            allCardList.Add(card);
            card->ShowRelation();
            // The card passes itself to the handler, so one handler body serves them all.
            card->onClick.Add(this,
                              [this](const Ref<hero_widgets::IHeroHeadCard>& tapped) { UpdateHeroPanel(tapped); });
        }
    }
    // Has to run before the default selection below, which takes card 0 as the one with the
    // highest relation value.
    OrderCard();
    // With no card there is nothing to select and the panel stays empty.
    if (allCardList.IsEmpty())
        return;
    // A cardID of -1, or no data at all, means that the opener asked for no particular hero.
    int wanted = data ? data->cardID : -1;
    if (wanted == -1)
        wanted = allCardList[0]->hero() ? allCardList[0]->hero()->resID() : -1;
    for (const Ref<hero_widgets::IHeroHeadCard>& card : allCardList)
        if (card->hero() && card->hero()->resID() == wanted) {
            // Set at once, so that HighLightCard and ShowHeroRelationReward already have a hero
            // before the panel is filled in the next frame.
            highLightCard = card;
            if (node()->activeInTree())
                StartRoutine(UpdateInitCardMsg(card));
            return;
        }
    // Reached when the requested hero has no card, for instance because the player does not own
    // it. Nothing is selected then.
    MyLog::LogError("allCardList not have card:{0}", wanted);
}

// Sorts by relation value, highest first, then makes the nodes follow. Moving each card to the end
// in list order leaves the siblings in that same order: values 5, 9, 7 become 9, 7, 5 in the list
// and under the root.
void CityHerosMsgViewUI::OrderCard() {
    allCardList.Sort([](const Ref<hero_widgets::IHeroHeadCard>& a, const Ref<hero_widgets::IHeroHeadCard>& b) {
        return a->relationValue() > b->relationValue();
    });
    for (const Ref<hero_widgets::IHeroHeadCard>& card : allCardList)
        if (const Ref<Node> cardNode = card->GetTransform())
            cardNode->SetAsLastSibling();
}

// Delays the first fill of the panel by one frame. The card is taken by value because the routine
// outlives the call that started it; a reference could dangle after the wait.
Routine CityHerosMsgViewUI::UpdateInitCardMsg(Ref<hero_widgets::IHeroHeadCard> card) {
    co_await NextFrame();
    UpdateHeroPanel(card);
}

// The one place where the selection changes. The old highlight goes off before the new one goes
// on, so tapping the selected card again leaves it lit; in the other order it would end up dark. A
// null card clears the selection and leaves the panel as it was.
void CityHerosMsgViewUI::UpdateHeroPanel(const Ref<hero_widgets::IHeroHeadCard>& card) {
    if (highLightCard)
        highLightCard->HighLightOff();
    highLightCard = card;
    if (!card)
        return;
    card->HighLight();
    const int heroID = card->hero() ? card->hero()->resID() : 0;
    if (heroMsgUI)
        heroMsgUI->UpdateHeroMsg(heroID);
    if (drawLine)
        drawLine->Init(heroID);
}

// Opens the relation window for the highlighted hero; without a selection the tap has no effect.
void CityHerosMsgViewUI::ShowHeroRelationReward() {
    if (!highLightCard || !highLightCard->hero())
        return;
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->ShowHeroRelationUI(highLightCard->hero()->resID());
}

void CityHerosMsgViewUI::ShowFilters() {
    SetActive(FilterTypeBtnsRoot, true);
    if (nowFilter == FilterType::LikeType)
        SetActive(LikeTypeFilterRoot, true);
    else if (nowFilter == FilterType::Area)
        SetActive(AreaFilterRoot, true);
}

// Closes both filter lists but leaves FilterTypeBtnsRoot alone, so the buttons that choose between
// them stay up.
void CityHerosMsgViewUI::HideFilters() {
    SetActive(LikeTypeFilterRoot, false);
    SetActive(AreaFilterRoot, false);
}

// This and ShowAreaFilterRoot each close the other's list, so the two are not open together.
void CityHerosMsgViewUI::ShowLikeTypeFilter() {
    SetActive(LikeTypeFilterRoot, true);
    SetActive(AreaFilterRoot, false);
}

void CityHerosMsgViewUI::ShowAreaFilterRoot() {
    SetActive(AreaFilterRoot, true);
    SetActive(LikeTypeFilterRoot, false);
}

// Leaves filtering: both lists are closed and every card is shown again.
void CityHerosMsgViewUI::ControlFilterView() {
    HideFilters();
    FilterAll();
}

void CityHerosMsgViewUI::FilterAll() {
    // No filter narrows the list.
    for (const Ref<hero_widgets::IHeroHeadCard>& card : allCardList)
        card->Show();
}

} // namespace game::city_walk
