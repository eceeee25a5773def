/*
 * Shows the marks a hero wears, either as slots over a pattern or as a sum of their properties,
 * with one tip panel for the touched slot. Refresh and the two pane switches lead to
 * RefreshHolyMark, which fills whichever pane is active; the logic's EquipRefreshEvent runs it
 * too. Slots report back through callbacks handed to them there, which lead to ShowTips,
 * RefreshPattern and PlayEffect. The pane must therefore be switched on before the refresh, and
 * the tween steps must be set before a slot reports an equip.
 */
#include "heroes/holy_mark/ui/tab/HolyMarkDetail.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/Image.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/ui/tab/HolyMarkQualityGradient.h"
#include "heroes/holy_mark/ui/tab/HolyMarkSlotItem.h"
#include "heroes/holy_mark/ui/tips/HolyMarkGridTipItem.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/nodes/FadeTweens.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/widgets/buttons/AButton.h"

#include <algorithm>

namespace game::holy_mark {
namespace {

constexpr int RuleText = 631;
constexpr int NoBetterMark = 642;
constexpr const char* TipsPanel = "HollyMarkTipsRoot";
constexpr const char* SlotPath = "UI/HolyMark/HolyMarkSlotItem";
constexpr const char* TipPath = "UI/HolyMark/HolyMarkGridTipItem";
constexpr const char* PatternFolder = "UI/Dynamic/ShengYinPattern/";
constexpr const char* FinishEffect = "Ui_ShengYinFinsh_Ty_01";
constexpr int FinishEffectDepth = 110;
constexpr float FinishEffectSeconds = 1.5f;
constexpr int TopPatternLevel = 5;

// Each delay equals the end of the step before, so steps started together play as a chain: growth
// to 1.3 until 0.3 s, back to 1 at 0.4 s, then a small bounce to 1.1 that ends at 0.5 s.
List<EquipHolyMarkScaleData> DefaultScales() {
    List<EquipHolyMarkScaleData> steps;
    for (const auto [time, delay, from, to] :
         {std::array{0.3f, 0.0f, 1.0f, 1.3f}, std::array{0.1f, 0.3f, 1.3f, 1.0f}, std::array{0.05f, 0.4f, 1.0f, 1.1f},
          std::array{0.05f, 0.45f, 1.1f, 1.0f}}) {
        EquipHolyMarkScaleData& step = steps.Add({});
        step.m_Time = time;
        step.m_Delay = delay;
        step.m_BaseScale = from;
        step.m_ToScale = to;
    }
    return steps;
}

// The flash starts at 0.4 s, together with the small bounce of the scale steps. It reaches double
// brightness at 0.45 s and fades back by 0.6 s. A change of the scale delays needs the same change
// here.
List<EquipHolyMarkBrightnessData> DefaultBrightness() {
    List<EquipHolyMarkBrightnessData> steps;
    for (const auto [time, delay, from, to] :
         {std::array{0.05f, 0.4f, 1.0f, 2.0f}, std::array{0.15f, 0.45f, 2.0f, 1.0f}}) {
        EquipHolyMarkBrightnessData& step = steps.Add({});
        step.m_Time = time;
        step.m_Delay = delay;
        step.m_BaseBrightness = from;
        step.m_ToBrightness = to;
    }
    return steps;
}

// Changes how the button shows itself; OneKeyEquip still tests its flag on its own. A missing
// button is skipped.
void ShowEnabled(const Ref<Node>& button, bool enabled) {
    if (const Ref<AButton> shown = button ? button->GetBelow<AButton>() : nullptr)
        shown->SetShowEnable(enabled);
}

} // namespace

void EquipHolyMarkScaleData::Describe(Class<EquipHolyMarkScaleData>& c) {
    c.Field<&EquipHolyMarkScaleData::m_Auto>();
    c.Field<&EquipHolyMarkScaleData::m_ShowReplay>();
    c.Field<&EquipHolyMarkScaleData::m_Time>();
    c.Field<&EquipHolyMarkScaleData::m_Delay>();
    c.Field<&EquipHolyMarkScaleData::m_BaseScale>();
    c.Field<&EquipHolyMarkScaleData::m_ToScale>();
}

void EquipHolyMarkBrightnessData::Describe(Class<EquipHolyMarkBrightnessData>& c) {
    c.Field<&EquipHolyMarkBrightnessData::m_Auto>();
    c.Field<&EquipHolyMarkBrightnessData::m_ShowReplay>();
    c.Field<&EquipHolyMarkBrightnessData::m_Time>();
    c.Field<&EquipHolyMarkBrightnessData::m_Delay>();
    c.Field<&EquipHolyMarkBrightnessData::m_BaseBrightness>();
    c.Field<&EquipHolyMarkBrightnessData::m_ToBrightness>();
}

void HolyMarkDetail::Describe(Class<HolyMarkDetail>& c) {
    c.Base<grow_up::MenuDetail>();
    c.Field<&HolyMarkDetail::HolyMarkPattern>();
    c.Field<&HolyMarkDetail::ZongLanRoot>();
    c.Field<&HolyMarkDetail::NormalRoot>();
    c.Field<&HolyMarkDetail::BattleText>();
    c.Field<&HolyMarkDetail::mainContent>();
    c.Field<&HolyMarkDetail::subContent>();
    c.Field<&HolyMarkDetail::OneKeyEquipBtnObj>();
    c.Field<&HolyMarkDetail::OneKeyUnEquipBtnObj>();
    c.Field<&HolyMarkDetail::MarkRoot>();
    c.Field<&HolyMarkDetail::holyMarkPatternEffect>();
    c.Field<&HolyMarkDetail::equipHolyMarkScaleDatas>();
    c.Field<&HolyMarkDetail::equipHolyMarkBrightnessDatas>();
    c.Method<&HolyMarkDetail::ShowNormal>();
    c.Method<&HolyMarkDetail::ShowZonglan>();
    c.Method<&HolyMarkDetail::UpBtn>();
    c.Method<&HolyMarkDetail::MakeBtn>();
    c.Method<&HolyMarkDetail::OneKeyEquip>();
    c.Method<&HolyMarkDetail::OneKeyUnEquip>();
}

void HolyMarkDetail::Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
                          const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    // Steps already set on the component win; the defaults fill in only for an empty list. Scale
    // and brightness are decided separately, so one can be set and the other left to the defaults.
    if (equipHolyMarkScaleDatas.IsEmpty())
        equipHolyMarkScaleDatas = DefaultScales();
    if (equipHolyMarkBrightnessDatas.IsEmpty())
        equipHolyMarkBrightnessDatas = DefaultBrightness();
    MenuDetail::Init(type, state, topMoneyTitle);
}

void HolyMarkDetail::Open() {
    MenuDetail::Open();
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RuleText);
    // The tip events are tied to Open and Close, while the equip refresh is tied to OnEnable and
    // OnDisable. Each Add needs its RemoveAll in the matching method, or the tab would be called
    // twice after it is opened again.
    if (allTipsRoot())
        allTipsRoot()->showTipsEvent.Add<&HolyMarkDetail::showTipsEvent>(this);
}

void HolyMarkDetail::Close() {
    MenuDetail::Close();
    if (allTipsRoot())
        allTipsRoot()->showTipsEvent.RemoveAll(this);
}

void HolyMarkDetail::OnEnable() {
    MenuDetail::OnEnable();
    GetPlayerLogic<IHolyMarkLogic>()->EquipRefreshEvent.Add<&HolyMarkDetail::RefreshHolyMark>(this);
}

void HolyMarkDetail::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>()) {
        logic->EquipRefreshEvent.RemoveAll(this);
        // Takes back the hero that Refresh stored, so the logic no longer holds one as selected
        // once the tab is off.
        logic->currentSelectHero = nullptr;
    }
    MenuDetail::OnDisable();
}

// The id must be found in HeroTable and in the _Heros table as well. Otherwise the panes and the
// logic's selected hero stay as they were.
void HolyMarkDetail::Refresh(int resid, bool change) {
    MenuDetail::Refresh(resid, change);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!HeroTable::Find(resid) || !tables || !tables->_Heros || !tables->_Heros->GetItemByID(resid))
        return;
    // Stored before ShowNormal, whose refresh already calls into the logic. A refresh for a hero
    // also returns to the slot pane, even if the overview was open.
    GetPlayerLogic<IHolyMarkLogic>()->currentSelectHero = hero;
    ShowNormal();
}

// The panes are switched first because RefreshHolyMark tests which one is active and fills only
// that.
void HolyMarkDetail::ShowNormal() {
    SetActive(NormalRoot, true);
    SetActive(ZongLanRoot, false);
    RefreshHolyMark();
}

void HolyMarkDetail::ShowZonglan() {
    SetActive(ZongLanRoot, true);
    SetActive(NormalRoot, false);
    RefreshHolyMark();
}

void HolyMarkDetail::UpBtn() {
    GetPlayerLogic<IHolyMarkLogic>()->EnterStrength(hero);
}

void HolyMarkDetail::MakeBtn() {
    GetPlayerLogic<IHolyMarkLogic>()->EnterMake(0, 0, false);
}

// The flag dates from the last refresh of the slot pane. When it is false the player gets a tip
// and no request goes to the logic.
void HolyMarkDetail::OneKeyEquip() {
    if (!bHeroCanStrength) {
        ShowTip(NoBetterMark);
        return;
    }
    if (hero)
        GetPlayerLogic<IHolyMarkLogic>()->OneKeyEquipHolyMark(hero->guid());
}

void HolyMarkDetail::OneKeyUnEquip() {
    if (hero)
        GetPlayerLogic<IHolyMarkLogic>()->OneKeyUnEquipHolyMark(hero->guid());
}

// Without a hero or his table row it leaves at once, and the panes and the tip keep their content.
void HolyMarkDetail::RefreshHolyMark() {
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const Ref<hero_ITEM> row = hero ? HeroTable::Find(hero->dbHero()->cardId) : nullptr;
    if (!row)
        return;
    if (NormalRoot && NormalRoot->active()) {
        showBubble = false;
        // The hero's row decides the number of slots and the scene the number of anchors. With 8
        // notches and 6 anchors, slots 0 to 5 are filled and the rest are passed over.
        for (int i = 0; i < row->notch_type.Count(); ++i) {
            if (i >= MarkRoot.Count() || !MarkRoot[i])
                continue;
            const Ref<Node>& anchor = MarkRoot[i];
            // A slot widget is built on the first pass and reused afterwards; InitData gives it
            // the current hero each time.
            Ref<HolyMarkSlotItem> slot =
                anchor->childCount() > 0 ? anchor->children()[0]->Get<HolyMarkSlotItem>() : nullptr;
            if (!slot) {
                slot = AddWidget<HolyMarkSlotItem>(SlotPath, anchor);
                slot->node()->SetName(std::to_string(row->notch_type[i]));
            }
            slot->node()->SetSize(anchor->size());
            // Copied into a plain int because the callback runs later, when the row of this call
            // is no longer at hand.
            const int holycore = row->holycore;
            slot->InitData(
                hero, i, row->notch_type[i], [this](Guid guid, int pos) { ShowTips(guid, pos); },
                [this, holycore](int index, bool equip) { RefreshPattern(holycore, index, equip); },
                [this] { PlayEffect(); }, *this);
        }
        // The logic returns a count, and anything above 0 lights the button. OneKeyEquip relies on
        // this same value.
        bHeroCanStrength = logic->GetHeroCanStrengthCountRed(hero.get(), false) > 0;
        ShowEnabled(OneKeyEquipBtnObj, bHeroCanStrength);
        ShowEnabled(OneKeyUnEquipBtnObj, logic->HasEquipedHolymarkOfHero(hero->guid()));
    }
    if (ZongLanRoot && ZongLanRoot->active()) {
        // One property set serves both lists, so base and grow lines come from the same
        // calculation.
        const hero::PropertySet pros = logic->GetHeroHolyMarkPros(*hero);
        FillOverview(mainContent, Values::Get().HolyMark_BaseProsList, pros);
        FillOverview(subContent, Values::Get().HolyMark_GrowProsList, pros);
        SetText(BattleText, logic->ComputeAllEquipedHolyMarkBattle(hero.get()));
    }
    // An empty guid closes the tip and clears the slots' selection, since the mark it described
    // may have moved or changed.
    ShowTips(Guid{}, -1);
}

// The line order follows the type list. The shorter of list and children sets the end, so 6 types
// over 4 lines show the first 4. The name goes on the line's own label and the value on its first
// child.
void HolyMarkDetail::FillOverview(const Ref<Node>& content, const List<int>& types, const hero::PropertySet& pros) {
    if (!content)
        return;
    for (int i = 0; i < types.Count() && i < content->childCount(); ++i) {
        const Ref<Node>& line = content->children()[i];
        const auto type = battle::ProType{types[i]};
        SetText(line->Get<Label>(), battle::PlaceFightEnum::GetProMsg(type, -1, ""));
        if (line->childCount() > 0)
            SetText(line->children()[0]->Get<Label>(), battle::PlaceFightEnum::GetProValue(type, pros.Get(type)));
    }
}

// Opens, moves or closes the tip, depending on whether the guid finds a mark. An empty guid and
// one the logic returns no mark for both take the closing branch.
void HolyMarkDetail::ShowTips(Guid guid, int pos) {
    const Ref<PassClickTipsRootItem> tips = allTipsRoot();
    if (!tips)
        return;
    const Ref<DBHolyMarkData> mark =
        !guid.IsEmpty() ? GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkData(guid) : nullptr;
    if (mark) {
        if (const Ref<Node> panel = tips->ShowPassClickTips(TipsPanel)) {
            // The tip widget stays in the panel and is filled again for the next mark.
            const Ref<HolyMarkGridTipItem> tip = panel->childCount() > 0
                                                     ? panel->children()[0]->Get<HolyMarkGridTipItem>()
                                                     : AddWidget<HolyMarkGridTipItem>(TipPath, panel);
            // The tip gets this method as its callback, so it can switch to another mark or close
            // itself with an empty guid.
            if (tip)
                tip->SetSlotData(hero, mark, pos, [this](Guid g, int p) { ShowTips(g, p); });
        }
    } else {
        tips->ClosePassClickTips();
    }
    // All slots are told, not only the touched one, so the former highlight goes out. When no mark
    // was found they get an empty guid.
    for (const Ref<Node>& anchor : MarkRoot)
        if (anchor)
            for (const Ref<Node>& child : anchor->children())
                if (const Ref<HolyMarkSlotItem> slot = child->Get<HolyMarkSlotItem>())
                    slot->Select(mark ? guid : Guid{});
}

// Keeps the slots in step when the panel closes by other means than a slot. The root serves
// several panels by name, so events of the others are ignored.
void HolyMarkDetail::showTipsEvent(const std::string& name, PassClickTipsRootItem::EPassClickTipsShowType type) {
    if (type == PassClickTipsRootItem::EPassClickTipsShowType::Pass_Click_Tips_Closed && name == TipsPanel)
        ShowTips(Guid{}, -1);
}

// Shows the pattern that belongs to the hero's core and redraws one slot's part of it. With core
// 3, children whose name ends in 3 are switched on and the others off.
void HolyMarkDetail::RefreshPattern(int holycore, int childIndex, bool equip) {
    if (!HolyMarkPattern)
        return;
    const std::string core = std::to_string(holycore);
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    for (const Ref<Node>& pattern : HolyMarkPattern->children()) {
        const std::string& name = pattern->name();
        // Only the last character is compared, so a core of 10 or more matches none.
        if (name.empty() || core.size() != 1 || name.back() != core[0]) {
            pattern->SetActive(false);
            continue;
        }
        pattern->SetActive(true);
        // An empty slot, a mark without a row and a row level of 0 or less all use the pictures of
        // level 1.
        int level = 1;
        Ref<DBHolyMarkData> mark;
        if (hero)
            if (const Ref<HolyMarkData> data = logic->GetHeroHolyMarkData(hero->guid()))
                if (const Guid* worn = data->holyMarkSlots.Find(childIndex))
                    mark = logic->GetHolyMarkData(*worn);
        // The level is taken from the mark's template row, while the colour further down comes
        // from the quality stored on the mark itself.
        if (mark)
            if (const Ref<holymark_ITEM> row = holymark_Table::Find(mark->templateID); row && row->level > 0)
                level = row->level;
        const Ref<Node> center = pattern->FindBelow("center");
        if (!center)
            continue;
        if (childIndex < 0 || childIndex >= center->childCount())
            return;
        const Ref<Node> slotNode = center->children()[childIndex];
        for (const Ref<Node>& part : slotNode->children()) {
            // A part may carry a gradient, a picture or both, so the two are handled one after the
            // other. An empty slot falls back to the default colour.
            if (const Ref<HolyMarkQualityGradient> gradient = part->Get<HolyMarkQualityGradient>()) {
                if (mark)
                    gradient->SetQuality(static_cast<int>(mark->quality), childIndex);
                else
                    gradient->SetDefaultQuality();
            }
            if (const Ref<Image> image = part->Get<Image>();
                image && image->sprite() && !image->sprite()->name.empty()) {
                // The last character of the sprite name is the level digit and is swapped for the
                // new one. A name ending in 2 at level 7 ends in 5 after the cap. The cap also
                // keeps the suffix to one digit, which is all that pop_back removes on the next
                // pass.
                std::string sprite = image->sprite()->name;
                sprite.pop_back();
                SetPicture(image, PatternFolder + sprite + std::to_string(std::min(level, TopPatternLevel)));
            }
        }
        // The slot passes this flag; without it the part takes its new look with no animation.
        if (equip)
            PlayEquipTween(slotNode);
    }
}

// Tweens added on the first equip stay on the node and are run again later. Adding them each time
// would pile up several that drive the same scale. Tweens the node already has take the place of
// the configured steps.
void HolyMarkDetail::PlayEquipTween(const Ref<Node>& target) {
    const List<Ref<UINodeScaleTween>> scales = target->GetAll<UINodeScaleTween>();
    if (!scales.IsEmpty()) {
        for (const Ref<UINodeScaleTween>& tween : scales)
            tween->RunTween();
    } else {
        // All steps are started at once and wait out their own delays, so the order on screen
        // comes from m_Delay and not from this loop.
        for (const EquipHolyMarkScaleData& step : equipHolyMarkScaleDatas) {
            const Ref<UINodeScaleTween> tween = target->Add<UINodeScaleTween>();
            tween->m_auto = step.m_Auto;
            tween->m_showRunTween = step.m_ShowReplay;
            tween->m_time = step.m_Time;
            tween->m_delay = step.m_Delay;
            tween->m_baseScale = Vector3{step.m_BaseScale, step.m_BaseScale, step.m_BaseScale};
            tween->m_toScale = Vector3{step.m_ToScale, step.m_ToScale, step.m_ToScale};
            tween->RunTween();
        }
    }
    // Tested apart from the scale tweens, because a node may come with one kind and lack the
    // other.
    const List<Ref<UINodeBrightnessTween>> flashes = target->GetAll<UINodeBrightnessTween>();
    if (!flashes.IsEmpty()) {
        for (const Ref<UINodeBrightnessTween>& tween : flashes)
            tween->RunTween();
        return;
    }
    for (const EquipHolyMarkBrightnessData& step : equipHolyMarkBrightnessDatas) {
        const Ref<UINodeBrightnessTween> tween = target->Add<UINodeBrightnessTween>();
        tween->m_auto = step.m_Auto;
        tween->m_showRunTween = step.m_ShowReplay;
        tween->m_time = step.m_Time;
        tween->m_delay = step.m_Delay;
        tween->m_baseBrightness = step.m_BaseBrightness;
        tween->m_toBrightness = step.m_ToBrightness;
        tween->RunTween();
    }
}

void HolyMarkDetail::PlayEffect() {
    // Several slots can report during one refresh. A child in the holder means an effect is
    // already there, so the later calls add nothing.
    if (!holyMarkPatternEffect || holyMarkPatternEffect->childCount() > 0)
        return;
    if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(FinishEffect, holyMarkPatternEffect)) {
        effect->SetDepth(FinishEffectDepth);
        effect->SetTime(FinishEffectSeconds);
    }
}

} // namespace game::holy_mark
