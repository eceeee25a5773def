/*
 * Shows the guild's building state and sends the player's contribution for the day. CreateImp
 * keeps the guild object and subscribes InitUI to guild changes, so InitUI serves both the first
 * fill and each later refresh and must be repeatable. The two contribute buttons lead into one
 * shared coroutine, which checks the daily limit and the balance, sends the request and then opens
 * the result window. Levelling up is left to a separate confirmation window.
 */
#include "social/guild/ui/contribute/UnionContributeUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "framework/log/MyLog.h"
#include "records/guild/Remote.h"
#include "shell/player/Player.h"
#include "social/guild/Tables.h"
#include "social/guild/Values.h"
#include "social/guild/api/IUnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "social/guild/model/ClientUnion.h"
#include "social/guild/ui/contribute/UnionBuildClosingUI.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/windows/UIMgr.h"

namespace game::guild {
namespace {

// HelpMessage goes to the title bar's help button and the three Tip ids go to ShowTip; the others
// are looked up through ClientText.
constexpr int TitleText = 9694;
constexpr int HelpMessage = 4246;
constexpr int NoNextText = 9716;
constexpr int OncePerDayText = 9721;
constexpr int ContributedText = 9722;
constexpr int NoneLeftText = 9723;
constexpr int LeftText = 9705;
constexpr int ContributedTip = 4247;
constexpr int NoDiamondsTip = 4249;
constexpr int NoGoldTip = 4250;

std::string Gain(int value) {
    return Format("+{0}", value);
}

} // namespace

// The field selfUnion is left out of this list because CreateImp sets it from the guild logic.
void UnionContributeUI::Describe(Class<UnionContributeUI>& c) {
    c.Base<View>();
    c.Field<&UnionContributeUI::moneyTitleRoot>();
    c.Field<&UnionContributeUI::nameTxt>();
    c.Field<&UnionContributeUI::UnionLevel>();
    c.Field<&UnionContributeUI::NextUnionLevel>();
    c.Field<&UnionContributeUI::UnionMemberCount>();
    c.Field<&UnionContributeUI::UnionMerberNextLevelCount>();
    c.Field<&UnionContributeUI::UnionFund>();
    c.Field<&UnionContributeUI::LevelUpNeedFund>();
    c.Field<&UnionContributeUI::demond_ContributeValueAdd>();
    c.Field<&UnionContributeUI::demond_UnionMedalAdd>();
    c.Field<&UnionContributeUI::demond_UnionFundAdd>();
    c.Field<&UnionContributeUI::demond_needCount>();
    c.Field<&UnionContributeUI::Gold_ContributeValueAdd>();
    c.Field<&UnionContributeUI::Gold_UnionMedalAdd>();
    c.Field<&UnionContributeUI::Gold_UnionFundAdd>();
    c.Field<&UnionContributeUI::Gold_needCount>();
    c.Field<&UnionContributeUI::HeroName>();
    c.Field<&UnionContributeUI::heroRoot>();
    c.Field<&UnionContributeUI::contributeBtns>();
    c.Field<&UnionContributeUI::unionCanContributeTxt>();
    c.Field<&UnionContributeUI::meCanContributeText>();
    c.Field<&UnionContributeUI::LevelUpbTN>();
    c.Method<&UnionContributeUI::Contribute_type1>();
    c.Method<&UnionContributeUI::Contribute_type2>();
    c.Method<&UnionContributeUI::LevelUp>();
}

void UnionContributeUI::CreateImp() {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    selfUnion = logic->selfUnion;
    // The subscription is made even without a guild. InitUI then returns at once on each change,
    // because it reads the stored selfUnion and does not fetch it again.
    logic->OnUnionDataChanged.Add<&UnionContributeUI::InitUI>(this);
    // The title bar is optional: without its root node, or if none is created, the rest of the
    // window is still filled. Its close callback ends this window.
    if (moneyTitleRoot)
        if (const Ref<money::ITopMoneyTitle> title = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
                resources(), moneyTitleRoot, ClientText(TitleText), Bind(this, [this] { Close(); }))) {
            title->RegisterRegularHelpBtn(HelpMessage);
            using money::Currency;
            title->ShowMoneys({Currency::UnionMedal, Currency::Gold, Currency::SystemYB});
        }
    InitUI();
}

void UnionContributeUI::InitUI() {
    // The guild object that the window was built with: pushes change it in place.
    if (!selfUnion)
        return;
    SetText(nameTxt, selfUnion->name());
    // The name and the buttons come before the level lookup, so they are refreshed even when the
    // level has no row and the method stops below.
    GrayContributeButtons(!CheckCanContribute());
    const Ref<UnionLevel_Table> levels = UnionLevel_Table::singleton();
    const int level = selfUnion->level;
    const Ref<UnionLevel_ITEM> row = levels ? levels->GetItemByLevel(level) : nullptr;
    if (!row) {
        MyLog::LogError("unionLevelItem is null,level:{0}", level);
        return;
    }
    // A null next row means the top level, and the no-next text then stands in for both the level
    // and the member cap.
    const Ref<UnionLevel_ITEM> next = levels->GetItemByLevel(level + 1);
    SetText(UnionLevel, level);
    SetText(NextUnionLevel, next ? std::to_string(next->level) : ClientText(NoNextText));
    SetText(UnionMemberCount, row->people_num);
    SetText(UnionMerberNextLevelCount, next ? std::to_string(next->people_num) : ClientText(NoNextText));
    SetText(UnionFund, selfUnion->UnionFund);
    // The cost sits in the row of the current level, not of the next one. At level 3 the window
    // shows the upgrade_money_num of row 3 beside the people_num of row 4.
    SetText(LevelUpNeedFund, row->upgrade_money_num);

    // Type 1 fills the demond labels and type 2 the Gold labels. Contribute takes its prices from
    // the same two count values, so the price shown is the price checked.
    const Values& values = Values::Get();
    SetText(demond_ContributeValueAdd, Gain(values.ContributeValue_Type1));
    SetText(demond_UnionMedalAdd, Gain(values.UnionMoney_ContributeType1));
    SetText(demond_UnionFundAdd, Gain(values.UnionAssert_ContributeType1));
    SetText(demond_needCount, values.ContributeType1_Count);
    SetText(Gold_ContributeValueAdd, Gain(values.ContributeValue_Type2));
    SetText(Gold_UnionMedalAdd, Gain(values.UnionMoney_ContributeType2));
    SetText(Gold_UnionFundAdd, Gain(values.UnionAssert_ContributeType2));
    SetText(Gold_needCount, values.ContributeType2_Count);

    // The task is not awaited, so the texts below do not wait for the hero model.
    ShowHero();

    const int limit = selfUnion->TodayContributeGetFundLimitCount;
    // Any count below 1 is shown as 0. With a limit of 30, a remaining count of 12 passes 12 and
    // 30 to the text, and a count of 0 or less passes 0 and 30.
    if (selfUnion->LeftContributeNumber < 1)
        SetText(unionCanContributeTxt, ClientText(NoneLeftText, 0, limit));
    else
        SetText(unionCanContributeTxt, ClientText(LeftText, selfUnion->LeftContributeNumber, limit));
    const Ref<UnionMember> member = selfUnion->GetUnionMember(Player::Me()->guid());
    // The guild part is complete by now; only the player's own line needs the member entry.
    if (!member)
        return;
    // Any nonzero count means that today's single contribution is used up, the same test as in
    // CheckCanContribute.
    if (member->TodayContributeNumber != 0)
        SetText(meCanContributeText, ClientText(ContributedText, 0, 1));
    else
        SetText(meCanContributeText, ClientText(OncePerDayText));
}

// Resolves the configured hero in steps, from the hero row to its model row to the painting name.
// Each table may be absent, and a gap in the chain leaves the model out. The name comes from a
// separate text table under the same hero id, so it can appear without a model.
Task<> UnionContributeUI::ShowHero() {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const int heroID = Values::Get().ShowHero;
    const Ref<hero_ITEM> hero = tables->_Hero ? tables->_Hero->GetItemByID(heroID) : nullptr;
    const Ref<model_ITEM> model = hero && tables->_Model ? tables->_Model->GetItemByID(hero->model) : nullptr;
    if (const Ref<Hero_s_Item> texts = tables->_Heros ? tables->_Heros->GetItemByID(heroID) : nullptr)
        SetText(HeroName, texts->real_name);
    if (!model || !heroRoot)
        co_return;
    // InitUI runs this again on each guild change, so the previous model is removed first;
    // otherwise the models would pile up under heroRoot.
    DestroySubTrans(heroRoot, false);
    co_await UIItemWidgetCreator::CreateCardModelByName(heroRoot, resources(), model->paintingName);
}

// True only if the player is in a guild, is listed as a member and has a count of 0 for today. It
// reads the guild from the logic rather than from the window's stored reference.
bool UnionContributeUI::CheckCanContribute() const {
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    if (!logic->selfUnion)
        return false;
    const Ref<UnionMember> member = logic->selfUnion->GetUnionMember(Player::Me()->guid());
    if (!member)
        return false;
    if (member->TodayContributeNumber == 0)
        return true;
    MyLog::LogDebug("today is contribute");
    return false;
}

// This changes only the look of the buttons. Contribute runs its own check, so a tap on a grey
// button still gets its tip.
void UnionContributeUI::GrayContributeButtons(bool isGray) {
    for (const Ref<Node>& button : contributeBtns)
        if (button)
            UIEffectMgr::singleton()->ShowGray(button, isGray);
}

Task<> UnionContributeUI::Contribute_type1() {
    return Contribute(1);
}

Task<> UnionContributeUI::Contribute_type2() {
    return Contribute(2);
}

// Shared by both buttons. Type 1 uses the first currency and price, any other value the second;
// the callers pass only 1 and 2. The checks run in order, first the daily limit and then the
// balance, and each one ends with its tip and no request.
Task<> UnionContributeUI::Contribute(int type) {
    if (!CheckCanContribute()) {
        ShowTip(ContributedTip);
        co_return;
    }
    const Values& values = Values::Get();
    const auto currency =
        static_cast<money::Currency>(type == 1 ? values.ContributeMoneyType_1 : values.ContributeMoneyType_2);
    const int64_t price = type == 1 ? values.ContributeType1_Count : values.ContributeType2_Count;
    const Ref<IUnionClientLogic> logic = GetPlayerLogic<IUnionClientLogic>();
    // A balance equal to the price is enough: with a price of 100, 100 goes on and 99 gets the
    // tip.
    if (GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(currency) < price) {
        ShowTip(type == 1 ? NoDiamondsTip : NoGoldTip);
        co_return;
    }
    // A failed request ends here, with the buttons unchanged and no result window.
    if (!co_await Player::Me()->SendAsync(IUnionServer::contribute, type))
        co_return;
    // Greying right after the reply shows the used contribution without waiting for a guild change
    // to run InitUI. The window may have been destroyed meanwhile, while the steps below do not
    // need it.
    if (!IsDestroyed())
        GrayContributeButtons(true);
    logic->ContributrOver();
    const auto result = New<UnionBuildClosingData>();
    // Type 0 selects the contribution view of the result window, and contributeType tells it which
    // set of gains to show.
    result->type = 0;
    result->contributeType = type;
    UIMgr::singleton()->OpenAsync(UnionBuildClosingUIName, result);
}

// No check is made here, as the confirmation window tests permission and fund itself.
void UnionContributeUI::LevelUp() {
    UIMgr::singleton()->OpenAsync(UnionBuildConfirmUIName);
}

} // namespace game::guild
