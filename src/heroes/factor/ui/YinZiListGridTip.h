#pragma once

#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/hero/api/IHero.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::factor {

/// "YinZiListGridTip": beside a section item, what completing that section adds. A tap on the background closes it.
class YinZiListGridTip final : public View {
public:
    static void Describe(Class<YinZiListGridTip>& c);

    void SetData(const Ref<Node>& target, int factor_links_id);
    void SetData(const Ref<Node>& row, const std::string& text, battle::ProType proType, double v, bool bChangeVisible);

    Ref<Label> name;
    Ref<Node> hp;
    Ref<Node> ap;
    Ref<Node> ap_a;
    Ref<Node> hp_a;
    Ref<Node> rect;
    Ref<Node> bgObj;
    Ref<Node> bg2;
    Ref<Canvas> mCanvas;

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnStart() override;
};

/// "YinZiCombinTip": the hero's attributes before and after the combined section; closing it shows the battle value's
/// change.
class YinZiCombinTip final : public View {
public:
    static void Describe(Class<YinZiCombinTip>& c);

    void SetData(int factor_links_id, const Ref<hero::IHero>& hero);
    void SetAttr(const battle::PropertySet* change, const battle::PropertySet& heroPros);
    void Close() override;

    Ref<Node> prosTransform;
    List<Ref<Node>> attr;
    List<Ref<Label>> nameText;
    List<Ref<Label>> oldValue;
    List<Ref<Label>> newValue;
    const List<battle::ProType> proTypeList{battle::ProType::Attack, battle::ProType::HP_Max,
                                            battle::ProType::Attack_Assist, battle::ProType::HP_Assist};

private:
    void CreateImp() override;
    void CreateImp(const Value&) override {}
};

} // namespace game::factor
