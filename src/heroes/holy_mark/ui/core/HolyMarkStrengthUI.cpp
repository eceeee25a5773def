/*
 * Lets the player choose marks, previews the level they would bring, and feeds them to a hero's
 * core. m_useList is the record of the choice: cells and quality toggles change it through
 * ToggleAction, and RefreshUI derives the preview and the price from it. StrengthBtn checks the
 * choice, the top level and the money; Send then asks about rare marks and hands the list to the
 * logic. The logic answers through HolyCoreSuccEvent, upon which HolyCoreSucc clears the choice,
 * takes the new data and opens the resonance window if the level changed.
 */
#include "heroes/holy_mark/ui/core/HolyMarkStrengthUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyIconUI.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/core/HolyCoreResonanceTip.h"
#include "heroes/holy_mark/ui/tips/HolyMarkTipItem.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/ColorUtils.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pointer/PassClickTipsRootItem.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/windows/OpenView.h"

namespace game::holy_mark {
namespace {

constexpr int TitleText = 924;
constexpr int HelpText = 632;
constexpr int ExpLine = 877;
constexpr int ExpFull = 878;
constexpr int NothingChosen = 643;
constexpr int CoreAtTop = 6013;
constexpr int RareMarkChosen = 656;
// The lowest quality for which Send may ask before feeding.
constexpr int PurpleQuality = 4;
constexpr const char* SelectPanel = "HolyCoreSelectRoot";
constexpr const char* TipsPanel = "HolyCoreTipsRoot";
constexpr const char* TipPath = "UI/HolyMark/HolyMarkTipItem";
constexpr const char* ShortOfMoney = "#ff6666";

// Copies the two values rather than a reference, so the copy stays as it was when the source
// changes.
void CopyCore(const HolyMarkData& from, HolyMarkData& to) {
    to.level = from.level;
    to.exp = from.exp;
}

// A mark without a table row counts as 0 in the sort.
int TemplateField(const Ref<DBHolyMarkData>& mark, int holymark_ITEM::* field) {
    const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
    return row ? (*row).*field : 0;
}

} // namespace

void HolyMarkStrengthUI::Describe(Class<HolyMarkStrengthUI>& c) {
    c.Base<View>();
    c.Field<&HolyMarkStrengthUI::Content>();
    c.Field<&HolyMarkStrengthUI::LevelText>();
    c.Field<&HolyMarkStrengthUI::ExpText>();
    c.Field<&HolyMarkStrengthUI::levelUpObj>();
    c.Field<&HolyMarkStrengthUI::NextLevelText>();
    c.Field<&HolyMarkStrengthUI::BgSlideObj>();
    c.Field<&HolyMarkStrengthUI::uINodeSliderTextTween>();
    c.Field<&HolyMarkStrengthUI::moneyText>();
    c.Field<&HolyMarkStrengthUI::MoneyIcon>();
    c.Field<&HolyMarkStrengthUI::ToMakeObj>();
    c.Field<&HolyMarkStrengthUI::passClickTipsRootItem>();
    c.Field<&HolyMarkStrengthUI::toggle>();
    c.Field<&HolyMarkStrengthUI::toggleText>();
    c.Field<&HolyMarkStrengthUI::SelectRoot>();
    c.Field<&HolyMarkStrengthUI::SelectObj>();
    c.Method<&HolyMarkStrengthUI::ShowOrHiddenSelect>();
    c.Method<&HolyMarkStrengthUI::StrengthBtn>();
    c.Method<&HolyMarkStrengthUI::ToMakeBtn>();
    c.Method<&HolyMarkStrengthUI::ResonanceBtn>();
    c.Method<&HolyMarkStrengthUI::ToggleQuality1>();
    c.Method<&HolyMarkStrengthUI::ToggleQuality2>();
    c.Method<&HolyMarkStrengthUI::ToggleQuality3>();
    c.Method<&HolyMarkStrengthUI::ToggleQuality4>();
    c.Method<&HolyMarkStrengthUI::ToggleQuality5>();
}

void HolyMarkStrengthUI::CreateImp() {
    if (const Ref<money::ITopMoneyTitle> title = money::AddTitleBar(*this, ClientText(TitleText)))
        title->RegisterRegularHelpBtn(HelpText);
}

void HolyMarkStrengthUI::OnEnable() {
    View::OnEnable();
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    logic->HolyMarkChangeEvent.Add<&HolyMarkStrengthUI::HolyCoreRefresh>(this);
    logic->HolyCoreSuccEvent.Add<&HolyMarkStrengthUI::HolyCoreSucc>(this);
}

void HolyMarkStrengthUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>()) {
        logic->HolyMarkChangeEvent.RemoveAll(this);
        logic->HolyCoreSuccEvent.RemoveAll(this);
    }
    View::OnDisable();
}

// SelectObj follows the state of SelectRoot, so it is right however the panel was closed.
void HolyMarkStrengthUI::OnLateUpdate() {
    SetActive(SelectObj, SelectRoot && SelectRoot->active());
}

void HolyMarkStrengthUI::Init(const Ref<hero::IHero>& _hero) {
    hero = _hero;
    if (!hero || !HeroTable::Find(hero->resID()))
        return;
    if (const Ref<HolyMarkData> data = GetPlayerLogic<IHolyMarkLogic>()->GetHeroHolyMarkData(hero->guid()))
        holyMarkData = data;
    // HolyCoreSucc compares with this snapshot to see whether the level changed.
    CopyCore(*holyMarkData, *OldDBHolyCoreData);
    RefreshUI(true);
    RefreshGoods();
    SetActive(SelectRoot, false);
    SetText(LevelText, holyMarkData->Level());
}

// Redraws what depends on the choice and the core. With isInit the bar is put straight at its
// value; otherwise it runs there as a tween, whose callbacks set the level and experience texts.
void HolyMarkStrengthUI::RefreshUI(bool isInit) {
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    // The preview starts from the real core each time, or the gains of earlier calls would add up.
    CopyCore(*holyMarkData, *NextDBHolyCoreData);
    int64_t total = holyMarkData->exp;
    int64_t gain = 0;
    for (const Guid guid : m_useList) {
        const Ref<DBHolyMarkData> mark = logic->GetHolyMarkData(guid);
        const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
        if (!row)
            continue;
        total += row->exp;
        gain += row->exp;
    }
    HolyMarkPublic::AddExp({}, *NextDBHolyCoreData, gain);
    const int current = holyMarkData->Level();
    const int reached = NextDBHolyCoreData->Level();
    SetActive(levelUpObj, reached > current);
    if (reached > current)
        SetText(NextLevelText, reached);
    const Ref<holycore_lv_Table> levels = holycore_lv_Table::singleton();
    const Ref<holycore_lv_ITEM> row = levels ? levels->GetItemByID(current) : nullptr;
    if (row) {
        const float need = static_cast<float>(row->exp);
        // This bar counts the chosen marks too: 50 held and 100 chosen against a need of 200 fill
        // 0.75, and anything above the need stops at 1. A need of 0 gives a full bar.
        SetBar(BgSlideObj, need > 0 ? std::min(1.0f, static_cast<float>(total) / need) : 1.0f);
        // The level is the whole part and the held experience the fraction: level 3 with 50 of 200
        // gives 3.25. The chosen marks are not in it.
        const float target =
            static_cast<float>(current) + (need > 0 ? static_cast<float>(holyMarkData->exp) / need : 1.0f);
        if (isInit) {
            SetText(LevelText, current);
            if (uINodeSliderTextTween) {
                // One above the top level, so that the bar can still fill there: with a top level
                // of 10, a full bar is 11.
                uINodeSliderTextTween->m_upperLimit = levels->max_lv + 1;
                uINodeSliderTextTween->maxCount = need;
                uINodeSliderTextTween->SliderValue(target);
            }
            if (holyMarkData->exp < row->exp)
                SetText(ExpText, ClientText(ExpLine, total, row->exp));
            else
                SetText(ExpText, ClientText(ExpFull));
        } else if (uINodeSliderTextTween) {
            uINodeSliderTextTween->m_upperLimit = levels->max_lv + 1;
            uINodeSliderTextTween->maxCount = need;
            const int top = levels->max_lv;
            // The bar can reach top + 1, which is no real level, so the label stays at top and the
            // experience text says full.
            uINodeSliderTextTween->fullCallBack = [this, top](int level) {
                SetText(LevelText, std::min(level, top));
                if (level > top)
                    SetText(ExpText, ClientText(ExpFull));
            };
            // The text follows the bar to its end: after a level-up the experience is counted against what the
            // new level needs.
            const int64_t exp = holyMarkData->exp;
            // The experience and the need are captured by value, so the text fits the target of
            // this run even if the data changes meanwhile.
            uINodeSliderTextTween->endCallback = [this, exp, need = row->exp](const Ref<UINodeBaseTween>&) {
                SetText(ExpText, exp >= need ? ClientText(ExpFull) : ClientText(ExpLine, exp, need));
            };
            uINodeSliderTextTween->RunTween(target);
        }
    }
    // An empty guid closes an open mark tip, so a cell that wants one must ask for it after this
    // refresh.
    ShowTips(Guid{});
    RefreshConsumeMoney(true);
}

void HolyMarkStrengthUI::RefreshGoods() {
    AllList = GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkSortDic(-1);
    SetActive(ToMakeObj, AllList.IsEmpty());
    for (int i = 0; i < toggleText.Count(); ++i) {
        int count = 0;
        // Index i stands for quality i + 1, so toggleText[0] counts the marks of quality 1.
        for (const Ref<LocalHolyMarkData>& view : AllList)
            if (static_cast<int>(view->dBHolyMarkData->quality) == i + 1)
                ++count;
        SetText(toggleText[i], Format("x{0}", count));
    }
    // Ascending by quality, then level, then type: quality 2 at level 9 comes before quality 3 at
    // level 1.
    AllList.Sort([](const Ref<LocalHolyMarkData>& a, const Ref<LocalHolyMarkData>& b) {
        const auto key = [](const Ref<LocalHolyMarkData>& view) {
            return std::tuple{static_cast<int>(view->dBHolyMarkData->quality),
                              TemplateField(view->dBHolyMarkData, &holymark_ITEM::level),
                              TemplateField(view->dBHolyMarkData, &holymark_ITEM::type)};
        };
        return key(a) < key(b);
    });
    if (Content)
        Content->SetData(AllList, true);
}

// Passes each listed mark of the quality through ToggleAction, so marks already chosen by hand are
// not added twice and other qualities keep their state. A quality outside the range of the toggles
// is ignored.
void HolyMarkStrengthUI::ToggleChange(int quality) {
    if (quality < 1 || quality > toggle.Count() || !toggle[quality - 1])
        return;
    const bool on = toggle[quality - 1]->isOn();
    for (const Ref<LocalHolyMarkData>& view : List<Ref<LocalHolyMarkData>>(AllList))
        if (static_cast<int>(view->dBHolyMarkData->quality) == quality)
            ToggleAction(on, view->dBHolyMarkData->UUID);
}

// The list holds a guid once; a duplicate would count its experience and its price twice.
void HolyMarkStrengthUI::ToggleAction(bool bCheck, Guid guid) {
    if (bCheck && !m_useList.Contains(guid))
        m_useList.Add(guid);
    else if (!bCheck)
        m_useList.Remove(guid);
    RefreshUI(false);
}

// An empty guid closes the tip panel and nothing else, so a refresh does not shut an open
// selection panel. While that panel is open, no tip is shown.
void HolyMarkStrengthUI::ShowTips(Guid guid) {
    if (!passClickTipsRootItem)
        return;
    if (guid.IsEmpty()) {
        if (passClickTipsRootItem->IsShowPassClickTips(TipsPanel))
            passClickTipsRootItem->ClosePassClickTips();
        return;
    }
    if (passClickTipsRootItem->IsShowPassClickTips(SelectPanel))
        return;
    const Ref<DBHolyMarkData> mark = GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkData(guid);
    if (!mark)
        return;
    if (const Ref<Node> panel = passClickTipsRootItem->ShowPassClickTips(TipsPanel)) {
        // The tip made by the first call stays under the panel and is filled anew by later ones.
        const Ref<HolyMarkTipItem> tip = panel->childCount() > 0 ? panel->children()[0]->Get<HolyMarkTipItem>()
                                                                 : AddWidget<HolyMarkTipItem>(TipPath, panel);
        if (tip)
            tip->SetRefineData(hero, mark, [this] { Refinebtn(); });
    }
}

// The price goes by the number of marks, whatever their quality: 3 marks at 100 each cost 300.
int HolyMarkStrengthUI::Price() const {
    return m_useList.Count() * Values::Get().HolyCore_UnitConsumeMoney;
}

// When called from BuyMoney, b tells whether the purchase went through; on false the price stays
// as drawn.
void HolyMarkStrengthUI::RefreshConsumeMoney(bool b) {
    if (!b)
        return;
    const auto currency = money::Currency{Values::Get().HolyCore_UnitConsumeMoneyType};
    if (MoneyIcon)
        MoneyIcon->ResetIcon(currency);
    const bool short_ = GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(currency) < Price();
    const std::string price = std::to_string(Price());
    SetContent(moneyText, short_ ? ColorUtils::GetColorContent(price, ShortOfMoney) : price);
}

void HolyMarkStrengthUI::StrengthBtn() {
    if (m_useList.IsEmpty()) {
        ShowTip(NothingChosen);
        return;
    }
    const Ref<holycore_lv_Table> levels = holycore_lv_Table::singleton();
    if (levels && holyMarkData->Level() >= levels->max_lv) {
        ShowTip(ClientText(CoreAtTop));
        return;
    }
    const auto currency = money::Currency{Values::Get().HolyCore_UnitConsumeMoneyType};
    // Buying money does not go on to feed: the callback only redraws the price, and the player has
    // to press again.
    if (const Ref<money::IMoneyLogic> wallet = GetPlayerLogic<money::IMoneyLogic>();
        wallet->GetMoneyCount(currency) < Price()) {
        wallet->BuyMoney(currency, [this](bool bought) { RefreshConsumeMoney(bought); });
        return;
    }
    Send();
}

// Asks at most once: the first mark that meets the rare condition raises the question, and the
// answer covers the whole list. If no mark meets it, the list is sent at once.
Task<> HolyMarkStrengthUI::Send() {
    const Ref<IHolyMarkLogic> logic = GetPlayerLogic<IHolyMarkLogic>();
    const Ref<holymark_Table> marks = holymark_Table::singleton();
    if (!hero)
        co_return;
    for (const Guid guid : List<Guid>(m_useList)) {
        const Ref<DBHolyMarkData> mark = logic->GetHolyMarkData(guid);
        const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
        if (!row || !marks)
            continue;
        // A quality 4 mark with a hero_lv of 40 raises the question if GetMaxHeroLvOfType gives 40
        // for its type at the player's level, but not if it gives 60.
        if (static_cast<int>(mark->quality) >= PurpleQuality &&
            row->hero_lv >= marks->GetMaxHeroLvOfType(row->type, Player::Me()->baseInfo()->level)) {
            if (co_await Confirm(RareMarkChosen))
                logic->HolyCoreStrength(hero->guid(), m_useList);
            co_return;
        }
    }
    logic->HolyCoreStrength(hero->guid(), m_useList);
}

// The order matters: the choice is cleared before the refresh, so that fed marks are not previewed
// again, and the old snapshot is overwritten only after the success window has read it.
void HolyMarkStrengthUI::HolyCoreSucc() {
    m_useList.Clear();
    if (hero)
        if (const Ref<HolyMarkData> data = GetPlayerLogic<IHolyMarkLogic>()->GetHeroHolyMarkData(hero->guid()))
            holyMarkData = data;
    if (OldDBHolyCoreData->Level() != holyMarkData->Level())
        if (const Ref<HolyCoreResonanceSuccessTip> tip =
                OpenView<HolyCoreResonanceSuccessTip>(HolyCoreResonanceSuccessTipName))
            tip->Init(OldDBHolyCoreData, hero);
    HolyCoreRefresh();
    CopyCore(*holyMarkData, *OldDBHolyCoreData);
    // Set silently, so that resetting the toggles does not run ToggleChange.
    for (const Ref<Toggle>& each : toggle)
        if (each)
            each->SetOnSilently(false);
}

// Runs on a change of the marks as well as after a feed. It leaves m_useList alone, so a choice
// made before such a change stays.
void HolyMarkStrengthUI::HolyCoreRefresh() {
    RefreshUI(false);
    RefreshGoods();
}

void HolyMarkStrengthUI::ShowOrHiddenSelect() {
    if (!passClickTipsRootItem)
        return;
    if (SelectObj && SelectObj->active())
        passClickTipsRootItem->ClosePassClickTips();
    else
        passClickTipsRootItem->ShowPassClickTips(SelectPanel);
}

void HolyMarkStrengthUI::ToMakeBtn() {
    GetPlayerLogic<IHolyMarkLogic>()->EnterMake(0, 0, false);
}

void HolyMarkStrengthUI::ResonanceBtn() {
    if (const Ref<HolyCoreResonanceTip> tip = OpenView<HolyCoreResonanceTip>(HolyCoreResonanceTipName))
        tip->Init(hero);
}

} // namespace game::holy_mark
