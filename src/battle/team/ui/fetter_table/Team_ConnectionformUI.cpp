/*
 * Shows a table of which front heroes connect with which back heroes: front heroes across the top
 * in pages, back heroes down the left, and a cell with fetter icons where they cross. CreateImp
 * gathers the heroes, computes all pairs once and draws the first page; paging afterwards only
 * picks other columns from the stored results. Each cell travels as LianXieQuadItemData through
 * the loop list to LianXieQuadUI::SetData. After OnStart, the left column is moved every frame to
 * follow the grid.
 */
#include "battle/team/ui/fetter_table/Team_ConnectionformUI.h"

#include "base/Class.h"
#include "battle/rules/BattlePublic.h"
#include "battle/team/Tables.h"
#include "battle/team/Team.h"
#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::team {

namespace {

/// Template ids above it are not heroes that a player can own.
constexpr int LastHeroID = 1999;
// Battle positions as CollectHeros reads them: 1 goes to the front list only, 2 to the back list
// only, and any other value to both.
constexpr int FrontOnly = 1;
constexpr int BackOnly = 2;

} // namespace

// A cell.

void LianXieQuadUI::Describe(Class<LianXieQuadUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&LianXieQuadUI::jiBanIcons_Simple>();
    c.Field<&LianXieQuadUI::JibanRoot>();
    c.Field<&LianXieQuadUI::NoJiBanRoot>();
}

void LianXieQuadUI::SetData(const Value& data, int) {
    // A value of another type counts as null and gives a blank cell, just like the padding cells
    // that carry neither skill data nor the same-hero mark.
    const Ref<LianXieQuadItemData> item =
        data.Is<Ref<LianXieQuadItemData>>() ? data.Get<Ref<LianXieQuadItemData>>() : nullptr;
    // A hero who can stand in front and behind meets himself in the table; that cell shows
    // NoJiBanRoot in place of icons.
    if (item && item->IsSameHero) {
        SetActive(JibanRoot, false);
        SetActive(NoJiBanRoot, true);
        return;
    }
    InitIcons(item ? item->skillData : nullptr);
}

void LianXieQuadUI::InitIcons(const Ref<battle::TeamSkillData>& skiil) {
    // No data means no connection between the pair, so both roots go off and the cell is blank.
    if (!skiil) {
        SetActive(JibanRoot, false);
        SetActive(NoJiBanRoot, false);
        return;
    }
    SetActive(JibanRoot, true);
    SetActive(NoJiBanRoot, false);
    List<std::string> icons;
    for (const int id : skiil->skillIDs)
        if (const Ref<Fetters_ITEM> row = Fetters_Table::Find(id))
            icons.Add(row->icon);
    SetIcons(icons);
}

void LianXieQuadUI::SetIcons(const std::optional<List<std::string>>& nowIcons) {
    if (jiBanIcons_Simple.IsEmpty())
        return;
    if (!nowIcons) {
        for (const Ref<Image>& image : jiBanIcons_Simple)
            SetActive(image, false);
        return;
    }
    // More icons than images is refused as a whole, and the images stay as they were. Otherwise
    // the spare images are turned off: two icons on three images leave the third hidden.
    if (nowIcons->Count() > jiBanIcons_Simple.Count()) {
        MyLog::LogError("skills.Count:{0} > effects.Length:{1}", nowIcons->Count(), jiBanIcons_Simple.Count());
        return;
    }
    for (int i = 0; i < jiBanIcons_Simple.Count(); ++i) {
        const Ref<Image>& image = jiBanIcons_Simple[i];
        SetActive(image, i < nowIcons->Count());
        if (image && i < nowIcons->Count())
            UIResourceMgr::singleton()->LoadHeroConnectionIconImg(image, (*nowIcons)[i]);
    }
}

// The window.

void Team_ConnectionformUI::Describe(Class<Team_ConnectionformUI>& c) {
    c.Base<View>();
    c.Field<&Team_ConnectionformUI::HeadHerosRoot>();
    c.Field<&Team_ConnectionformUI::LeftHerosRoot>();
    c.Field<&Team_ConnectionformUI::LianXieRoot>();
    c.Field<&Team_ConnectionformUI::HeadHerosCount>();
    c.Method<&Team_ConnectionformUI::LastPage>();
    c.Method<&Team_ConnectionformUI::NextPage>();
}

void Team_ConnectionformUI::CreateImp() {
    // The order matters: the page list, the left column and the pairs are all built from what
    // CollectHeros gathers, and ShowPage reads the list and the pairs.
    CollectHeros();
    FrontHerosList.Clear();
    for (const auto& [id, hero] : FrontHeros)
        FrontHerosList.Add(hero);
    // The last page may be partly filled: 10 front heroes at 4 a page give 10 / 4 + 1 = 3 pages. A
    // page size of 0 is caught before the division and gives one page.
    MaxPage = (HeadHerosCount > 0 ? FrontHerosList.Count() / HeadHerosCount : 0) + 1;
    ShowLeftHeros();
    InitAllLianXie();
    ShowPage(true);
}

void Team_ConnectionformUI::CollectHeros() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    // The player's own heroes go in first, so that the TryAdd calls in the table pass below keep
    // them and only fill in heroes the player lacks.
    for (const Ref<hero::IHero>& hero : heroes->GetMyHeros()) {
        const int id = hero->resID();
        if (hero->BattlePostion() != BackOnly)
            FrontHeros.Set(id, hero);
        if (hero->BattlePostion() != FrontOnly) {
            BackHeros.Set(id, hero);
            backHeroIDs.Add(teams->GetTeamHeroData(id));
        }
    }
    const Ref<HeroTable> table = HeroTable::singleton();
    if (!table)
        return;
    for (const Ref<hero_ITEM>& row : table->items()) {
        const int id = row->id;
        if (id > LastHeroID)
            continue;
        const Ref<hero::IHero> shown = heroes->GetTempHero(id);
        if (!shown)
            continue;
        if (row->position != BackOnly) {
            FrontHeros.TryAdd(id, shown);
            // A front-only hero is finished here; the continue keeps it out of the back list.
            if (row->position == FrontOnly) {
                AllHeros.Set(id, shown);
                continue;
            }
        }
        // The id is added only when the hero is new to BackHeros. Otherwise an owned back hero
        // would get a second row in the grid.
        if (BackHeros.TryAdd(id, shown))
            backHeroIDs.Add(teams->GetTeamHeroData(id));
        AllHeros.Set(id, shown);
    }
}

void Team_ConnectionformUI::InitAllLianXie() {
    const Ref<ITeamLogic> teams = GetPlayerLogic<ITeamLogic>();
    const Ref<Fetters_Table> fetters = Fetters_Table::singleton();
    if (!fetters)
        return;
    // Stores, for each front hero, the skill data keyed by back hero id, so that GetSkillData
    // needs just two lookups while pages are drawn.
    for (const auto& [id, hero] : FrontHeros)
        HerosLianXiesDic.Set(id, battle::BattlePublic::GetHeroFetterSkillDatas(teams->GetTeamHeroData(id), backHeroIDs,
                                                                               fetters->skillIDs));
}

Ref<hero_widgets::HeroHeadData> Team_ConnectionformUI::GetCardData(int heroID) {
    // Cards are made once per hero and reused, by the left column as well as by every page of the
    // header.
    if (const Ref<hero_widgets::HeroHeadData>* made = cardDatasDic.Find(heroID))
        return *made;
    const Ref<hero::IHero> hero = AllHeros.Get(heroID);
    if (!hero) {
        MyLog::LogError("hero is null in AllHeros,id:{0}", heroID);
        return nullptr;
    }
    const auto card = New<hero_widgets::HeroHeadData>();
    card->canClickToPortity = false;
    card->isPlayerHero = false;
    card->isShowJobSign = true;
    card->hero = hero;
    // Heroes that the player does not own appear with a grey head.
    card->IsForceHeadGray = !GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(heroID);
    cardDatasDic.Set(heroID, card);
    return card;
}

Ref<battle::TeamSkillData> Team_ConnectionformUI::GetSkillData(int frontHero, int backhero) const {
    const Dict<int, Ref<battle::TeamSkillData>>* pairs = HerosLianXiesDic.Find(frontHero);
    return pairs ? pairs->Get(backhero) : nullptr;
}

void Team_ConnectionformUI::ShowLeftHeros() {
    List<Ref<hero_widgets::HeroHeadData>> cards;
    for (const auto& [id, hero] : BackHeros)
        if (const Ref<hero_widgets::HeroHeadData> card = GetCardData(id))
            cards.Add(card);
    if (LeftHerosRoot)
        LeftHerosRoot->SetData(cards, true);
}

void Team_ConnectionformUI::ShowPage(bool reset) {
    NowShowFrontHeros.Clear();
    List<Ref<hero_widgets::HeroHeadData>> header;
    const int first = nowPage * HeadHerosCount;
    // The page is a slice of the front list: page 1 with 4 columns covers indices 4 to 7, cut
    // short at the end of the list. A hero without a card is left out of both the header and
    // NowShowFrontHeros, so columns and heads stay in step.
    for (int i = first; i < first + HeadHerosCount && i < FrontHerosList.Count(); ++i) {
        const Ref<hero::IHero>& hero = FrontHerosList[i];
        if (const Ref<hero_widgets::HeroHeadData> card = GetCardData(hero->resID())) {
            NowShowFrontHeros.Add(hero);
            header.Add(card);
        }
    }
    if (HeadHerosRoot)
        HeadHerosRoot->SetData(header, true);
    if (!LianXieRoot)
        return;
    List<Ref<LianXieQuadItemData>> cells;
    // Cells are laid out row by row, one row for each back hero. Rows follow backHeroIDs while the
    // left column follows BackHeros, so both must keep the same order for heads and cells to
    // match.
    for (const battle::TeamHeroData& back : backHeroIDs) {
        for (const Ref<hero::IHero>& front : NowShowFrontHeros) {
            const auto cell = New<LianXieQuadItemData>();
            if (front->resID() == back.heroID)
                cell->IsSameHero = true;
            else
                cell->skillData = GetSkillData(front->resID(), back.heroID);
            cells.Add(cell);
        }
        // Short pages are padded to full width, or the next back hero's cells would slide up into
        // this row. With 4 columns and 2 front heroes, each row gets 2 blank cells.
        for (int i = NowShowFrontHeros.Count(); i < HeadHerosCount; ++i)
            cells.Add(New<LianXieQuadItemData>());
    }
    LianXieRoot->SetData(cells, reset);
}

void Team_ConnectionformUI::LastPage() {
    // Paging wraps around: with three pages, going back from page 0 leads to page 2, and NextPage
    // leads from 2 to 0.
    nowPage = nowPage == 0 ? MaxPage - 1 : nowPage - 1;
    ShowPage(false);
}

void Team_ConnectionformUI::NextPage() {
    nowPage = nowPage == MaxPage - 1 ? 0 : nowPage + 1;
    ShowPage(false);
}

void Team_ConnectionformUI::OnStart() {
    View::OnStart();
    if (LianXieRoot)
        LianXieRootLocalPos = LianXieRoot->node()->localPosition();
    if (LeftHerosRoot)
        leftHeadRootLocalPos = LeftHerosRoot->node()->localPosition();
    // Set last, so that OnLateUpdate does not move the column before both resting positions are
    // stored.
    started = true;
}

void Team_ConnectionformUI::OnLateUpdate() {
    if (!started || !LianXieRoot || !LeftHerosRoot)
        return;
    const Vector3 grid = LianXieRoot->node()->localPosition();
    const Ref<Node>& column = LeftHerosRoot->node();
    const Vector3 at = column->localPosition();
    // The column takes over the grid's vertical shift from its resting place and keeps its own x
    // and z. If the grid rests at y 0 and the column at -50, a grid scrolled to 120 puts the
    // column at 70.
    column->SetLocalPosition({at.x, grid.y - LianXieRootLocalPos.y + leftHeadRootLocalPos.y, at.z});
}

} // namespace game::team
