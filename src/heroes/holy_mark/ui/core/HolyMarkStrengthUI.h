#pragma once

// The window "HolyMarkStrength": the bag marks to feed into a hero's holy core, the level and experience that the
// chosen ones would give, their price, and the way to the resonances. A level-up shows what it woke.

#include "heroes/hero/api/IHero.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "ui/windows/View.h"

namespace game {
class ALoopList;
class Label;
class PassClickTipsRootItem;
class Slider;
class Toggle;
class UINodeSliderTextTween;
} // namespace game

namespace game::money {
class MoneyIconUI;
}

namespace game::holy_mark {

class HolyMarkStrengthUI final : public View {
public:
    static void Describe(Class<HolyMarkStrengthUI>& c);

    void Init(const Ref<hero::IHero>& hero);
    void RefreshUI(bool isInit);
    void RefreshGoods();
    void RefreshConsumeMoney(bool b);
    bool IsCheck(Guid guid) const { return m_useList.Contains(guid); }
    void ToggleAction(bool bCheck, Guid guid);
    void ShowTips(Guid guid);
    void ToggleChange(int quality);
    void ShowOrHiddenSelect();
    void StrengthBtn();
    void ToMakeBtn();
    void ResonanceBtn();
    void Refinebtn() {}
    void HolyCoreSucc();
    void HolyCoreRefresh();

    // The quality toggles, bound one each.
    void ToggleQuality1(bool) { ToggleChange(1); }
    void ToggleQuality2(bool) { ToggleChange(2); }
    void ToggleQuality3(bool) { ToggleChange(3); }
    void ToggleQuality4(bool) { ToggleChange(4); }
    void ToggleQuality5(bool) { ToggleChange(5); }

    Ref<hero::IHero> hero;
    Ref<HolyMarkData> holyMarkData = New<HolyMarkData>();
    Ref<HolyMarkData> OldDBHolyCoreData = New<HolyMarkData>();
    Ref<HolyMarkData> NextDBHolyCoreData = New<HolyMarkData>();
    List<Guid> m_useList;
    List<Ref<LocalHolyMarkData>> AllList;

    Ref<ALoopList> Content;
    Ref<Label> LevelText;
    Ref<Label> ExpText;
    Ref<Node> levelUpObj;
    Ref<Label> NextLevelText;
    Ref<Slider> BgSlideObj;
    Ref<UINodeSliderTextTween> uINodeSliderTextTween;
    Ref<Label> moneyText;
    Ref<money::MoneyIconUI> MoneyIcon;
    Ref<Node> ToMakeObj;
    Ref<PassClickTipsRootItem> passClickTipsRootItem;
    List<Ref<Toggle>> toggle;
    List<Ref<Label>> toggleText;
    Ref<Node> SelectRoot;
    Ref<Node> SelectObj;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    Task<> Send();
    int Price() const;
};

} // namespace game::holy_mark
