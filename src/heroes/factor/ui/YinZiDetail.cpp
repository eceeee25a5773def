/*
 * Draws the factor tab from the hero's board and sends its requests. Refresh and
 * RefreshFactorEvent lead to InitList, which loads the board and the plan into factorData and
 * factor_mod_item and then redraws the section, the list and the attributes; those steps read the
 * two fields, so they come after. CombinClick asks the factor logic to combine or to fill. The
 * answer to a combine arrives through CombinFactorEvent and starts PlayCombine, whose callbacks
 * refresh the list, and the list items get ShowYinZiCombinTip as their own callback.
 */
#include "heroes/factor/ui/YinZiDetail.h"

#include "economy/money/api/ITopMoneyTitle.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "heroes/factor/FactorPublic.h"
#include "heroes/factor/api/IFactorLogic.h"
#include "heroes/factor/api/Windows.h"
#include "heroes/factor/ui/YinZiItem.h"
#include "heroes/factor/ui/YinZiListItem.h"
#include "heroes/factor/ui/YinZiProsItem.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/windows/UIMgr.h"

namespace game::factor {
namespace {

using battle::ProType;

constexpr int CombineText = 910;
constexpr int FillText = 911;
constexpr int CombineRefusedTip = 613;
constexpr int RuleText = 629;
constexpr int LinkEffectDepth = 109;

Ref<YinZiProsItem> RowOf(const Ref<Node>& node) {
    return node ? node->Get<YinZiProsItem>() : nullptr;
}

} // namespace

void YinZiDetail::Describe(Class<YinZiDetail>& c) {
    c.Base<MenuDetail>();
    c.Field<&YinZiDetail::attackAttrTrans>();
    c.Field<&YinZiDetail::hpAttrTrans>();
    c.Field<&YinZiDetail::attatck_aAttrTrans>();
    c.Field<&YinZiDetail::hp_aAttrTrans>();
    c.Field<&YinZiDetail::yinziroot>();
    c.Field<&YinZiDetail::YinziCombinNodes>();
    c.Field<&YinZiDetail::Button>();
    c.Field<&YinZiDetail::ButtonText>();
    c.Field<&YinZiDetail::CombinMaxText>();
    c.Field<&YinZiDetail::ShowFactorLinkEffecWaitTime>();
    c.Field<&YinZiDetail::factorLinkEffect>();
    c.Field<&YinZiDetail::diWenRoot>();
    c.Field<&YinZiDetail::flyEffectIntervalTime>();
    c.Field<&YinZiDetail::factorLinkName>();
    c.Method<&YinZiDetail::CombinClick>();
}

void YinZiDetail::OnEnable() {
    const Ref<IFactorLogic> logic = GetPlayerLogic<IFactorLogic>();
    // Added here and removed in OnDisable, so the tab answers these events only while it is
    // enabled.
    logic->CombinFactorEvent.Add<&YinZiDetail::YinZiCombinNotifyAsync>(this);
    logic->RefreshFactorEvent.Add<&YinZiDetail::RefreshFactor>(this);
}

void YinZiDetail::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IFactorLogic> logic = FindPlayerLogic<IFactorLogic>()) {
        logic->CombinFactorEvent.RemoveAll(this);
        logic->RefreshFactorEvent.RemoveAll(this);
    }
}

void YinZiDetail::Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
                       const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    MenuDetail::Init(type, state, topMoneyTitle);
}

void YinZiDetail::Open() {
    MenuDetail::Open();
    if (mTopMoneyTitle)
        mTopMoneyTitle->RegisterRegularHelpBtn(RuleText);
}

void YinZiDetail::Close() {
    MenuDetail::Close();
}

void YinZiDetail::Refresh(int resid, bool change) {
    MenuDetail::Refresh(resid, change);
    // true makes lines that are already lit get their effect at once; RefreshFactor passes false,
    // so a newly lit line waits first.
    InitList(true);
}

void YinZiDetail::InitList(bool isFirst) {
    const Ref<hero_ITEM> heroRow = HeroTable::Find(heroID);
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (!heroRow || !tables->_Heros || !tables->_Heros->GetItemByID(heroID))
        return;
    // Without a hero the board is null too, and the tab keeps its last drawing.
    factorData = hero ? GetPlayerLogic<IFactorLogic>()->GetHeroFactorData(hero->guid()) : nullptr;
    if (!factorData) {
        MyLog::LogError("YinziDetail Refresh factordata is null herocardID:{0}", heroID);
        return;
    }
    factor_mod_item = factor_mod_Table::Find(heroRow->factor_mod_id);
    if (!factor_mod_item || factor_mod_item->factor_links.IsEmpty()) {
        MyLog::LogError("InitList factor_mod_item is null;{0}", heroID);
        return;
    }
    // The step equals the number of links once the last section is combined, so it is clamped to
    // stay a valid index: with 16 links, step 16 shows section 15.
    const int shown = std::min(factorData->FactorModStep(), factor_mod_item->factor_links.Count() - 1);
    InitYinZiCombin(shown, factor_mod_item->factor_links[shown], isFirst);
    RefreshYinziListItem(false, true);
    RefreshAttr();
    // CombinClick uses this index to remember which link it combines.
    selectStep = shown;
}

void YinZiDetail::InitYinZiCombin(int step, int id, bool isFirst) {
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(id);
    if (!link) {
        MyLog::LogError("InitYinZiCombin factor_link_item is null factorid:{0}", id);
        return;
    }
    const Ref<factor_link_s_ITEM> linkText = factor_link_s_Table::Find(id);
    if (!linkText) {
        MyLog::LogError("YinZiListGridTip SetData factor_link_s_item is null factor_links_id:{0}", id);
        return;
    }
    SetText(factorLinkName, linkText->name);
    const int modStep = factorData->FactorModStep();
    List<bool> lit;
    for (int i = 0; i < YinziCombinNodes.Count(); ++i) {
        // A link with fewer factors than there are slot nodes gives id 0 to the rest.
        const int factorId = link->factors.HasIndex(i) ? link->factors[i] : 0;
        const Ref<Node>& slotNode = YinziCombinNodes[i];
        // The slot widget is created on the first pass and reused as the node's first child after
        // that.
        Ref<YinZiItem> slot = slotNode->children().IsEmpty() ? nullptr : slotNode->children()[0]->Get<YinZiItem>();
        if (!slot) {
            slot = AddWidget<YinZiItem>(YinZiItem::Path, slotNode);
            slot->node()->SetName(std::to_string(factorId));
        }
        // A slot is lit when the board holds the very factor the link wants there, or when the
        // section lies behind the board's step and so is already combined.
        const bool on = (factorData->factorSlots && factorData->factorSlots->HasIndex(i) &&
                         (*factorData->factorSlots)[i] == factorId) ||
                        step < modStep;
        lit.Add(on);
        slot->Init(i, factorId, on, hero);
    }
    // A line's parent is named after the two slot nodes it joins, as in "a-b". Both orders of a
    // pair are tried, so the name may start with either slot; names that are not found are
    // skipped.
    if (diWenRoot)
        for (int a = 0; a < YinziCombinNodes.Count(); ++a)
            for (int b = 0; b < YinziCombinNodes.Count(); ++b) {
                if (a == b)
                    continue;
                const Ref<Node> pair = diWenRoot->Find(YinziCombinNodes[a]->name() + "-" + YinziCombinNodes[b]->name());
                if (!pair || pair->children().IsEmpty())
                    continue;
                const Ref<Node> line = pair->children()[0];
                // Read before SetActive overwrites it; it tells a line that was lit before from
                // one that has just become lit.
                const bool wasActive = line->active();
                line->SetActive(lit[a] && lit[b]);
                // The old effect goes on each pass, otherwise every refresh would put another one
                // on the line.
                DestroySubTrans(line, true);
                if (!line->active())
                    continue;
                if (isFirst || wasActive)
                    CreateLinkEffect(line);
                else
                    StartRoutine(ShowFactorLinkEffecAsync(line));
            }
    // When InitList calls, this holds only after the last section is combined, since the clamp
    // then puts step below modStep: 15 < 16. There is nothing left to press, so the text replaces
    // the button.
    if (step < modStep) {
        SetActive(CombinMaxText, true);
        SetActive(Button ? Button->node() : nullptr, false);
        return;
    }
    SetActive(CombinMaxText, false);
    SetActive(Button ? Button->node() : nullptr, true);
    // CombinClick makes the same test, so the label and the request agree; change both together.
    if (FactorPublic::CanCombinFactor(factorData)) {
        SetText(ButtonText, ClientText(CombineText));
        if (Button)
            Button->SetShowEnable(true);
    } else {
        SetText(ButtonText, ClientText(FillText));
        const bool fillable =
            FactorPublic::CheckCanFillOrBuildFactor(false, hero.get(), Player::Me()->guid(),
                                                    GetPlayerLogic<backpack::IBackPackPublicLogic>().get(), factorData);
        if (Button)
            Button->SetShowEnable(fillable);
    }
}

void YinZiDetail::CreateLinkEffect(const Ref<Node>& line) {
    if (!factorLinkEffect)
        return;
    // factorLinkEffect serves by its name alone: the manager creates the effect from that name
    // under the line.
    if (const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(factorLinkEffect->name(), line))
        effect->SetDepth(LinkEffectDepth);
}

// The node is taken by value because the routine goes on after the caller's reference has ended.
Routine YinZiDetail::ShowFactorLinkEffecAsync(Ref<Node> parent) {
    co_await Seconds(ShowFactorLinkEffecWaitTime);
    // A refresh during the wait may have turned the line off or removed it, so it is checked
    // again.
    if (parent && parent->active())
        CreateLinkEffect(parent);
}

// Child k of yinziroot stands for link k of the plan. Missing items are created and existing ones
// are set up again in place; both flags go on to each item unchanged.
void YinZiDetail::RefreshYinziListItem(bool isCombinFactor, bool isLast) {
    if (!yinziroot || !factor_mod_item)
        return;
    for (int k = 0; k < factor_mod_item->factor_links.Count(); ++k) {
        Ref<YinZiListItem> item =
            yinziroot->children().HasIndex(k) ? yinziroot->children()[k]->Get<YinZiListItem>() : nullptr;
        if (!item) {
            item = AddWidget<YinZiListItem>(YinZiListItem::Path, yinziroot);
            item->node()->SetName("Section" + std::to_string(k + 1));
        }
        item->Init(k, hero, factor_mod_item->factor_links[k], yinziroot, isCombinFactor, isLast,
                   Bind<&YinZiDetail::ShowYinZiCombinTip>(this));
    }
}

void YinZiDetail::RefreshAttr() {
    // The numbers animate only when the same hero's board has changed since the last call, not on
    // the first showing or after a switch of hero. It must be worked out before lastHeroID and
    // lastFactorData are overwritten below.
    const bool animate = lastHeroID == heroID && lastFactorData && !factorData->Equals(lastFactorData);
    if (!HeroTable::Find(heroID) || !hero)
        return;
    const hero::PropertySet total = hero->GetPublicPro();
    const hero::PropertySet factors = GetPlayerLogic<IFactorLogic>()->GetPros(*hero);
    const std::pair<Ref<Node>, ProType> rows[] = {{attackAttrTrans, ProType::Attack},
                                                  {hpAttrTrans, ProType::HP_Max},
                                                  {attatck_aAttrTrans, ProType::Attack_Assist},
                                                  {hp_aAttrTrans, ProType::HP_Assist}};
    // Each row gets the value without factors and the factors' part apart: a total of 500 with 120
    // from factors gives 380 and 120.
    for (const auto& [rowNode, type] : rows)
        if (const Ref<YinZiProsItem> row = RowOf(rowNode))
            row->SetData(type, total.Get(type) - factors.Get(type), factors.Get(type), animate);
    lastHeroID = heroID;
    if (!lastFactorData)
        lastFactorData = New<FactorData>();
    // The values are copied into an object of the tab's own, so that a later change to the board
    // can be told from what was shown here.
    lastFactorData->Copy(factorData);
}

void YinZiDetail::CombinClick() {
    const Ref<IFactorLogic> logic = GetPlayerLogic<IFactorLogic>();
    if (!hero || !factorData)
        return;
    if (FactorPublic::CanCombinFactor(factorData)) {
        // The link is remembered before sending, because InitList may have moved selectStep to the
        // next section by the time the tip opens.
        if (factor_mod_item && factor_mod_item->factor_links.HasIndex(selectStep))
            combinFactorLinkID = factor_mod_item->factor_links[selectStep];
        logic->CombinFactor(hero->guid());
    } else {
        logic->FastFillFactor(hero->guid());
    }
}

// On success curFactorModStep is the board's new step, one past the section just combined.
void YinZiDetail::YinZiCombinNotifyAsync(bool result, int curFactorModStep) {
    if (!result) {
        ShowTip(CombineRefusedTip);
        return;
    }
    StartRoutine(PlayCombine(curFactorModStep));
}

Routine YinZiDetail::PlayCombine(int curFactorModStep) {
    // The list counts from 0, so new step 3 means the section at index 2 was combined and the
    // flights go there. The target stays null when that child does not exist.
    const Ref<Node> target = yinziroot && yinziroot->children().HasIndex(curFactorModStep - 1)
                                 ? yinziroot->children()[curFactorModStep - 1]
                                 : nullptr;
    const int last = YinziCombinNodes.Count() - 1;
    for (int i = 0; i < YinziCombinNodes.Count(); ++i) {
        const Ref<Node>& slotNode = YinziCombinNodes[i];
        // Each slot runs its own flight, so they overlap when one takes longer than the interval.
        // Every callback refreshes the list, but only the last slot's passes isLast as true.
        if (const Ref<YinZiItem> slot =
                slotNode->children().IsEmpty() ? nullptr : slotNode->children()[0]->Get<YinZiItem>())
            slot->StartRoutine(slot->PlayCombinSuccessEffAsync(
                true, i, target, [this, last](int index) { RefreshYinziListItem(true, index == last); }));
        // There is no wait after the last slot: five slots give four pauses.
        if (i < last)
            co_await Seconds(flyEffectIntervalTime);
    }
}

void YinZiDetail::ShowYinZiCombinTip(const Ref<UIEffect>&) {
    const Ref<UIMgr> ui = UIMgr::singleton();
    // The list items share this callback, so a tip that is already live keeps a second one from
    // opening.
    if (ui->FindLive(YinZiCombinTipName) || !hero)
        return;
    const Ref<YinZiCombinWindowData> data = New<YinZiCombinWindowData>();
    data->factor_link_id = combinFactorLinkID;
    data->hero = hero;
    ui->OpenAsync(YinZiCombinTipName, data);
}

} // namespace game::factor
