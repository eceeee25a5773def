#pragma once

// A hero of the board's team with what the run left of its HP and energy, and the magical weapons it holds.

#include "base/Guid.h"
#include "modes/oracle/api/Windows.h"
#include "ui/windows/View.h"

namespace game {
class Slider;
class SpliteImg;
} // namespace game

namespace game::oracle {

struct Oracle_weapon_item;
struct Oracle_weapon_s_item;

/// One weapon the hero holds.
class OracleHeroWeaponItem final : public UIItemWidget {
public:
    static void Describe(Class<OracleHeroWeaponItem>& c);

    void Init(int id);

    Ref<Image> weaponImg;
    Ref<Label> nameTxt;
    Ref<Label> desTxt;
    Ref<Oracle_weapon_item> weaponItem;
    Ref<Oracle_weapon_s_item> weapon_sItem;
};

class OracleHeroWeaponDetail final : public View, public IOracleHeroWeaponDetail {
public:
    static constexpr const char* UINAME = "OracleHeroWeaponDetail";

    static void Describe(Class<OracleHeroWeaponDetail>& c);

    void Init(Guid heroid) override;
    void OnClickClose();
    /// An energy share of several bars: the count of full bars beyond the shown one, and what the bar shows.
    static std::pair<int, double> EnergyBars(double share);

    Ref<Node> heroRoot;
    Ref<Label> nameTxt;
    Ref<Label> battleTxt;
    Ref<Slider> hpSlider;
    Ref<Slider> mpSlider;
    Ref<SpliteImg> mpSpliteImg;
    Ref<Label> mpCountText;
    Ref<OracleHeroWeaponItem> weapon1;
    Ref<OracleHeroWeaponItem> weapon2;
    Ref<Node> notWeaponObj;
};

} // namespace game::oracle
