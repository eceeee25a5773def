/*
 * Draws the panel for one touched hero and starts the visit from it. Show stores the hero, InitMsg
 * fills the panel and builds the keepsake grids, and SetCollectState then marks the collected ones
 * among them. EnterCenter sets two things going at once, the greeting talk and the opening of
 * CityWalkActionMainUI; they meet through greetingOver and actionMainObj, and whichever finishes
 * second plays the opening. When the visit closes, the city window is shown again.
 */
#include "social/city_walk/ui/city/EnterCityEventCenterConfirmUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/api/IItemGrid.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/city_walk/MoodManager.h"
#include "social/city_walk/Tables.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/api/Windows.h"
#include "social/city_walk/ui/NightPictures.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/city/CityWalkMainUI.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/talk/api/ITalkLogic.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::city_walk {
namespace {

// Takes two numbers: the favour gained within the present level and the limit of that level.
constexpr int RelationProgressText = 2701;

} // namespace

void EnterCityEventCenterConfirmUI::Describe(Class<EnterCityEventCenterConfirmUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&EnterCityEventCenterConfirmUI::mainUI>();
    c.Field<&EnterCityEventCenterConfirmUI::heroHeadRoot>();
    c.Field<&EnterCityEventCenterConfirmUI::name>();
    c.Field<&EnterCityEventCenterConfirmUI::godName>();
    c.Field<&EnterCityEventCenterConfirmUI::relationNumSlider>();
    c.Field<&EnterCityEventCenterConfirmUI::relationNumTxt>();
    c.Field<&EnterCityEventCenterConfirmUI::RelationName>();
    c.Field<&EnterCityEventCenterConfirmUI::relationLevelTxt>();
    c.Field<&EnterCityEventCenterConfirmUI::NextRelationLevelImg>();
    c.Field<&EnterCityEventCenterConfirmUI::xinWuRoot>();
    c.Field<&EnterCityEventCenterConfirmUI::mood>();
    c.Method<&EnterCityEventCenterConfirmUI::EnterCenter>();
    c.Method<&EnterCityEventCenterConfirmUI::ShowHeroRelationReward>();
    c.Method<&EnterCityEventCenterConfirmUI::Hide>();
}

void EnterCityEventCenterConfirmUI::OnCreate() {
    UIItemWidget::OnCreate();
    if (!mainUI)
        mainUI = node()->GetAbove<CityWalkMainUI>();
    // A refresh may have taken the shown hero out of the city, so the panel is put away.
    GetPlayerLogic<ICityWalkLogic>()->onHerosRefresh.Add<&EnterCityEventCenterConfirmUI::Hide>(this);
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->OnHeroRelationValueChanged.Add<&EnterCityEventCenterConfirmUI::OnRelationChanged>(this);
}

// The order matters: the id has to be stored before SetCollectState asks for its count, and
// InitMsg has to build the grids before they can be marked. The -1 stands in for a new value,
// which InitMsg does not read.
void EnterCityEventCenterConfirmUI::Show(int id) {
    node()->SetActive(true);
    heroID = id;
    InitMsg(heroID, -1);
    SetCollectState();
}

void EnterCityEventCenterConfirmUI::OnRelationChanged(int id, int value) {
    if (id == heroID)
        InitMsg(id, value);
}

void EnterCityEventCenterConfirmUI::InitMsg(int id, int) {
    if (!GetPlayerLogic<ICityWalkLogic>()->FindHeroData(id))
        return;
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The old head card goes first, since InitMsg runs again at each favour change of this hero
    // and would otherwise add a second card.
    ClearChildren(heroHeadRoot);
    if (heroHeadRoot)
        if (const Ref<hero::IHero> owned = heroes->FindHeroByResID(id))
            if (const Ref<hero_widgets::IHeroHeadCard> card = owned->CreateHeadCard_3(heroHeadRoot, resources()))
                card->onClick.Add(this, [](const Ref<hero_widgets::IHeroHeadCard>& tapped) {
                    const Ref<CityHerosMsgViewUIData> data = New<CityHerosMsgViewUIData>();
                    data->cardID = tapped->hero() ? tapped->hero()->resID() : -1;
                    UIMgr::singleton()->OpenAsync(CityHerosMsgViewName, data);
                });
    const Ref<MoodManager> moods = MoodManager::singleton();
    const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
    // The mood value is turned into a level by the table, and the level names the picture: level 2
    // loads citywalk_mood_2.
    if (moods && bands)
        UIResourceMgr::singleton()->LoadCityWalkImg(
            mood, Format("citywalk_mood_{0}", bands->GetMoodLevel(moods->GetCurMood(id))));
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(id)) {
        SetText(godName, texts->name);
        SetText(name, texts->real_name);
    }
    const Ref<hero_ITEM> hero = HeroTable::Find(id);
    const Ref<hero_keepsake_ITEM> keepsake = hero ? hero_keepsake_Table::Find(hero->hero_keepsake_id) : nullptr;
    if (!keepsake)
        return;
    const Ref<hero::HeroRelationData> relation = heroes->GetRelationData(id);
    if (!relation) {
        MyLog::LogError("heroRelavData is null,id:{0}", id);
        return;
    }
    SetBar(relationNumSlider, relation->relationValueForLevel, relation->levelLimitValue);
    // "max" needs both the top level and a full bar. A hero at the top level whose bar is not yet
    // full still gets the two numbers.
    SetText(relationNumTxt,
            relation->isMaxLv && relation->isFill
                ? std::string("max")
                : ClientText(RelationProgressText, relation->relationValueForLevel, relation->levelLimitValue));
    SetText(RelationName, relation->relationLevelStr);
    SetText(relationLevelTxt, relation->relationLevel);
    // The picture is that of the stage to come: stage 2 with a next level loads citywalkhaogan_3.
    // With no next level the stage's own picture stays, citywalkhaogan_2.
    const int stage = relation->nextLevelRelationLevelStr.empty() ? relation->stage : relation->stage + 1;
    UIResourceMgr::singleton()->LoadLanguageImg(NextRelationLevelImg, "citywalkhaogan_" + std::to_string(stage));

    // The list is emptied along with the nodes, so that SetCollectState does not reach grids of an
    // earlier drawing.
    grids.Clear();
    ClearChildren(xinWuRoot);
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!xinWuRoot)
        return;
    for (const KeepsakeGroup& entry : keepsake->keepsakes)
        if (const Ref<backpack::IItem> item = bag->GeBackPackItem(entry.keepsakeID, 0, backpack::ItemType::Item_Normal))
            if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, xinWuRoot))
                grids.Add(grid);
}

// The count marks grids from the front, in the order of the keepsake table: with 2 collected out
// of 5, grids 0 and 1 are marked and 2 to 4 are not. Grids beyond the count are switched off
// expressly, so an old mark goes too.
void EnterCityEventCenterConfirmUI::SetCollectState() {
    const int collected = GetPlayerLogic<ICityWalkLogic>()->GetCollectCount.Raise(heroID);
    for (int i = 0; i < grids.Count(); ++i)
        if (grids[i])
            grids[i]->SetCollectRootShowState(i < collected);
}

void EnterCityEventCenterConfirmUI::EnterCenter() {
    const Ref<CityEventHeroData> record = GetPlayerLogic<ICityWalkLogic>()->FindHeroData(heroID);
    if (!record)
        return;
    const Ref<common_social_ITEM> social = common_social_Table::Find(heroID);
    if (!social) {
        MyLog::LogError("common_social_ITEM is null,id:{0}", heroID);
        return;
    }
    const Ref<scene_meet_s_ITEM> scene = scene_meet_s_Table::Find(record->placeId);
    // Both are reset before the window is asked for, or what an earlier visit left behind would
    // make this one play its opening too early or on the old window.
    greetingOver = false;
    actionMainObj = nullptr;
    EnterCenterAsync();
    // The opening plays once both the greeting has ended and the event player is open.
    const Ref<talk::ITalkUILogic> talk =
        GetPlayerLogic<talk::ITalkLogic>()->ShowTalk_NotFullScreen(social->say_hello_id, [this] {
            greetingOver = true;
            if (actionMainObj)
                actionMainObj->ShowInitAni();
        });
    // With no talk there is no end callback to raise the flag, and the window would wait for it.
    if (!talk)
        greetingOver = true;
    // A missing scene row costs just the background picture, as the greeting and the window are
    // already under way.
    if (!scene) {
        MyLog::LogError("senceMeetItem is null,id:{0}", record->placeId);
        return;
    }
    const bool night = ShowsNightPictures();
    if (talk)
        talk->SetBgUrl(std::string("Texture/Bg/") + (night ? scene->night_pic_path : scene->day_pic_path));
}

Task<> EnterCityEventCenterConfirmUI::EnterCenterAsync() {
    const Ref<CitywalkActionData> data = New<CitywalkActionData>();
    data->heroID = heroID;
    // The item is passed on when the city was opened for one and this hero is related to it.
    // Otherwise it is -1, at which the window hides its item signs.
    data->itemID =
        mainUI && mainUI->uiData() && mainUI->RelatedHeros().Contains(heroID) ? mainUI->uiData()->ItemID : -1;
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(CityWalkActionMainUIName, data);
    actionMainObj = As<CityWalkActionMainUI>(view);
    if (!actionMainObj)
        co_return;
    if (greetingOver)
        actionMainObj->ShowInitAni();
    // The handler holds the city window weakly, so a visit does not keep it alive and a city
    // closed meanwhile is simply skipped. CityWalkActionMainUI::Return raises OnClose before the
    // farewell talk, so the city can come back while that talk still runs.
    const Weak<CityWalkMainUI> city = mainUI;
    // A visit also closes when the player leaves the game, and then there is no city to show again.
    actionMainObj->OnClose.Add(this, [city](const Ref<View>&) {
        if (const Ref<CityWalkMainUI> main = city.Lock(); main && FindPlayerLogic<ICityWalkLogic>())
            main->ShowMsg(true);
    });
}

void EnterCityEventCenterConfirmUI::ShowHeroRelationReward() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroes->ShowHeroRelationUI(heroID);
}

} // namespace game::city_walk
