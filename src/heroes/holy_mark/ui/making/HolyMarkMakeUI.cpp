/*
 * Runs the window in which holy marks are made. A mode from the ring (curSelectIndex) and a level
 * from the tabs (selectHolyMarkLevel) together name one makemark_ITEM, from which prices,
 * materials and the luck gain are read; a change of either ends in SelectChange(), which redraws
 * them. Make judges the request and sends it to IHolyMarkLogic, whose event brings the made marks
 * back to MakeHolyMarkSucc. CreateImp has to store the requested mode and level before OnStart,
 * which builds tabs and ring and makes the first choice.
 */
#include "heroes/holy_mark/ui/making/HolyMarkMakeUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/money/api/MoneyIconUI.h"
#include "economy/reward/api/Rewards.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/Values.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/making/MakeRows.h"
#include "heroes/holy_mark/ui/tips/HolyMarkGridTipItem.h"
#include "resources/audio/AudioManager.h"
#include "resources/config/GameConfig.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/tweens/UINodeBaseTween.h"
#include "ui/tweens/nodes/PlaceTweens.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/input/MoveEventNode.h"

#include <cmath>

namespace game::holy_mark {
using namespace making;

namespace {

constexpr int TitleText = 923;
constexpr int HelpText = 633;
constexpr int LuckRankLine = 928;
constexpr int LuckNumbers = 942;
// Added to a luck rank to get the text id of its name: rank 2 reads text 952.
constexpr int RankNameBase = 950;
constexpr int SeniorLuckText = 6045;
constexpr int MaterialsMissing = 614;
constexpr int PanelLevelNeeded = 646;
constexpr int MakeSound = 3020;
constexpr int SuccessEffectDepth = 130;
constexpr int BarEffectDepth = 130;
constexpr int ChinaLanguage = 0;
constexpr int JapanLanguage = 1;
constexpr const char* ShortOfMoney = "#ff6666";
constexpr const char* FilterBtnPath = "UI/HolyMark/FilterBtn";
constexpr const char* GridPath = "UI/BackPack/ItemGrid";
constexpr const char* TipPath = "UI/HolyMark/HolyMarkGridTipItem";
constexpr const char* NewTipPath = "UI/HolyMark/HolyMarkGridTipItemNew";
constexpr const char* SuccessEffect = "Ui_ShengYinQiu_Ty_01";
constexpr const char* BarEffect = "ui_JingYanCao_01_Xiu01_TY";
constexpr const char* ModelName = "Radada";
constexpr float PointOffset = 512;
constexpr std::string_view MaskTexture = "_MaskTex";

int PlayerLevel() {
    return Player::Me()->baseInfo()->level;
}

} // namespace

// The window.

void HolyMarkMakeUI::Describe(Class<HolyMarkMakeUI>& c) {
    c.Base<View>();
    c.Field<&HolyMarkMakeUI::playerRoot>();
    c.Field<&HolyMarkMakeUI::Content>();
    c.Field<&HolyMarkMakeUI::filterContent>();
    c.Field<&HolyMarkMakeUI::holyMarkNameTxt>();
    c.Field<&HolyMarkMakeUI::lvTxt>();
    c.Field<&HolyMarkMakeUI::uINodeSliderTextTween>();
    c.Field<&HolyMarkMakeUI::sliderTxt>();
    c.Field<&HolyMarkMakeUI::sliderSpitGroup>();
    c.Field<&HolyMarkMakeUI::sliderBg>();
    c.Field<&HolyMarkMakeUI::sliderEffLine>();
    c.Field<&HolyMarkMakeUI::sliderEffPoint>();
    c.Field<&HolyMarkMakeUI::TipsText>();
    c.Field<&HolyMarkMakeUI::seniorLuckText>();
    c.Field<&HolyMarkMakeUI::moneyText>();
    c.Field<&HolyMarkMakeUI::MoneyIcon>();
    c.Field<&HolyMarkMakeUI::seniorMoneyText>();
    c.Field<&HolyMarkMakeUI::seniorMoneyIcon>();
    c.Field<&HolyMarkMakeUI::makeBtn>();
    c.Field<&HolyMarkMakeUI::seniorMakeBtn>();
    c.Field<&HolyMarkMakeUI::ItemContent>();
    c.Field<&HolyMarkMakeUI::MakeUI>();
    c.Field<&HolyMarkMakeUI::MakeUIIcon>();
    c.Field<&HolyMarkMakeUI::makeUIHolyMarkNameTxt>();
    c.Field<&HolyMarkMakeUI::makeUILvTxt>();
    c.Field<&HolyMarkMakeUI::MarkSuccPart>();
    c.Field<&HolyMarkMakeUI::rightTipRoot>();
    c.Field<&HolyMarkMakeUI::closeTipBtnGo>();
    c.Field<&HolyMarkMakeUI::Tip>();
    c.Field<&HolyMarkMakeUI::TipName>();
    c.Field<&HolyMarkMakeUI::TipMsg>();
    c.Field<&HolyMarkMakeUI::TipFuncMsg>();
    c.Field<&HolyMarkMakeUI::blockGo>();
    c.Field<&HolyMarkMakeUI::CNLayout>();
    c.Field<&HolyMarkMakeUI::JPLayout>();
    c.Field<&HolyMarkMakeUI::canMakeCor>();
    c.Field<&HolyMarkMakeUI::cantMakeCor>();
    c.Field<&HolyMarkMakeUI::m_xWidth>();
    c.Field<&HolyMarkMakeUI::m_yHeight>();
    c.Field<&HolyMarkMakeUI::m_centerPos>();
    c.Field<&HolyMarkMakeUI::moveSpeed>();
    c.Field<&HolyMarkMakeUI::yEffRate>();
    c.Field<&HolyMarkMakeUI::scaleRate>();
    c.Field<&HolyMarkMakeUI::blurRate>();
    c.Field<&HolyMarkMakeUI::colseRatateSpeed>();
    c.Field<&HolyMarkMakeUI::m_moveEvent>();
    c.Field<&HolyMarkMakeUI::m_moveEvent1>();
    c.Method<&HolyMarkMakeUI::MakeBtn>();
    c.Method<&HolyMarkMakeUI::SeniorMakeBtn>();
    c.Method<&HolyMarkMakeUI::OnClickOpenMakeUI>();
    c.Method<&HolyMarkMakeUI::OnClickCloseMakeUI>();
    c.Method<&HolyMarkMakeUI::OnClickOpenTip>();
    c.Method<&HolyMarkMakeUI::OnClickCloseTip>();
    c.Method<&HolyMarkMakeUI::CloseTip>();
}

void HolyMarkMakeUI::OnCreate() {
    View::OnCreate();
    SetActive(MakeUI, false);
    const Ref<GameConfig> config = GameConfig::singleton();
    const int language = config ? static_cast<int>(config->Language()) : -1;
    // Moves the nodes of the matching layout behind their siblings, in list order. Another
    // language, or no config at all (-1), leaves the order as it is.
    const List<Ref<Node>>* layout = language == ChinaLanguage   ? &CNLayout
                                    : language == JapanLanguage ? &JPLayout
                                                                : nullptr;
    if (layout)
        for (const Ref<Node>& each : *layout)
            if (each)
                each->SetAsLastSibling();
}

void HolyMarkMakeUI::CreateImp() {
    if (playerRoot)
        GetPlayerLogic<hero::IHeroLogic>()->CreateCardModelByName(playerRoot, resources(), ModelName);
    if (const Ref<money::ITopMoneyTitle> title = money::AddTitleBar(*this, ClientText(TitleText))) {
        title->RegisterRegularHelpBtn(HelpText);
        title->ShowMoneys({money::Currency::Gold, money::Currency::SystemYB});
    }
    // Opened without data, the window keeps openSelectMod as it was, and OnStart decides by that.
    if (const Ref<MakeHolyMarkWindowData> data = Data<MakeHolyMarkWindowData>()) {
        openSelectMod = data->mod;
        SetSelectType(data->mod, data->level);
    }
}

// Stores the level alone; the mode travels through openSelectMod. A level of 0 or less keeps the
// present one.
void HolyMarkMakeUI::SetSelectType(int, int lv) {
    if (lv > 0)
        selectHolyMarkLevel = lv;
}

void HolyMarkMakeUI::OnStart() {
    View::OnStart();
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    // Gathers each mark level once, in table order. Tabs and ring both depend on it:
    // GetHolyUnlockMaxLv finds nothing while the list is empty.
    if (makes)
        for (const Ref<makemark_ITEM>& row : makes->items())
            if (row && !holyMarkLv.Contains(row->holymark_lv))
                holyMarkLv.Add(row->holymark_lv);
    const Ref<ToggleGroup> group = filterContent ? filterContent->Get<ToggleGroup>() : nullptr;
    for (const int lv : holyMarkLv)
        if (filterContent) {
            const Ref<HolyMarkFilterBtn> tab = AddWidget<HolyMarkFilterBtn>(FilterBtnPath, filterContent);
            tab->Init(lv, [this](int level) { ClickFilterBtn(level); }, group);
            filterBtns.Add(tab);
        }
    // The ring must exist before SetTarAngle looks up a mode in it, and the tabs before that call
    // too, since SelectChange locks and picks among them.
    InitHolyMarkMake(0);
    if (openSelectMod >= 1) {
        SetTarAngle(openSelectMod);
        // Comes after the mode is chosen, as the panel's level check reads curSelectIndex. That
        // check can still refuse to open it.
        OnClickOpenMakeUI();
    } else {
        SetTarAngle(1);
    }
    AttachDrag(m_moveEvent);
    AttachDrag(m_moveEvent1);
    RefreshExpBufer();
    if (sliderEffLine)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(BarEffect, sliderEffLine))
            effect->SetDepth(BarEffectDepth);
    RefreshLucky();
}

void HolyMarkMakeUI::OnEnable() {
    View::OnEnable();
    // Paired with the removal in OnDisable, so results are shown just while the window is enabled,
    // and enabling it again does not subscribe twice.
    GetPlayerLogic<IHolyMarkLogic>()->MakeHolyMarkEvent.Add<&HolyMarkMakeUI::MakeHolyMarkSucc>(this);
}

void HolyMarkMakeUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IHolyMarkLogic> logic = FindPlayerLogic<IHolyMarkLogic>())
        logic->MakeHolyMarkEvent.RemoveAll(this);
    View::OnDisable();
}

void HolyMarkMakeUI::Close() {
    View::Close();
    CloseCallBack.Raise();
}

// Null when the chosen mode has no row at the chosen level; callers must check.
Ref<makemark_ITEM> HolyMarkMakeUI::MakeRow() const {
    return MakeRowOf(selectHolyMarkLevel, curSelectIndex);
}

// Luck is saved per mark level, not per mode, so modes of the same level share one bar. Without
// saved data it counts as 0.
int HolyMarkMakeUI::Luck() const {
    const Ref<HolyMarkDatas> saved = GetPlayerLogic<IHolyMarkLogic>()->Saved();
    return saved ? saved->luckyDic.Get(selectHolyMarkLevel) : 0;
}

// The cap depends on the luck reached so far as well as on the level, so it has to be asked for
// again after a make. Without the table the luck is its own cap.
int HolyMarkMakeUI::LuckCap() const {
    const Ref<markstar_Table> stars = markstar_Table::singleton();
    return stars ? stars->GetMaxLuckyValueByLuckyValue(selectHolyMarkLevel, Luck()) : Luck();
}

// The first row of the type decides, even if it has no texts; the name is then empty.
std::string HolyMarkMakeUI::GetNameByType(int type) {
    if (const Ref<holymark_Table> marks = holymark_Table::singleton())
        for (const Ref<holymark_ITEM>& row : marks->items())
            if (row && row->type == type) {
                const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(row->id);
                return texts ? texts->name : std::string();
            }
    return {};
}

// True means that a row of the type exists, not that it has texts: both strings may still be
// empty. They are cleared first, so nothing of the caller's remains.
bool HolyMarkMakeUI::GetTipByType(int type, std::string& msg, std::string& funcMsg) {
    msg.clear();
    funcMsg.clear();
    if (const Ref<holymark_Table> marks = holymark_Table::singleton())
        for (const Ref<holymark_ITEM>& row : marks->items())
            if (row && row->type == type) {
                if (const Ref<holymark_s_ITEM> texts = holymark_s_Table::Find(row->id)) {
                    msg = texts->res;
                    funcMsg = texts->funcTips;
                }
                return true;
            }
    return false;
}

// Choosing a mode and a level.

void HolyMarkMakeUI::SelectChange(int id) {
    // Dragging calls this on each movement, so an unchanged mode must cost nothing.
    if (id == curSelectIndex)
        return;
    curSelectIndex = id;
    for (const Ref<HolyMarkFilterBtn>& tab : filterBtns) {
        const Ref<makemark_ITEM> row = MakeRowOf(tab->Lv(), curSelectIndex);
        // The mode has no row at this tab's level, so the tab keeps its former state.
        if (!row)
            continue;
        const bool open = PlayerLevel() >= row->player_lv;
        tab->SetInteract(open);
        if (!open)
            tab->SetOpenLv(row->player_lv);
    }
    // The last open tab in list order is picked. If the tabs need player levels 10, 20 and 40, a
    // player of level 25 lands on the second.
    Ref<HolyMarkFilterBtn> last;
    for (const Ref<HolyMarkFilterBtn>& tab : filterBtns)
        if (const Ref<makemark_ITEM> row = MakeRowOf(tab->Lv(), curSelectIndex); row && PlayerLevel() >= row->player_lv)
            last = tab;
    if (last)
        last->Select();
    // Called directly too, so that the texts follow the new mode even when no tab is open to be
    // selected.
    SelectChange();
    RefreshOtherHolyMark();
}

void HolyMarkMakeUI::ClickFilterBtn(int lv) {
    const Values& values = Values::Get();
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    // While this guide is running, any tab leads to the level of the guide's own mark. If that
    // mark has no row, the choice stays unchanged.
    if (guides && guides->GetGuideStatus(values.Design_Id) == guide::GuideEnum::Status::Doing) {
        const Ref<holymark_ITEM> row = holymark_Table::Find(values.Design_HolyMark_Id);
        if (!row) {
            MyLog::LogError("HolyMarkMakeUI ClickFilterBtn holymark_Table=null,id={0}", values.Design_HolyMark_Id);
            return;
        }
        lv = row->level;
    }
    selectHolyMarkLevel = lv;
    SelectChange();
}

void HolyMarkMakeUI::SelectChange() {
    const std::string name = GetNameByType(curSelectIndex);
    SetText(holyMarkNameTxt, name);
    SetText(makeUIHolyMarkNameTxt, name);
    SetText(lvTxt, ClientText(LevelTextBase + selectHolyMarkLevel));
    SetText(makeUILvTxt, ClientText(LevelTextBase + selectHolyMarkLevel));
    if (const Ref<holymark_Table> marks = holymark_Table::singleton())
        if (const Ref<holymark_ITEM> row =
                marks->GetHolyMarkItemByLvRarityAndMakeMod(selectHolyMarkLevel, 1, curSelectIndex))
            SetPicture(MakeUIIcon, IconPath(row->iconset, row->iconimg));
    // The last child is the front card. It may still be another mode's, for instance before the
    // ring has been restacked, and must then not be given this level.
    if (Content && Content->childCount() > 0)
        if (const Ref<MakeMenuItem> front = Content->children().Last()->Get<MakeMenuItem>();
            front && front->mType == curSelectIndex)
            front->Refresh(selectHolyMarkLevel);
    RefreshMakeInfo(false);
    SplitBar();
}

// Divides the luck bar into equal cells by laying separators between them: five cells take four
// separators.
void HolyMarkMakeUI::SplitBar() {
    const Ref<GridLayout> group = sliderSpitGroup ? sliderSpitGroup->Get<GridLayout>() : nullptr;
    const Ref<markstar_Table> stars = markstar_Table::singleton();
    if (!group || !stars || !uINodeSliderTextTween)
        return;
    const int cells = stars->GetGridCountByLevel(selectHolyMarkLevel);
    // Under one cell the separators stay as they are.
    if (cells < 1)
        return;
    const float width = uINodeSliderTextTween->node()->size().x;
    const float cell = group->cellSize().x;
    // Shares out what the separators leave free. A bar 400 wide with five cells and separators 4
    // wide gives (400 - 16) / 5 = 76.8.
    const float spacing = (width - cell * static_cast<float>(cells - 1)) / static_cast<float>(cells);
    group->SetSpacing(Vector2{spacing, group->spacing().y});
    Padding padding = group->padding();
    // The same gap goes before the first separator, cut to whole units: 76.8 becomes 76.
    padding.left = static_cast<int>(spacing);
    group->SetPadding(padding);
    const int wanted = cells - 1;
    // The children have to go at once, since the loop counts them again on each pass.
    while (sliderSpitGroup->childCount() > wanted && sliderSpitGroup->childCount() > 0)
        sliderSpitGroup->children()[0]->DestroyNow();
    // New separators are copies of the first, so one must be there; without any the loop ends
    // instead of running on.
    while (sliderSpitGroup->childCount() < wanted && sliderSpitGroup->childCount() > 0)
        sliderSpitGroup->children()[0]->Clone(sliderSpitGroup);
}

// Redraws all that depends on mode, level and luck. After a make the bar runs to its new value,
// and the spark at its end is left to MakeHolyMarkSuccRefreshExp; otherwise both are set at once,
// together with the numbers.
void HolyMarkMakeUI::RefreshMakeInfo(bool isMakeSuc) {
    RefreshMenuItem();
    RefreshMakeBtnState();
    const Ref<markstar_Table> stars = markstar_Table::singleton();
    const int luck = Luck();
    const int cap = LuckCap();
    if (stars)
        SetText(TipsText,
                ClientText(LuckRankLine,
                           ClientText(RankNameBase + stars->GetLuckyRankByLuckyValue(selectHolyMarkLevel, luck))));
    // The whole part stands for a full bar to run through, the fraction for where to stop. If a
    // make fills the bar and leaves 10 of 100, the target is 1.1.
    const float target =
        (cap > 0 ? static_cast<float>(luck) / static_cast<float>(cap) : 0) + static_cast<float>(makeSliderCount);
    if (uINodeSliderTextTween) {
        uINodeSliderTextTween->maxCount = static_cast<float>(cap);
        if (isMakeSuc) {
            uINodeSliderTextTween->ChangeFullZero(true);
            uINodeSliderTextTween->RunTween(target);
        } else {
            uINodeSliderTextTween->ChangeFullZero(false);
            uINodeSliderTextTween->SliderValue(target);
        }
    }
    if (!isMakeSuc) {
        SetText(sliderTxt, ClientText(LuckNumbers, luck, cap));
        RefreshExpBufer();
    }
    RefreshConsumeMoney(true);
    RefreshLucky();
    InitSynthetise();
}

void HolyMarkMakeUI::RefreshExpBufer() {
    // A cap of 0 cannot be divided by; the spark then stands at the start.
    const int cap = LuckCap();
    SetBufferSliderValue(cap > 0 ? static_cast<float>(Luck()) / static_cast<float>(cap) : 0);
}

void HolyMarkMakeUI::SetBufferSliderValue(float value) {
    // Drops full bars, so 1.25 becomes 0.25. Exactly 1 is spared, since it would otherwise turn
    // from full into empty.
    if (value != 1)
        value -= std::floor(value);
    const Ref<Canvas> root = canvas();
    if (!root || !sliderBg || !sliderEffPoint)
        return;
    const float width = root->node()->size().x;
    // The bar's length comes from the canvas width and the bar's two insets: 1920 with offsets 100
    // and -100 gives 1720.
    const float length = width - sliderBg->offsetMin().x + sliderBg->offsetMax().x;
    Vector3 place = sliderEffPoint->localPosition();
    // Continuing those numbers, value 0 gives 100 - 512 - 860 = -1272 and value 1 gives 448, one
    // bar length further on.
    place.x = sliderBg->offsetMin().x - PointOffset - length / 2 + value * length;
    sliderEffPoint->SetLocalPosition(place);
    if (sliderEffLine)
        for (const Ref<ParticleSystem>& particles : sliderEffLine->GetAllBelow<ParticleSystem>(Search::All))
            particles->material()->SetTextureOffset(MaskTexture, {1 - value, 0});
}

void HolyMarkMakeUI::RefreshLucky() {
    const Ref<makemark_ITEM> row = MakeRow();
    if (!row)
        return;
    // The senior make's luck as a percentage of the normal one, in whole numbers: 25 against 10
    // gives 250, 10 against 3 gives 333. A normal luck of 0 is caught before the division.
    SetText(seniorLuckText,
            ClientText(SeniorLuckText, row->lucyvalue == 0 ? 0 : row->senior_lucyvalue * 100 / row->lucyvalue));
}

// Also receives the answer of BuyMoney, so false means that nothing was bought and the prices can
// stay.
void HolyMarkMakeUI::RefreshConsumeMoney(bool b) {
    if (!b)
        return;
    const Ref<makemark_ITEM> row = MakeRow();
    const Ref<money::IMoneyLogic> wallet = GetPlayerLogic<money::IMoneyLogic>();
    const std::array<std::tuple<Ref<money::MoneyIconUI>, Ref<Label>, MakeItem>, 2> prices{
        std::tuple{MoneyIcon, moneyText, row ? row->normalCurrency : MakeItem{}},
        std::tuple{seniorMoneyIcon, seniorMoneyText, row ? row->seniorCurrency : MakeItem{}}};
    for (const auto& [iconUI, text, price] : prices) {
        // Without a row there is no price, so icon and amount are hidden rather than left at the
        // last choice's.
        SetActive(iconUI, row != nullptr);
        SetActive(text, row != nullptr);
        if (!row)
            continue;
        if (iconUI)
            iconUI->ResetIcon(money::Currency{price.item});
        const bool short_ = wallet->GetMoneyCount(money::Currency{price.item}) < price.count;
        const std::string amount = std::to_string(price.count);
        SetContent(text, short_ ? ColorUtils::GetColorContent(amount, ShortOfMoney) : amount);
    }
    // The balance may have changed, and with it whether a make can be paid.
    if (row)
        RefreshMakeBtnState();
}

// Rebuilds the grids of materials and colours the mark's name by whether all of them are at hand.
// Without a row the former grids stay.
void HolyMarkMakeUI::InitSynthetise() {
    const Ref<makemark_ITEM> row = MakeRow();
    const Ref<backpack::IBackPackLogic> bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!row)
        return;
    ClearChildren(ItemContent);
    itemList.Clear();
    haveItemTotalCountDic.Clear();
    needItemSingleCountDic.Clear();
    bool all = true;
    for (const MakeItem& cost : row->MakeItems) {
        const std::optional<Reward> kind = reward::TranslateRewardType(cost.type);
        // A cost whose type has no translation is left out of both the grids and the colour.
        if (!kind)
            continue;
        // Money materials count here, unlike in GetJudge, so the name can have the colour for
        // "cannot make" while the judge still allows the make. After the first one missing no more
        // are checked, but their grids are still built.
        all = all && Covered(cost, true);
        const int held = bag->GetItemCount(cost.item, backpack::ItemType{cost.type});
        // Both tables are keyed by item alone, so a row that lists an item twice keeps the last
        // entry.
        haveItemTotalCountDic.Set(cost.item, held);
        needItemSingleCountDic.Set(cost.item, cost.count);
        const Ref<backpack::IItem> shown = bag->GeBackPackItem(cost.item, cost.count, backpack::ItemType{cost.type});
        if (!shown || !ItemContent)
            continue;
        if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(shown, ItemContent)) {
            grid->SetCountVisible(false);
            grid->SetBottomCountVisible(true);
            // Shows held against needed, which is why the grid's ordinary count is switched off.
            grid->SetBottomCountText(held, cost.count);
            grid->SetTipShowType(backpack::TipType::Detailed);
            grid->SetTipsVisible(true);
            itemList.Add(grid);
        }
    }
    SetColor(holyMarkNameTxt, all ? canMakeCor : cantMakeCor);
    SetColor(lvTxt, all ? canMakeCor : cantMakeCor);
}

// Sets how the two buttons appear. Make judges again at the press, so a state that has changed
// since is caught there.
void HolyMarkMakeUI::RefreshMakeBtnState() {
    const auto show = [](const Ref<Node>& button, bool enabled) {
        if (const Ref<AButton> shown = button ? button->GetBelow<AButton>() : nullptr)
            shown->SetShowEnable(enabled);
    };
    show(seniorMakeBtn, GetJudge(true).statu == MakeJudgeEnum::Success);
    show(makeBtn, GetJudge(false).statu == MakeJudgeEnum::Success);
}

// Foretells whether the next make fills the bar: 95 + 5 against a cap of 100 gives 1, 94 + 5 gives
// 0. It reads the luck as it stands, so it has to be asked before the make changes it.
int HolyMarkMakeUI::GetSliderMaxCount() const {
    const Ref<makemark_ITEM> row = MakeRow();
    return row && Luck() + row->lucyvalue >= LuckCap() ? 1 : 0;
}

// The first obstacle wins, in the order row, player level, price, materials. The second value
// depends on the first: the player level needed, the currency that is short, or 0.
MakeJudge HolyMarkMakeUI::GetJudge(bool isSenior) const {
    const Ref<makemark_ITEM> row = MakeRow();
    if (!row || row->MakeItems.IsEmpty()) {
        MyLog::LogError("MakeBtn lv:{0},mod:{1} makemark_ITEM is null!", selectHolyMarkLevel, curSelectIndex);
        return {MakeJudgeEnum::NotFindItem, 0};
    }
    if (PlayerLevel() < row->player_lv)
        return {MakeJudgeEnum::Level, row->player_lv};
    const MakeItem& price = isSenior ? row->seniorCurrency : row->normalCurrency;
    if (GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency{price.item}) < price.count)
        return {MakeJudgeEnum::Money, price.item};
    // Materials paid in money play no part here.
    for (const MakeItem& cost : row->MakeItems)
        if (!Covered(cost, false))
            return {MakeJudgeEnum::Mater, 0};
    return {MakeJudgeEnum::Success, 0};
}

void HolyMarkMakeUI::Make(bool isSenior) {
    // Taken before the request, while Luck still gives the old value; RefreshMakeInfo uses it once
    // the result is in.
    makeSliderCount = GetSliderMaxCount();
    const MakeJudge judge = GetJudge(isSenior);
    switch (judge.statu) {
    case MakeJudgeEnum::Success:
        // Nothing is redrawn here. The marks arrive through MakeHolyMarkEvent.
        GetPlayerLogic<IHolyMarkLogic>()->MakeHolyMark(selectHolyMarkLevel, curSelectIndex, isSenior);
        break;
    case MakeJudgeEnum::Level:
        ShowTip(ClientText(PlayerLevelNeeded, selectHolyMarkLevel));
        break;
    case MakeJudgeEnum::Money:
        GetPlayerLogic<money::IMoneyLogic>()->BuyMoney(money::Currency{judge.param},
                                                       [this](bool bought) { RefreshConsumeMoney(bought); });
        break;
    case MakeJudgeEnum::Mater:
        ShowTip(MaterialsMissing);
        break;
    default:
        MyLog::LogError("HolyMarkMakeUi MakeBtn {0}", judge.statu);
        break;
    }
}

// After a make.

void HolyMarkMakeUI::MakeHolyMarkSucc(const List<Ref<DBHolyMarkData>>& list) {
    // The two routines run side by side: one shows the marks, the other moves the luck bar.
    StartRoutine(PlayMarkSuccEffect(list));
    StartRoutine(MakeHolyMarkSuccRefreshExp());
}

// Takes the list by value, because a routine can outlive the event call that passed it.
Routine HolyMarkMakeUI::PlayMarkSuccEffect(List<Ref<DBHolyMarkData>> list) {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(MakeSound);
    const Ref<Node> trans = RefreshMarkSuccPart(list);
    co_await EndOfFrame();
    // Nothing made: no grid, so no effect, but the blocker goes all the same.
    if (trans)
        if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(SuccessEffect, trans))
            effect->SetDepth(SuccessEffectDepth);
    SetActive(blockGo, false);
}

Routine HolyMarkMakeUI::MakeHolyMarkSuccRefreshExp() {
    RefreshMakeInfo(true);
    // The bar is already running by now; the spark is moved to the new luck 0.4 seconds later.
    co_await Seconds(0.4f);
    RefreshExpBufer();
}

// Adds a grid per mark and returns that of the last one, or null with none. Grids of earlier makes
// stay until the panel is opened again.
Ref<Node> HolyMarkMakeUI::RefreshMarkSuccPart(const List<Ref<DBHolyMarkData>>& list) {
    // Counts results since the panel was opened, even those that add no grid.
    ++makeCount;
    Ref<Node> last;
    if (!MarkSuccPart)
        return last;
    for (const Ref<DBHolyMarkData>& mark : list) {
        const Ref<backpack::IItemGrid> grid = AddWidget<backpack::IItemGrid>(GridPath, MarkSuccPart);
        grid->SetData(mark);
        grid->SetTipsVisible(false);
        grid->SetCountVisible(false);
        grid->clickAction.Add(this, [this](const Ref<backpack::IItemGrid>& tapped) { Grid_clickAction(tapped); });
        const Ref<Node> gridNode = As<Component>(grid)->node();
        // Newest first: marks A, B, C end up as C, B, A, so the returned grid leads the row.
        gridNode->SetAsFirstSibling();
        last = gridNode;
    }
    return last;
}

// The tip's root is shown before the tip is loaded and its tween started. A grid whose data is no
// holy mark opens the root without setting a new tip.
void HolyMarkMakeUI::Grid_clickAction(const Ref<backpack::IItemGrid>& grid) {
    SetActive(rightTipRoot, true);
    SetActive(closeTipBtnGo, true);
    const Ref<DBHolyMarkData> mark = grid ? As<DBHolyMarkData>(grid->GetData()) : nullptr;
    if (const Ref<HolyMarkGridTipItem> tip = LoadHolyMarkTip(mark, rightTipRoot, {}, false)) {
        tip->node()->SetActive(true);
        if (const Ref<UINodeScaleTween> tween = tip->node()->Get<UINodeScaleTween>())
            tween->RunTween();
    }
}

Ref<HolyMarkGridTipItem> HolyMarkMakeUI::LoadHolyMarkTip(const Ref<DBHolyMarkData>& data, const Ref<Node>& parent,
                                                         Action<> closeCallback, bool isNewTipUI) {
    if (!data || !parent)
        return nullptr;
    // One tip serves all marks: the parent's first child is used again with new data. So
    // isNewTipUI matters just for the first load under a parent, and the result is null if that
    // child is not a tip.
    const Ref<HolyMarkGridTipItem> tip =
        parent->childCount() > 0 ? parent->children()[0]->Get<HolyMarkGridTipItem>()
                                 : AddWidget<HolyMarkGridTipItem>(isNewTipUI ? NewTipPath : TipPath, parent);
    if (tip)
        tip->SetRefineData(data, std::move(closeCallback), true);
    return tip;
}

// Hides the tip without destroying it, which lets LoadHolyMarkTip use it again.
void HolyMarkMakeUI::CloseTip() {
    SetActive(rightTipRoot, false);
    SetActive(closeTipBtnGo, false);
}

// The make panel and the mode's description.

void HolyMarkMakeUI::OnClickOpenMakeUI() {
    if (holyMarkLv.IsEmpty())
        return;
    // The list is in table order, so the lowest level has to be searched for. If the player cannot
    // make even that one in this mode, the panel stays shut and the tip names the level needed.
    int lowest = holyMarkLv[0];
    for (const int lv : holyMarkLv)
        lowest = std::min(lowest, lv);
    const Ref<makemark_ITEM> row = MakeRowOf(lowest, curSelectIndex);
    if (!row)
        return;
    if (PlayerLevel() < row->player_lv) {
        ShowTip(PanelLevelNeeded, row->player_lv);
        return;
    }
    // Clears the marks shown from the last time, in step with makeCount below.
    ClearChildren(MarkSuccPart);
    SetActive(MakeUI, true);
    if (MakeUI)
        AddReturnInstance(MakeUI, [this] { return IsMakeUIOpen(); }, [this] { return ClickCloseMakeUI(); });
    makeCount = 0;
}

void HolyMarkMakeUI::OnClickCloseMakeUI() {
    SetActive(MakeUI, false);
}

bool HolyMarkMakeUI::IsMakeUIOpen() const {
    // A panel left active under a hidden parent does not count as open.
    return MakeUI && MakeUI->activeInTree();
}

bool HolyMarkMakeUI::ClickCloseMakeUI() {
    OnClickCloseMakeUI();
    return true;
}

void HolyMarkMakeUI::OnClickOpenTip() {
    SetActive(Tip, true);
    SetText(TipName, GetNameByType(curSelectIndex));
    std::string msg;
    std::string funcMsg;
    // For a type without a row the two descriptions keep their former text, while the name above
    // is set in any case.
    if (GetTipByType(curSelectIndex, msg, funcMsg)) {
        SetText(TipMsg, msg);
        SetText(TipFuncMsg, funcMsg);
    }
}

void HolyMarkMakeUI::OnClickCloseTip() {
    SetActive(Tip, false);
}

} // namespace game::holy_mark
