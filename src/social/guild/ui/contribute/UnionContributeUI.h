#pragma once

#include "ui/windows/View.h"

namespace game {
class Label;
} // namespace game

namespace game::guild {

class ClientUnion;

/// Building the guild: its level and member cap now and next, the fund against the level-up's cost, the day's two
/// contribution offers, a showcase hero, and what the guild and the player may still contribute today. It follows
/// every change of the guild while open.
class UnionContributeUI final : public View {
public:
    static void Describe(Class<UnionContributeUI>& c);

    void InitUI();
    bool CheckCanContribute() const;
    void GrayContributeButtons(bool isGray);
    Task<> Contribute_type1();
    Task<> Contribute_type2();
    void LevelUp();

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    Task<> Contribute(int type);
    Task<> ShowHero();

    Ref<Node> moneyTitleRoot;
    Ref<Label> nameTxt;
    Ref<Label> UnionLevel;
    Ref<Label> NextUnionLevel;
    Ref<Label> UnionMemberCount;
    Ref<Label> UnionMerberNextLevelCount;
    Ref<Label> UnionFund;
    Ref<Label> LevelUpNeedFund;
    Ref<Label> demond_ContributeValueAdd;
    Ref<Label> demond_UnionMedalAdd;
    Ref<Label> demond_UnionFundAdd;
    Ref<Label> demond_needCount;
    Ref<Label> Gold_ContributeValueAdd;
    Ref<Label> Gold_UnionMedalAdd;
    Ref<Label> Gold_UnionFundAdd;
    Ref<Label> Gold_needCount;
    Ref<Label> HeroName;
    Ref<Node> heroRoot;
    List<Ref<Node>> contributeBtns;
    Ref<Label> unionCanContributeTxt;
    Ref<Label> meCanContributeText;
    Ref<Node> LevelUpbTN;
    Ref<ClientUnion> selfUnion;
};

} // namespace game::guild
