#pragma once

// The goddess's magical weapons: her offer of weapon cards with the board's team below them, the choice of the hero
// who gets a weapon, and the choice of the weapon that a full hero gives up for it.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Guid.h"
#include "base/List.h"
#include "base/Task.h"
#include "modes/oracle/api/Windows.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::oracle {

class OracleHeroHeadItem;
struct Oracle_weapon_item;
struct Oracle_weapon_s_item;

/// A request on its way, shared by the controls that must not send another meanwhile.
class PendingRequest final : public Object {
public:
    bool on = false;
};

/// One weapon: its picture, name and effect, and what may be done with it where it is shown.
class OracleWeaponChooseItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleWeaponChooseItem>& c);

    void Init(int id, bool isFree);
    void ShowChoose();
    /// In the replacement window: the hero's weapon that would make room for `newId`. The window's cards share
    /// `pending`: while one card's replacement is on its way, the other sends nothing.
    void ShowReplace(Guid heroid, int newId, Ref<PendingRequest> pending);
    void RefreshMoneyState();
    Task<> ChooseWeapon();
    Task<> ReplaceWeapon();

    bool IsFree() const { return misFree; }
    void IsFree(bool free) { misFree = free; }

    Ref<Image> weaponImg;
    Ref<Label> weaponName;
    Ref<Label> weaponDescribe;
    Ref<Label> priceTxt;
    Ref<Node> chooseBtnObj;
    Ref<Node> moneyObj;
    Ref<Node> replaceObj;
    Ref<Node> arleadyBuyObj;
    Ref<Image> moneyIcon;
    Ref<Node> chooseTxtObj;
    Ref<Node> buyTxtObj;
    Ref<Oracle_weapon_item> weaponItem;
    Ref<Oracle_weapon_s_item> weapon_sItem;
    int newId = 0;
    Guid heroId;
    bool misFree = true;

private:
    Ref<PendingRequest> pending = New<PendingRequest>();
};

/// The goddess's offer.
class OracleWeaponChoose final : public View, public IOracleWeaponChoose {
public:
    static constexpr const char* UINAME = "OracleWeaponChoose";
    static constexpr const char* REFRESH_ALL_ITEM = "OracleRefreshAllItem";
    static constexpr const char* REFRESH_HEAD = OracleRefreshHeadEvent;
    static constexpr const char* ItemPath = "UI/Oracle/OracleWeaponChooseItem";

    static void Describe(Class<OracleWeaponChoose>& c);

    /// Lays the cards out; the money and the heads follow once they are all made.
    void Init(const List<int>& weaponList, bool isFree) override { InitCards(weaponList, isFree); }
    Task<> InitCards(List<int> weaponList, bool isFree);
    void InitHeroHead();
    void ClickHero(const Ref<hero_widgets::IHeroHeadCard>& card);
    void RefreshMoney();
    void RefreshAllItem();
    void OnEvent(const std::string& sevent, const Value& obj) override;
    /// Gives the offer up.
    Task<> ClickClose();

    Ref<Node> weaponRoot;
    Ref<Node> freeObj;
    Ref<Node> notFreeObj;
    Ref<Label> moneyTxt;
    Ref<Image> moneyIcon;
    List<Ref<Node>> heroHeadRoot;
    List<Ref<OracleWeaponChooseItem>> allChooseItem;
    Dict<Guid, Ref<OracleHeroHeadItem>> allHeroHeads;

private:
    bool closing = false;
};

/// Which hero gets the weapon.
class OracleWeaponUse final : public View {
public:
    static constexpr const char* UINAME = "OracleWeaponUse";

    static void Describe(Class<OracleWeaponUse>& c);

    void Init(int weaponId, bool isFree);
    void InitHeroHead();
    Task<> ClickHero(Ref<hero_widgets::IHeroHeadCard> card);
    void OnClickClose();

    Ref<OracleWeaponChooseItem> weaponItem;
    List<Ref<Node>> heroHeadRoot;
    int weaponId = 0;
    bool isFree = false;

private:
    bool pending = false;
};

/// Which of a full hero's weapons makes room.
class OracleWeaponReplace final : public View {
public:
    static constexpr const char* UINAME = "OracleWeaponReplace";

    static void Describe(Class<OracleWeaponReplace>& c);

    void Init(Guid heroid, int newid, int oldId1, int oldId2, bool isFree);
    void OnClickClose();

    Ref<OracleWeaponChooseItem> oldWeapon1;
    Ref<OracleWeaponChooseItem> oldWeapon2;

private:
    const Ref<PendingRequest> replacing = New<PendingRequest>();
};

/// Lays the board team's heads out over the rows, each row in reverse slot order; gives them by slot.
List<Ref<OracleHeroHeadItem>> CreateHeroHeads(UIItemWidget& owner, const List<Ref<Node>>& rows,
                                              Action<const Ref<hero_widgets::IHeroHeadCard>&> click);

} // namespace game::oracle
