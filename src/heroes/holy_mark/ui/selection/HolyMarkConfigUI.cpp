/*
 * Lists the bag marks of one slot's type, ranks them against what the slot gives now, and shows
 * the touched one beside the worn one. A newly built window and one already open both go through
 * Init, which fills the shared HolyMarkConfigState; RefreshConfig then builds the list from that
 * state. The slot's mark and battle value must be stored there before the cells are filled, since
 * their badges compare against them. A touched cell looks the window up and calls SetGoodsData,
 * which records the choice and passes it on to the cells.
 */
#include "heroes/holy_mark/ui/selection/HolyMarkConfigUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/MarkGrid.h"
#include "heroes/holy_mark/ui/tips/HolyMarkTipItem.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/lists/ALoopList.h"

namespace game::holy_mark {
namespace {

constexpr int TitleTextBase = 980;
constexpr int PlayerLevelNeeded = 4109;
constexpr const char* TipPath = "UI/HolyMark/HolyMarkTipItem";

// Without a mark or a table row the answer is 0, so the ranking treats such an entry as wearable.
int RequiredLevel(const Ref<DBHolyMarkData>& mark) {
    const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
    return row ? row->hero_lv : 0;
}

} // namespace

// Creates the state when none exists yet, so callers use the result without a null check.
Ref<HolyMarkConfigState> HolyMarkConfigState::Get() {
    const Ref<HolyMarkConfigState> state = singleton();
    return state ? state : New<HolyMarkConfigState>();
}

void HolyMarkConfigUI::Describe(Class<HolyMarkConfigUI>& c) {
    c.Base<View>();
    c.Field<&HolyMarkConfigUI::titleText>();
    c.Field<&HolyMarkConfigUI::Content>();
    c.Field<&HolyMarkConfigUI::HolyMarkTipContent>();
    c.Field<&HolyMarkConfigUI::ToMakeObj>();
    c.Method<&HolyMarkConfigUI::CloseTips>();
    c.Method<&HolyMarkConfigUI::OpenHolyMarkMakeUI>();
}

// An open window is started again in place, which also drops its choice. A new one is given the
// hero's resID instead of the object, and CreateImp looks the hero up again when the window is
// built.
void HolyMarkConfigUI::OpenFor(const Ref<hero::IHero>& hero, int type, int pos) {
    if (!hero)
        return;
    if (const Ref<HolyMarkConfigUI> open = UIMgr::singleton()->FindView<HolyMarkConfigUI>()) {
        open->Init(hero, type, pos);
        return;
    }
    const Ref<HolyMarkConfigWindowData> data = New<HolyMarkConfigWindowData>();
    data->heroId = hero->resID();
    data->holymarkType = type;
    data->holymarkPos = pos;
    UIMgr::singleton()->OpenAsync(HolyMarkConfigName, data);
}

void HolyMarkConfigUI::CreateImp() {
    if (const Ref<HolyMarkConfigWindowData> data = Data<HolyMarkConfigWindowData>())
        Init(data->heroId, data->holymarkType, data->holymarkPos);
}

void HolyMarkConfigUI::OnEnable() {
    View::OnEnable();
    GetPlayerLogic<IHolyMarkLogic>()->EquipSuccessEvent.Add<&HolyMarkConfigUI::EquipSuccess>(this);
}

void HolyMarkConfigUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>())
        logic->EquipSuccessEvent.RemoveAll(this);
    View::OnDisable();
}

// An id that finds no hero is logged and leaves the shared state as it was.
void HolyMarkConfigUI::Init(int heroId, int type, int pos) {
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(heroId);
    if (!hero) {
        MyLog::LogError("HolyMarkConfigUI Init hero==null, heroID:{0}", heroId);
        return;
    }
    Init(hero, type, pos);
}

// The state must be complete before RefreshConfig, which takes hero, type and slot from it and not
// from arguments.
void HolyMarkConfigUI::Init(const Ref<hero::IHero>& hero, int mod, int notch_index) {
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    state->hero = hero;
    state->FilterMod = mod;
    GetPlayerLogic<IHolyMarkLogic>()->selectHolyMarkType = mod;
    state->FilterPos = notch_index;
    // A mark chosen for the former slot must not carry over; with an empty guid RefreshConfig
    // hides both tips.
    state->SelectGuid = Guid{};
    RefreshConfig();
    // The titles are consecutive texts: type 3 reads text 983.
    SetText(titleText, ClientText(TitleTextBase + state->FilterMod));
}

// Goes from the hero to his slots, then to the guid in FilterPos, then to the mark. No hero, no
// slot data or nothing in that slot gives null.
Ref<DBHolyMarkData> HolyMarkConfigUI::CurrentMark() const {
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    if (!state->hero)
        return nullptr;
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const Ref<HolyMarkData> data = logic->GetHeroHolyMarkData(state->hero->guid());
    const Guid* worn = data ? data->holyMarkSlots.Find(state->FilterPos) : nullptr;
    return worn ? logic->GetHolyMarkData(*worn) : nullptr;
}

void HolyMarkConfigUI::RefreshConfig() {
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    List<Ref<LocalHolyMarkData>> list = logic->GetHolyMarkSortDic(state->FilterMod);
    // Stored before anything is scored: the ranking below and the cells in Fill both measure
    // against this mark.
    state->FilterHolyMarkData = CurrentMark();
    // A choice survives a refresh, for example after the making window closes. It is dropped once
    // that mark sits in this very slot, where it would be compared with itself.
    const Ref<DBHolyMarkData> chosen =
        state->SelectGuid.IsEmpty() ||
                (state->FilterHolyMarkData && state->FilterHolyMarkData->UUID == state->SelectGuid)
            ? nullptr
            : logic->GetHolyMarkData(state->SelectGuid);
    SetGoodsData(chosen);
    state->FixFilterBattle = logic->GetHolyMarkBattleByPos(state->hero.get(), state->FilterPos);
    // Each mark is scored and its level checked once, and the order is found over plain records.
    struct Ranked {
        int64_t score = 0;
        bool wearable = false;
        Ref<LocalHolyMarkData> view;
    };
    // Without a hero the level is 0, so a mark that needs level 1 or more ranks as not wearable.
    const int heroLevel = state->hero ? state->hero->dbHero()->dbLevel() : 0;
    List<Ranked> ranked;
    ranked.Reserve(list.Count());
    for (const Ref<LocalHolyMarkData>& view : list)
        ranked.Add(
            {logic->ComputeHolyMarkBattleInBackpack(state->hero.get(), view->dBHolyMarkData, state->FilterHolyMarkData),
             RequiredLevel(view->dBHolyMarkData) <= heroLevel, view});
    const int64_t fixed = state->FixFilterBattle;
    // Marks that beat the slot come first, then wearable ones, then the higher score. With fixed
    // 100, a wearable 120 precedes an unwearable 150, and a wearable 90 follows both because it
    // beats nothing. Equal entries compare false both ways, as a sort needs.
    ranked.Sort([fixed](const Ranked& a, const Ranked& b) {
        if ((a.score > fixed) != (b.score > fixed))
            return a.score > fixed;
        if (a.wearable != b.wearable)
            return a.wearable;
        return a.score > b.score;
    });
    // The order is written back into the same list; ranked holds one record for each entry, so the
    // indices match.
    for (int i = 0; i < ranked.Count(); ++i)
        list[i] = ranked[i].view;
    if (Content)
        Content->SetData(list, true);
    SetActive(ToMakeObj, list.IsEmpty());
}

// Both choosing and clearing a mark pass through here. Null hides the two tips and empties
// SelectGuid.
void HolyMarkConfigUI::SetGoodsData(const Ref<DBHolyMarkData>& mark) {
    if (!HolyMarkTipContent) {
        MyLog::LogError("HolyMarkConfigUI.SetGoodsData HolyMarkTipContent == null");
        return;
    }
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    const Ref<DBHolyMarkData> current = CurrentMark();
    // The tips are built once and then reused. On the first call the holder is empty, so this adds
    // one child and the count of 1 below adds the second; later calls find both.
    const Ref<HolyMarkTipItem> first = HolyMarkTipContent->childCount() > 0
                                           ? HolyMarkTipContent->children()[0]->Get<HolyMarkTipItem>()
                                           : AddWidget<HolyMarkTipItem>(TipPath, HolyMarkTipContent);
    first->SetEquipedData(state->hero, current);
    const Ref<HolyMarkTipItem> second = HolyMarkTipContent->childCount() == 1
                                            ? AddWidget<HolyMarkTipItem>(TipPath, HolyMarkTipContent)
                                            : HolyMarkTipContent->children()[1]->Get<HolyMarkTipItem>();
    // A filled slot needs the replace form, which knows both marks. An empty slot takes the plain
    // equip form, and so does a null mark, whose tip is hidden right after.
    if (current && mark)
        second->SetReplaceData(state->hero, current, state->FilterPos, mark->UUID);
    else
        second->SetEquipData(state->hero, mark, state->FilterPos);
    state->SelectGuid = mark ? mark->UUID : Guid{};
    SetActive(first->node(), mark != nullptr);
    SetActive(second->node(), mark != nullptr);
    // All present cells are told, so the tick leaves the former choice as it lands on the new one.
    if (Content)
        for (const Ref<Node>& cell : Content->node()->children())
            if (const Ref<HolyMarkGoodsItem> item = cell->Get<HolyMarkGoodsItem>())
                item->Select(state->SelectGuid);
}

// Enters making at the lowest make level for this type. The player's level is tested first, so a
// player who is too low gets a tip with the needed level instead of the window.
Task<> HolyMarkConfigUI::OpenHolyMarkMakeUI() {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    const int mod = HolyMarkConfigState::Get()->FilterMod;
    const Ref<makemark_ITEM> make = makes ? makes->GetMakeMarkItemByLvAndMod(makes->GetMinMakeLv(), mod) : nullptr;
    if (!make)
        co_return;
    if (Player::Me()->baseInfo()->level < make->player_lv) {
        ShowTip(ClientText(PlayerLevelNeeded, make->player_lv));
        co_return;
    }
    const Ref<View> made = co_await GetPlayerLogic<IHolyMarkLogic>()->EnterMake(mod, 0, true);
    // This window may have closed during the wait, so the handler is added only if it is still
    // open. The refresh brings newly made marks into the list.
    if (made && !hasClose())
        made->OnClose.Add(this, [this] { RefreshConfig(); });
}

// Puts the type that Init gave the logic back to -1 before the window goes.
void HolyMarkConfigUI::Close() {
    GetPlayerLogic<IHolyMarkLogic>()->selectHolyMarkType = -1;
    View::Close();
}

// The cells.

void HolyMarkGoodsItem::Describe(Class<HolyMarkGoodsItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&HolyMarkGoodsItem::ItemRoot>();
    c.Field<&HolyMarkGoodsItem::canReplaceMark>();
    c.Field<&HolyMarkGoodsItem::unEquipMark>();
    c.Field<&HolyMarkGoodsItem::Checkmark>();
    c.Method<&HolyMarkGoodsItem::GoodsClick>();
}

// A value of another kind is ignored, and the cell keeps what it shows.
void HolyMarkGoodsItem::SetData(const Value& data, int) {
    if (const Ref<LocalHolyMarkData> view = data.Get<Ref<LocalHolyMarkData>>())
        InitData(view->dBHolyMarkData);
}

void HolyMarkGoodsItem::InitData(const Ref<DBHolyMarkData>& mark) {
    // A recycled cell can still carry the tick of the mark it showed before.
    SetActive(Checkmark, false);
    dBHolyMarkData = mark;
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    const int cardId = state->hero ? state->hero->dbHero()->cardId : 0;
    if (!HeroTable::Find(cardId)) {
        MyLog::LogError("InitGoodsData cardId:{0} heroItem is null!", cardId);
        return;
    }
    const int id = mark ? mark->templateID : 0;
    const Ref<holymark_ITEM> row = holymark_Table::Find(id);
    if (!row) {
        MyLog::LogError("InitGoodsData id:{0} holymarkItem is null!", id);
        return;
    }
    if (!holymark_s_Table::Find(id)) {
        MyLog::LogError("InitGoodsData id:{0} holymark_s_Item is null!", id);
        return;
    }
    // Set only after all lookups succeeded, because Fill reads hero_lv from it without a null
    // check.
    holymarkItem = row;
    Fill();
}

void HolyMarkGoodsItem::Fill() {
    if (!ItemRoot)
        return;
    ShowInCell(*this, ItemRoot, dBHolyMarkData, [this] { GoodsClick(); });
    const Ref<HolyMarkConfigState> state = HolyMarkConfigState::Get();
    // The same score as in RefreshConfig, so the badge agrees with the order of the list. An equal
    // score gets no badge.
    const int64_t battle = GetPlayerLogic<IHolyMarkLogic>()->ComputeHolyMarkBattleInBackpack(
        state->hero.get(), dBHolyMarkData, state->FilterHolyMarkData);
    SetActive(canReplaceMark, state->FixFilterBattle < battle);
    SetActive(unEquipMark, state->hero && state->hero->dbHero()->dbLevel() < holymarkItem->hero_lv);
}

void HolyMarkGoodsItem::Select(Guid guid) {
    SetActive(Checkmark, dBHolyMarkData && dBHolyMarkData->UUID == guid);
}

// The tick itself is the switch: touching a ticked cell clears the choice, touching another one
// chooses its mark. The tick is set here directly, so it also changes when no window is found.
void HolyMarkGoodsItem::GoodsClick() {
    const Ref<HolyMarkConfigUI> window = UIMgr::singleton()->FindView<HolyMarkConfigUI>();
    if (Checkmark && Checkmark->active()) {
        SetActive(Checkmark, false);
        if (window)
            window->SetGoodsData(nullptr);
    } else if (dBHolyMarkData) {
        SetActive(Checkmark, true);
        if (window)
            window->SetGoodsData(dBHolyMarkData);
    }
}

} // namespace game::holy_mark
