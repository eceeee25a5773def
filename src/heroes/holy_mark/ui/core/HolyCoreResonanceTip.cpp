/*
 * Fills the rows and windows around a hero's core and ties the marks on offer to the feeding
 * window. A touched mark goes through Change to HolyMarkStrengthUI, which holds the chosen guids,
 * and the late update copies the window's answer back onto the toggle. Both resonance windows look
 * up the hero's core row, ask HolyMarkPublic which of its resonances are active, and add a
 * HolyCoreResonanceItem for the ids they list. The success window does this for the data before
 * and after a level-up, so its caller must pass an old copy that has not been overwritten yet.
 */
#include "heroes/holy_mark/ui/core/HolyCoreResonanceTip.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/MarkGrid.h"
#include "heroes/holy_mark/ui/core/HolyMarkStrengthUI.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/windows/UIMgr.h"

namespace game::holy_mark {
namespace {

constexpr const char* AttrItemPath = "UI/HolyMark/HolyCoreResonanceAttrItem";
constexpr const char* ItemPath = "UI/HolyMark/HolyCoreResonanceItem";

// Null while no such window is found, so callers check the result.
Ref<HolyMarkStrengthUI> FeedingWindow() {
    return UIMgr::singleton()->FindView<HolyMarkStrengthUI>();
}

std::string ValueText(const resonance_ITEM& row, float value) {
    return battle::PlaceFightEnum::GetProValue(battle::ProType{row.attr_type}, value);
}

// An absent list counts as nothing being active.
bool Has(const std::optional<List<int>>& list, int id) {
    return list && list->Contains(id);
}

} // namespace

// A mark to feed.

void HolyCoreGoodsItem::Describe(Class<HolyCoreGoodsItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ILoopItem>();
    c.Field<&HolyCoreGoodsItem::ItemRoot>();
    c.Field<&HolyCoreGoodsItem::toggle>();
    c.Field<&HolyCoreGoodsItem::checkMark>();
    c.Method<&HolyCoreGoodsItem::ToggleChange>();
    c.Method<&HolyCoreGoodsItem::GoodsClick>();
}

void HolyCoreGoodsItem::SetData(const Value& data, int) {
    if (const Ref<LocalHolyMarkData> view = data.Get<Ref<LocalHolyMarkData>>())
        InitData(view->dBHolyMarkData);
}

void HolyCoreGoodsItem::InitData(const Ref<DBHolyMarkData>& _mark) {
    mark = _mark;
    // Set before the checks below, so that the late update asks the window about this mark and not
    // about the one the cell showed before.
    guid = mark ? mark->UUID : Guid{};
    if (!mark || !holymark_Table::Find(mark->templateID) || !holymark_s_Table::Find(mark->templateID) || !ItemRoot)
        return;
    ShowInCell(*this, ItemRoot, mark, [this] { GoodsClick(); });
}

// Passes the wanted state to the window, or does nothing if the window already has it. That check
// ends the round trip when the late update sets the toggle and the change comes back through
// ToggleChange.
void HolyCoreGoodsItem::Change(bool b) {
    const Ref<HolyMarkStrengthUI> window = FeedingWindow();
    if (!window || window->IsCheck(guid) == b)
        return;
    window->ToggleAction(b, guid);
    // The tip must come after ToggleAction, whose refresh closes an open tip.
    if (b)
        window->ShowTips(guid);
}

void HolyCoreGoodsItem::ToggleChange(bool isOn) {
    Change(isOn);
}

// Asks for the opposite of what the toggle shows and leaves it to the late update to move the
// toggle itself.
void HolyCoreGoodsItem::GoodsClick() {
    Change(!(toggle && toggle->isOn()));
}

void HolyCoreGoodsItem::OnLateUpdate() {
    // The window owns the choice; the toggle only mirrors it.
    if (const Ref<HolyMarkStrengthUI> window = FeedingWindow();
        window && toggle && toggle->isOn() != window->IsCheck(guid))
        toggle->SetOn(window->IsCheck(guid));
    SetActive(checkMark, toggle && toggle->isOn());
}

// A resonance row.

void HolyCoreResonanceItem::Describe(Class<HolyCoreResonanceItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyCoreResonanceItem::wenhaoObj>();
    c.Field<&HolyCoreResonanceItem::infoObj>();
    c.Field<&HolyCoreResonanceItem::upcondition>();
    c.Field<&HolyCoreResonanceItem::upconditionObj>();
    c.Field<&HolyCoreResonanceItem::title>();
    c.Field<&HolyCoreResonanceItem::oldnum>();
    c.Field<&HolyCoreResonanceItem::newnum>();
    c.Field<&HolyCoreResonanceItem::UP>();
    c.Field<&HolyCoreResonanceItem::New>();
    c.Field<&HolyCoreResonanceItem::NewEffect>();
    c.Field<&HolyCoreResonanceItem::UpPoint>();
    c.Field<&HolyCoreResonanceItem::DowPoint>();
}

// Fills the row in one of three forms. A locked row shows the level it needs, with upconditionObj
// only if isLast is set. An active row shows its value at CurLevel. With isShowNewVal it shows the
// value at Nextlevel too, and removes itself if the two are equal.
void HolyCoreResonanceItem::Init(int, int res_id, int CurLevel, int Nextlevel, bool isActive, bool isLast,
                                 bool isShowNewVal) {
    const Ref<resonance_ITEM> row = resonance_Table::Find(res_id);
    const bool hasLevel = holycore_lv_Table::Find(CurLevel) != nullptr;
    SetActive(infoObj, isActive);
    SetActive(wenhaoObj, !isActive);
    SetActive(New, false);
    if (!isActive) {
        if (row)
            SetText(upcondition, row->need_lv);
        SetActive(upconditionObj, isLast);
        return;
    }
    float a = 0;
    if (row && hasLevel) {
        SetText(title, battle::PlaceFightEnum::GetProMsg(battle::ProType{row->attr_type}, -1, ""));
        if (const std::optional<float> value = HolyMarkPublic::ResonanceValue(res_id, CurLevel)) {
            a = *value;
            SetText(oldnum, ValueText(*row, a));
        }
    }
    SetActive(UP, CurLevel < Nextlevel);
    SetActive(newnum, isShowNewVal);
    if (!isShowNewVal)
        return;
    // Both values start at 0, so a row for which neither can be found also counts as unchanged. A
    // value of 5 before and 6 after keeps the row; 5 and 5 removes it.
    float b = 0;
    if (row && CurLevel < Nextlevel && holycore_lv_Table::Find(Nextlevel) && Nextlevel >= row->need_lv)
        if (const std::optional<float> value = HolyMarkPublic::ResonanceValue(res_id, Nextlevel)) {
            b = *value;
            SetText(newnum, ValueText(*row, b));
        }
    // A row whose value the level-up leaves as it was is not listed.
    if (a == b)
        UIItemWidget::DeleteInstance(node(), true);
}

// Fills the row for a resonance that was not active before. There is no old value to compare with,
// so oldnum carries the value at Level and newnum stays hidden.
void HolyCoreResonanceItem::InitNew(int, int res_id, int Level, const Ref<Camera>& camera, const Ref<Node>& view) {
    rootCamera = camera;
    viewport = view;
    SetActive(infoObj, true);
    SetActive(New, true);
    SetActive(wenhaoObj, false);
    SetActive(UP, false);
    SetActive(newnum, false);
    const Ref<resonance_ITEM> row = resonance_Table::Find(res_id);
    if (!row || !holycore_lv_Table::Find(Level))
        return;
    SetText(title, battle::PlaceFightEnum::GetProMsg(battle::ProType{row->attr_type}, -1, ""));
    if (const std::optional<float> value = HolyMarkPublic::ResonanceValue(res_id, Level))
        SetText(oldnum, ValueText(*row, *value));
}

// Shows the children of NewEffect only while both UpPoint and DowPoint lie inside the viewport, so
// a row scrolled halfway out shows no effect. Rows filled by Init have New switched off and stop
// at the first check.
void HolyCoreResonanceItem::OnLateUpdate() {
    if (!New || !New->active() || !rootCamera || !viewport || !NewEffect || !UpPoint || !DowPoint)
        return;
    // The screen tests run again only once UpPoint has moved.
    if (UpPoint->position() == lastNewUpPointPos)
        return;
    const bool visible = ContainsScreenPoint(*viewport, WorldToScreen(UpPoint->position(), rootCamera), rootCamera) &&
                         ContainsScreenPoint(*viewport, WorldToScreen(DowPoint->position(), rootCamera), rootCamera);
    for (const Ref<Node>& effect : NewEffect->children())
        effect->SetActive(visible);
    lastNewUpPointPos = UpPoint->position();
}

// The resonances of a core.

void HolyCoreResonanceTip::Describe(Class<HolyCoreResonanceTip>& c) {
    c.Base<View>();
    c.Field<&HolyCoreResonanceTip::Content>();
    c.Field<&HolyCoreResonanceTip::LevelText>();
    c.Field<&HolyCoreResonanceTip::BattleText>();
}

// Lists the active resonances first and the locked ones after them, each group in the order of the
// core's row. Content is not cleared here, so it is expected to be empty.
void HolyCoreResonanceTip::Init(const Ref<hero::IHero>& hero) {
    const Ref<hero_ITEM> heroRow = hero ? HeroTable::Find(hero->resID()) : nullptr;
    if (!heroRow)
        return;
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const int core = heroRow->holycore;
    Ref<HolyMarkData> data = logic->GetHeroHolyMarkData(hero->guid());
    if (!data)
        data = New<HolyMarkData>();
    const Ref<holycorel_ITEM> coreRow = holycorel_Table::Find(core);
    if (!coreRow || !Content)
        return;
    const std::optional<List<int>> active = HolyMarkPublic::ActiveCoreResonance(core, data);
    for (const int id : coreRow->resonance_ids)
        if (Has(active, id) && resonance_Table::Find(id))
            AddWidget<HolyCoreResonanceItem>(AttrItemPath, Content)
                ->Init(core, id, data->Level(), data->Level(), true, false, false);
    int locked = 0;
    for (const int id : coreRow->resonance_ids) {
        if (Has(active, id))
            continue;
        // Only the first locked id is flagged to show its condition: with ids 1 to 4, of which 1
        // and 2 are active, 3 is flagged and 4 is not.
        const bool first = locked < 1;
        ++locked;
        if (const Ref<resonance_ITEM> row = resonance_Table::Find(id))
            AddWidget<HolyCoreResonanceItem>(AttrItemPath, Content)
                ->Init(core, id, data->Level(), row->need_lv, false, first, false);
    }
    SetText(LevelText, data->Level());
    SetText(BattleText, HolyMarkPublic::ComputeHolyCoreBattle(*logic, *hero, data, active));
}

void HolyCoreResonanceSuccessTip::Describe(Class<HolyCoreResonanceSuccessTip>& c) {
    c.Base<View>();
    c.Field<&HolyCoreResonanceSuccessTip::Content>();
    c.Field<&HolyCoreResonanceSuccessTip::OldLevelText>();
    c.Field<&HolyCoreResonanceSuccessTip::NewLevelText>();
    c.Field<&HolyCoreResonanceSuccessTip::OldBattleText>();
    c.Field<&HolyCoreResonanceSuccessTip::NewBattleText>();
    c.Field<&HolyCoreResonanceSuccessTip::viewport>();
}

// Lists only what is active after the level-up. A resonance that was active before goes to Init,
// which drops it if its value stayed the same; one that is active only now goes to InitNew.
void HolyCoreResonanceSuccessTip::Init(const Ref<HolyMarkData>& oldholyMarkData, const Ref<hero::IHero>& hero) {
    const Ref<hero_ITEM> heroRow = hero ? HeroTable::Find(hero->resID()) : nullptr;
    if (!heroRow)
        return;
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const int core = heroRow->holycore;
    const Ref<HolyMarkData> before = oldholyMarkData ? oldholyMarkData : New<HolyMarkData>();
    Ref<HolyMarkData> after = logic->GetHeroHolyMarkData(hero->guid());
    if (!after)
        after = New<HolyMarkData>();
    const Ref<holycorel_ITEM> coreRow = holycorel_Table::Find(core);
    if (!coreRow || !Content)
        return;
    const std::optional<List<int>> oldActive = HolyMarkPublic::ActiveCoreResonance(core, before);
    const std::optional<List<int>> newActive = HolyMarkPublic::ActiveCoreResonance(core, after);
    // Without a canvas the camera is null, and the late update of the new rows then leaves their
    // effects alone.
    const Ref<Camera> camera = canvas() ? canvas()->camera() : nullptr;
    for (const int id : coreRow->resonance_ids) {
        if (!Has(newActive, id) || !resonance_Table::Find(id))
            continue;
        const Ref<HolyCoreResonanceItem> item = AddWidget<HolyCoreResonanceItem>(ItemPath, Content);
        if (Has(oldActive, id))
            item->Init(core, id, before->Level(), after->Level(), true, false, true);
        else
            item->InitNew(core, id, after->Level(), camera, viewport);
    }
    SetText(OldLevelText, before->Level());
    SetText(NewLevelText, after->Level());
    SetText(OldBattleText, HolyMarkPublic::ComputeHolyCoreBattle(*logic, *hero, before, oldActive));
    SetText(NewBattleText, HolyMarkPublic::ComputeHolyCoreBattle(*logic, *hero, after, newActive));
}

// The battle change is asked for after the view's own closing, so it waits until this window is
// dismissed.
void HolyCoreResonanceSuccessTip::Close() {
    View::Close();
    GetPlayerLogic<IHolyMarkLogic>()->CreateHeroBattleChange();
}

} // namespace game::holy_mark
