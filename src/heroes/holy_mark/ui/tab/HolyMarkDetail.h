#pragma once

// The holy mark tab of the grow-up window: the hero's six slots around the pattern of its core, equip-all and
// unequip-all, the ways to the core and to making, and an overview of what the marks and the core add.

#include "heroes/grow_up/api/MenuDetail.h"
#include "ui/pointer/PassClickTipsRootItem.h"

namespace game {
class Label;
}

namespace game::holy_mark {

/// One step of the scale animation of an equip.
struct EquipHolyMarkScaleData {
    static void Describe(Class<EquipHolyMarkScaleData>& c);

    bool m_Auto = false;
    bool m_ShowReplay = false;
    float m_Time = 0.8f;
    float m_Delay = 0;
    float m_BaseScale = 1;
    float m_ToScale = 1.5f;
};

/// One step of the brightness animation of an equip.
struct EquipHolyMarkBrightnessData {
    static void Describe(Class<EquipHolyMarkBrightnessData>& c);

    bool m_Auto = false;
    bool m_ShowReplay = false;
    float m_Time = 0.8f;
    float m_Delay = 0;
    float m_BaseBrightness = 1;
    float m_ToBrightness = 2;
};

class HolyMarkDetail final : public grow_up::MenuDetail {
public:
    static void Describe(Class<HolyMarkDetail>& c);

    void Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
              const Ref<money::ITopMoneyTitle>& topMoneyTitle) override;
    void Open() override;
    void Close() override;
    void Refresh(int resid, bool change) override;

    void ShowNormal();
    void ShowZonglan();
    void UpBtn();
    void MakeBtn();
    void OneKeyEquip();
    void OneKeyUnEquip();
    void RefreshHolyMark();
    void ShowTips(Guid guid, int pos);
    void PlayEffect();

    Ref<Node> HolyMarkPattern;
    Ref<Node> ZongLanRoot;
    Ref<Node> NormalRoot;
    Ref<Label> BattleText;
    Ref<Node> mainContent;
    Ref<Node> subContent;
    Ref<Node> OneKeyEquipBtnObj;
    Ref<Node> OneKeyUnEquipBtnObj;
    List<Ref<Node>> MarkRoot;
    Ref<Node> holyMarkPatternEffect;
    List<EquipHolyMarkScaleData> equipHolyMarkScaleDatas;
    List<EquipHolyMarkBrightnessData> equipHolyMarkBrightnessDatas;
    bool bHeroCanStrength = false;
    bool showBubble = false;

private:
    void OnEnable() override;
    void OnDisable() override;
    void showTipsEvent(const std::string& name, PassClickTipsRootItem::EPassClickTipsShowType type);
    void RefreshPattern(int holycore, int childIndex, bool equip);
    void PlayEquipTween(const Ref<Node>& node);
    void FillOverview(const Ref<Node>& content, const List<int>& types, const hero::PropertySet& pros);
};

} // namespace game::holy_mark
