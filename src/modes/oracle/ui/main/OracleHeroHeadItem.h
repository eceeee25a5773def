#pragma once

// One hero of the board's team: the head card with the HP and MP that the run left, the weapons the hero carries, and
// the button that picks the hero for a healing item. The board's window makes one per hero; the weapon screens reuse
// them.

#include "base/Callback.h"
#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class UIEffect;
} // namespace game

namespace game::hero {
class IHero;
}
namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::oracle {

struct Oracle_item_effect;
struct Oracle_weapon_item;

class OracleHeroHeadItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleHeroHeadItem>& c);
    using Click = Action<const Ref<hero_widgets::IHeroHeadCard>&>;

    bool hasHero() const { return hero != nullptr; }
    /// 0 without a hero or without its share in the run.
    double hpPrcent() const;
    double mpPrcent() const;
    Guid heroGuid() const;

    void Init(const Ref<hero::IHero>& hero, Click click);
    void RefreshWeapon();
    void PlayHeroHpChangeAni();
    void PlayHeroMpChangeAni();
    /// Offers the hero for `item` when the item can help it.
    void OpenSelectHeroReplyHpState(const Ref<Oracle_item_effect>& item);
    void CloseSelectHeroReplyHpState();
    void ShowHightEff(bool show);
    Ref<UIEffect> CreateHeadEffect(int id);
    void OnClickReplyHeroHpBtn();

    Ref<Node> noHaveHeroObj;
    Ref<Node> headRoot;
    Ref<Node> weaponRoot;
    Ref<Node> effectRoot;
    Ref<Node> cureBtn;
    Ref<hero::IHero> hero;
    Ref<hero_widgets::IHeroHeadCard> heroHeadCard;
    Ref<Oracle_item_effect> oracleItemEffect;
    Ref<UIEffect> selectHeroEffect;

private:
    Task<> UseItem();
    bool pending = false;
};

class OracleHeroHeadWeaponItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleHeroHeadWeaponItem>& c);

    void Init(int id);

    Ref<Image> weaponImg;
    Ref<Oracle_weapon_item> weaponItem;
};

} // namespace game::oracle
