/*
 * Lets the player take an offered weapon, free or for the run's money, and give it to a hero of
 * the team. A tapped card opens the window for choosing a hero; a hero with room receives the
 * weapon at once, while one at the limit leads to a third window where a held weapon is given up.
 * Free and bought weapons use different requests: the free one ends the goddess scene when it
 * succeeds, the bought one broadcasts a refresh. The offer window stays in step through two
 * broadcasts, one for cards and money and one for a single hero's head.
 */
#include "modes/oracle/ui/weapons/OracleWeaponChoose.h"

#include "battle/team/api/ITeam.h"
#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "modes/oracle/api/IOracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "modes/oracle/ui/main/GoddessUI.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/weapons/OracleHeroWeaponDetail.h"
#include "records/oracle/Remote.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/windows/UIMgr.h"

namespace game::oracle {

namespace {

constexpr int TooDear = 839;
constexpr int HeldAlready = 844;
constexpr int Given = 845;
constexpr const char* HeadPath = "UI/Oracle/OracleHeroHeadItem";
constexpr float WeaponRootMargin = 100;

// The run may be null; callers test it and fall back to zero money, not bought, or doing nothing.
Ref<FightDataTemp> Run() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    return logic->serverFightData();
}

std::string WeaponPicture(const Oracle_weapon_item& row) {
    return "UI/Dynamic/" + row.iconset + "/" + row.iconimg;
}

// The goddess window is held through a weak reference. If it has already gone, there is nothing to
// end.
void EndGoddess() {
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    if (const Ref<GoddessUI> goddess = logic->goddessUI.Lock())
        goddess->InvokeEnd();
}

// The hero's id travels as text, which OracleWeaponChoose::OnEvent parses back into a Guid.
void RefreshHead(Guid hero) {
    UIMgr::singleton()->BoradCast(OracleWeaponChoose::REFRESH_HEAD, Value(hero.ToString()));
}

} // namespace

// Builds one head for each hero of the board's team and spreads them over the rows. The list comes
// back empty if there is no team or no row, and callers still have to check hasHero on each head.
List<Ref<OracleHeroHeadItem>> CreateHeroHeads(UIItemWidget& owner, const List<Ref<Node>>& rows,
                                              Action<const Ref<hero_widgets::IHeroHeadCard>&> click) {
    List<Ref<OracleHeroHeadItem>> heads;
    const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(Values::Get().teamMapType);
    if (!team || rows.IsEmpty())
        return heads;
    int k = 0;
    for (const Ref<hero::IHero>& hero : team->Heros()) {
        // The second modulo keeps the index inside rows when fewer rows are wired than SubTeamNum.
        // With SubTeamNum 3 and 3 rows, heroes 0 to 3 land in rows 0, 1, 2, 0; with 2 rows they
        // land in 0, 1, 0, 0.
        const Ref<Node>& row = rows[k % Values::Get().SubTeamNum % rows.Count()];
        // The counter advances before the null test, so a missing row drops its own heroes without
        // shifting the others.
        ++k;
        if (!row)
            continue;
        const Ref<OracleHeroHeadItem> head = owner.AddWidget<OracleHeroHeadItem>(HeadPath, row);
        // Each new head goes to the front of its row, so later heroes of the team stand before
        // earlier ones.
        head->node()->SetAsFirstSibling();
        head->Init(hero, click);
        heads.Add(head);
    }
    return heads;
}

// A card

void OracleWeaponChooseItem::Describe(Class<OracleWeaponChooseItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&OracleWeaponChooseItem::weaponImg>();
    c.Field<&OracleWeaponChooseItem::weaponName>();
    c.Field<&OracleWeaponChooseItem::weaponDescribe>();
    c.Field<&OracleWeaponChooseItem::priceTxt>();
    c.Field<&OracleWeaponChooseItem::chooseBtnObj>();
    c.Field<&OracleWeaponChooseItem::moneyObj>();
    c.Field<&OracleWeaponChooseItem::replaceObj>();
    c.Field<&OracleWeaponChooseItem::arleadyBuyObj>();
    c.Field<&OracleWeaponChooseItem::moneyIcon>();
    c.Field<&OracleWeaponChooseItem::chooseTxtObj>();
    c.Field<&OracleWeaponChooseItem::buyTxtObj>();
    c.Method<&OracleWeaponChooseItem::ChooseWeapon>();
    c.Method<&OracleWeaponChooseItem::ReplaceWeapon>();
}

// Resets the card to a state with no button, price or mark, then the caller turns on what its
// window needs. Init therefore has to come before ShowChoose, RefreshMoneyState and ShowReplace.
// Three table rows are required; if one is missing, the error is logged and the controls are left
// untouched.
void OracleWeaponChooseItem::Init(int id, bool isFree) {
    // Stored before the lookups, since the later methods ask IsFree() to pick between the free and
    // the paid path.
    IsFree(isFree);
    weaponItem = Oracle_weapon_Table::Find(id);
    if (!weaponItem) {
        MyLog::LogError("Oracle OracleWeaponChooseItem Init Oracle_weapon_Table not find id={0}", id);
        return;
    }
    weapon_sItem = Oracle_weapon_s_Table::Find(id);
    if (!weapon_sItem) {
        MyLog::LogError("Oracle OracleWeaponChooseItem Init Oracle_weapon_s_Table not find id={0}", id);
        return;
    }
    const int money = Values::Get().MysteriousBuyItemId;
    const Ref<Oracle_item_effect_s> coin = Oracle_effect_s_Table::Find(money);
    if (!coin) {
        MyLog::LogError("Oracle OracleWeaponChoose Oracle_effect_s_Table not find id={0}", money);
        return;
    }
    LoadImage(moneyIcon, coin->iconset + coin->iconimg);
    LoadImage(weaponImg, WeaponPicture(*weaponItem));
    SetText(weaponName, weapon_sItem->name);
    SetText(weaponDescribe, weapon_sItem->res);
    SetActive(chooseBtnObj, false);
    SetActive(moneyObj, false);
    SetActive(replaceObj, false);
    SetActive(arleadyBuyObj, false);
    SetActive(chooseTxtObj, isFree);
    SetActive(buyTxtObj, !isFree);
}

// A free card depends on this call for its button, because RefreshMoneyState returns early for it.
// On a priced card that method then decides the button anew.
void OracleWeaponChooseItem::ShowChoose() {
    SetActive(chooseBtnObj, true);
}

// Keeps what ReplaceWeapon will send: the hero and the weapon he is to receive. The request object
// is shared with the other card and must be set before a tap, as ReplaceWeapon reads it without a
// null test.
void OracleWeaponChooseItem::ShowReplace(Guid heroid, int incoming, Ref<PendingRequest> shared) {
    heroId = heroid;
    newId = incoming;
    pending = std::move(shared);
    SetActive(replaceObj, true);
}

// Shows either the button or the bought mark, never both, according to the run's list of bought
// weapons. Without a run the weapon counts as not bought. Free cards have no price and are
// skipped.
void OracleWeaponChooseItem::RefreshMoneyState() {
    if (IsFree() || !weaponItem)
        return;
    SetActive(moneyObj, true);
    const Ref<FightDataTemp> run = Run();
    const bool bought = run && run->magicalWeapon->alreadyBuyWeaponList.Contains(weaponItem->id);
    SetActive(chooseBtnObj, !bought);
    SetActive(arleadyBuyObj, bought);
    SetText(priceTxt, weaponItem->price);
}

Task<> OracleWeaponChooseItem::ChooseWeapon() {
    if (!weaponItem)
        co_return;
    const Ref<FightDataTemp> run = Run();
    // A free weapon skips the money test. For a priced one, having no run is treated like having
    // too little money, and the hero window does not open.
    if (!IsFree() && (!run || !Affords(run->GetItemCount(Values::Get().MysteriousBuyItemId), weaponItem->price))) {
        MessageBoxMgr::singleton()->ShowTipMsg(TooDear);
        co_return;
    }
    const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(OracleWeaponUseName);
    if (const Ref<OracleWeaponUse> use = As<OracleWeaponUse>(view))
        use->Init(weaponItem->id, IsFree());
}

// Swaps this card's weapon, the outgoing one, for newId. The local reference keeps the shared
// request object alive across the awaits, and its flag makes a tap on either card do nothing while
// an answer is awaited.
Task<> OracleWeaponChooseItem::ReplaceWeapon() {
    const Ref<PendingRequest> request = pending;
    if (!weaponItem || request->on)
        co_return;
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // Set before the first await; a second tap could otherwise get in while the method is
    // suspended.
    request->on = true;
    const int outgoing = weaponItem->id;
    if (IsFree()) {
        // Unanswered, the hero keeps his weapons and both windows stay, to be tried again.
        if (!co_await logic->ChallengeBossChooseWeapon(heroId, newId, outgoing)) {
            request->on = false;
            co_return;
        }
        EndGoddess();
    } else {
        co_await logic->BuyWeapon(heroId, newId, outgoing);
        // Makes the offer window read the bought list and the money again, so the purchase shows
        // on its cards.
        UIMgr::singleton()->BoradCast(OracleWeaponChoose::REFRESH_ALL_ITEM);
    }
    request->on = false;
    MessageBoxMgr::singleton()->ShowTipMsg(Given);
    RefreshHead(heroId);
    UIMgr::singleton()->Close(OracleWeaponUseName);
    UIMgr::singleton()->Close(OracleWeaponReplaceName);
}

// The offer

void OracleWeaponChoose::Describe(Class<OracleWeaponChoose>& c) {
    c.Base<View>();
    c.Implements<IOracleWeaponChoose>();
    c.Field<&OracleWeaponChoose::weaponRoot>();
    c.Field<&OracleWeaponChoose::freeObj>();
    c.Field<&OracleWeaponChoose::notFreeObj>();
    c.Field<&OracleWeaponChoose::moneyTxt>();
    c.Field<&OracleWeaponChoose::moneyIcon>();
    c.Field<&OracleWeaponChoose::heroHeadRoot>();
    c.Method<&OracleWeaponChoose::ClickClose>();
}

// The list is taken by value because the method is suspended while each card loads, and a caller's
// list might not last that long. A card that can't be made ends the loop, but the money, heads and
// layout are still set up for the cards already there.
Task<> OracleWeaponChoose::InitCards(List<int> weaponList, bool isFree) {
    allChooseItem.Clear();
    for (const int id : weaponList) {
        if (!weaponRoot)
            break;
        const Ref<Node> made = co_await resources()->AddGameInstanceAsSubObjectAsync(ItemPath, weaponRoot);
        // The window may have lost its node while the card was loading, so this is tested before
        // more members are used.
        if (!node())
            co_return;
        if (!made) {
            MyLog::LogError(std::string("Oracle OracleWeaponChoose Init not find path=") + ItemPath);
            break;
        }
        const Ref<OracleWeaponChooseItem> card = made->Get<OracleWeaponChooseItem>();
        if (!card) {
            MyLog::LogError(std::string("Oracle OracleWeaponChoose Init not find OracleWeaponChooseItem path=") +
                            ItemPath);
            break;
        }
        allChooseItem.Add(card);
        // Init hides all the buttons, so it comes first. RefreshMoneyState comes last because it
        // may take back the button that ShowChoose has just turned on.
        card->Init(id, isFree);
        card->ShowChoose();
        card->RefreshMoneyState();
    }
    const int money = Values::Get().MysteriousBuyItemId;
    const Ref<Oracle_item_effect_s> coin = Oracle_effect_s_Table::Find(money);
    if (!coin) {
        MyLog::LogError("Oracle OracleWeaponChoose Oracle_effect_s_Table not find id={0}", money);
        co_return;
    }
    LoadImage(moneyIcon, coin->iconset + coin->iconimg);
    RefreshMoney();
    SetActive(freeObj, isFree);
    SetActive(notFreeObj, !isFree);
    InitHeroHead();
    if (weaponRoot) {
        const Vector2 at = weaponRoot->anchoredPosition();
        // Moves the root right by half its width plus the margin: a width of 900 gives x = 450 +
        // 100 = 550. The size is read after the cards have been added, and y is kept.
        weaponRoot->SetAnchoredPosition({weaponRoot->size().x / 2 + WeaponRootMargin, at.y});
    }
}

// Heads are indexed by hero id so that a REFRESH_HEAD broadcast can reach a single one. Heads
// without a hero have no id to be found by and are left out.
void OracleWeaponChoose::InitHeroHead() {
    allHeroHeads.Clear();
    for (const Ref<OracleHeroHeadItem>& head :
         CreateHeroHeads(*this, heroHeadRoot, Bind<&OracleWeaponChoose::ClickHero>(this)))
        if (head->hasHero())
            allHeroHeads.Set(head->hero->guid(), head);
}

void OracleWeaponChoose::ClickHero(const Ref<hero_widgets::IHeroHeadCard>& card) {
    const Ref<hero::IHero> hero = card ? card->hero() : nullptr;
    if (!hero)
        return;
    // Only the id is captured, and the detail window looks the hero up by it once it is open. The
    // cast also covers a view that did not open.
    UIMgr::singleton()->OpenAsync(OracleHeroWeaponDetailName, {}, [guid = hero->guid()](const Ref<View>& view) {
        if (const Ref<OracleHeroWeaponDetail> detail = As<OracleHeroWeaponDetail>(view))
            detail->Init(guid);
    });
}

void OracleWeaponChoose::RefreshMoney() {
    const Ref<FightDataTemp> run = Run();
    SetText(moneyTxt, run ? run->GetItemCount(Values::Get().MysteriousBuyItemId) : 0);
}

void OracleWeaponChoose::RefreshAllItem() {
    for (const Ref<OracleWeaponChooseItem>& card : allChooseItem)
        card->RefreshMoneyState();
}

// The base class sees each event first. REFRESH_ALL_ITEM needs no argument, while REFRESH_HEAD
// needs a hero id as text; a null, unreadable or unknown id is logged and changes nothing.
void OracleWeaponChoose::OnEvent(const std::string& sevent, const Value& obj) {
    View::OnEvent(sevent, obj);
    if (sevent == REFRESH_ALL_ITEM) {
        RefreshAllItem();
        RefreshMoney();
    } else if (sevent == REFRESH_HEAD) {
        Guid hero;
        if (obj.IsNull() || !Guid::TryParse(obj.ToString(), hero)) {
            MyLog::LogError("Oracle OracleWeaponChoose OnEvent sevent=OracleRefreshHead");
            return;
        }
        const Ref<OracleHeroHeadItem>* head = allHeroHeads.Find(hero);
        if (!head) {
            MyLog::LogError("Oracle OracleWeaponChoose OnEvent sevent=OracleRefreshHead not find HeroHeads");
            return;
        }
        (*head)->RefreshWeapon();
    }
}

// Gives up the current offer. The flag blocks a second tap while the answer is awaited, so one
// close sends one request.
Task<> OracleWeaponChoose::ClickClose() {
    if (closing)
        co_return;
    closing = true;
    const List<int> next = co_await Player::Me()->SendAsync(IOracleServer::GiveUpChooseWeapon);
    closing = false;
    // An empty answer is no further offer.
    if (const Ref<FightDataTemp> run = Run()) {
        if (!next.IsEmpty())
            run->magicalWeapon->GoddessStart(next, false);
        else
            run->magicalWeapon->ClearGoddessWeapon();
    }
    EndGoddess();
    UIMgr::singleton()->Close(OracleWeaponChooseName);
}

// The hero

void OracleWeaponUse::Describe(Class<OracleWeaponUse>& c) {
    c.Base<View>();
    c.Field<&OracleWeaponUse::weaponItem>();
    c.Field<&OracleWeaponUse::heroHeadRoot>();
    c.Method<&OracleWeaponUse::OnClickClose>();
}

// The id and the free flag are stored before the heads are created, because ClickHero reads both.
// The card gets Init alone, without ShowChoose, so it shows the weapon with no button.
void OracleWeaponUse::Init(int id, bool free) {
    weaponId = id;
    isFree = free;
    if (weaponItem)
        weaponItem->Init(id, free);
    InitHeroHead();
}

void OracleWeaponUse::InitHeroHead() {
    // The lambda adapts ClickHero, which returns a Task and takes the card by value, to the plain
    // click callback. Taking it by value keeps the card valid while ClickHero is suspended.
    const auto click = Bind(this, [this](const Ref<hero_widgets::IHeroHeadCard>& card) { ClickHero(card); });
    for (const Ref<OracleHeroHeadItem>& head : CreateHeroHeads(*this, heroHeadRoot, click))
        if (head->hasHero())
            head->ShowHightEff(true);
}

// Decides by what the hero already holds: the same weapon only gives a tip, a full hand opens the
// replacement window, and otherwise the weapon is given directly. With a limit of 2, a hero
// holding 0 or 1 weapons gets it at once, and one holding 2 must give one up.
Task<> OracleWeaponUse::ClickHero(Ref<hero_widgets::IHeroHeadCard> card) {
    const Ref<hero::IHero> hero = card ? card->hero() : nullptr;
    const Ref<FightDataTemp> run = Run();
    if (!hero || !run || pending)
        co_return;
    const Guid guid = hero->guid();
    const List<int>* found = run->magicalWeapon->magicalWeaponDic.Find(guid);
    // A copy, since the pointer leads into the run's dictionary, which may change during the
    // awaits below.
    const List<int> held = found ? *found : List<int>();
    if (held.Contains(weaponId)) {
        MessageBoxMgr::singleton()->ShowTipMsg(HeldAlready);
        co_return;
    }
    if (held.Count() >= Values::Get().heroMostWeaponCount) {
        const Ref<View> view = co_await UIMgr::singleton()->OpenAsync(OracleWeaponReplaceName);
        const Ref<OracleWeaponReplace> replace = As<OracleWeaponReplace>(view);
        // Guards the two indexes used for the replacement cards, which need two held weapons.
        if (held.Count() < 2) {
            MyLog::LogError("Oracle OracleWeaponUse ClickHero list.Count={0}", held.Count());
            co_return;
        }
        if (replace)
            replace->Init(guid, weaponId, held[0], held[1], isFree);
        co_return;
    }
    const Ref<IOracleLogic> logic = GetPlayerLogic<IOracleLogic>();
    // From here on a further tap on a head returns at the first test.
    pending = true;
    UIMgr::singleton()->Close(OracleWeaponUseName);
    if (isFree) {
        // Unanswered, the free offer stays open for another choice.
        if (!co_await logic->ChallengeBossChooseWeapon(guid, weaponId, -1))
            co_return;
        EndGoddess();
    } else {
        co_await logic->BuyWeapon(guid, weaponId, -1);
        UIMgr::singleton()->BoradCast(OracleWeaponChoose::REFRESH_ALL_ITEM);
    }
    MessageBoxMgr::singleton()->ShowTipMsg(Given);
    RefreshHead(guid);
}

void OracleWeaponUse::OnClickClose() {
    UIMgr::singleton()->Close(OracleWeaponUseName);
}

// The replacement

void OracleWeaponReplace::Describe(Class<OracleWeaponReplace>& c) {
    c.Base<View>();
    c.Field<&OracleWeaponReplace::oldWeapon1>();
    c.Field<&OracleWeaponReplace::oldWeapon2>();
    c.Method<&OracleWeaponReplace::OnClickClose>();
}

// Both cards receive the same request object, so a swap begun on one blocks the other; the card
// tapped decides which weapon goes. Init must precede ShowReplace, because it hides the replace
// button that ShowReplace turns on.
void OracleWeaponReplace::Init(Guid heroid, int newid, int oldId1, int oldId2, bool isFree) {
    if (oldWeapon1) {
        oldWeapon1->Init(oldId1, isFree);
        oldWeapon1->ShowReplace(heroid, newid, replacing);
    }
    if (oldWeapon2) {
        oldWeapon2->Init(oldId2, isFree);
        oldWeapon2->ShowReplace(heroid, newid, replacing);
    }
}

void OracleWeaponReplace::OnClickClose() {
    UIMgr::singleton()->Close(OracleWeaponReplaceName);
}

} // namespace game::oracle
