#pragma once

// The factor tab of the grow-up window: the shown hero's current section with its five slots and the lines between
// them, the sixteen sections of the plan, the four attributes with the factors' part, and the button that combines a
// full section or fills what it can.

#include "heroes/grow_up/api/MenuDetail.h"
#include "records/factor/FactorData.h"

namespace game {
class AButton;
class Label;
class UIEffect;
} // namespace game

namespace game::factor {

struct factor_mod_ITEM;

class YinZiDetail final : public grow_up::MenuDetail {
public:
    static void Describe(Class<YinZiDetail>& c);

    void Init(hero::HeroGrowUpMenuType type, grow_up::HeroGrowUpInfoState state,
              const Ref<money::ITopMoneyTitle>& topMoneyTitle) override;
    void Open() override;
    void Close() override;
    void Refresh(int resid, bool change) override;

    void InitList(bool isFirst);
    void InitYinZiCombin(int step, int id, bool isFirst);
    void RefreshYinziListItem(bool isCombinFactor, bool isLast);
    void RefreshAttr();
    void CombinClick();
    void RefreshFactor() { InitList(false); }
    void YinZiCombinNotifyAsync(bool result, int curFactorModStep);
    void ShowYinZiCombinTip(const Ref<UIEffect>& effect);

    Ref<Node> attackAttrTrans;
    Ref<Node> hpAttrTrans;
    Ref<Node> attatck_aAttrTrans;
    Ref<Node> hp_aAttrTrans;
    Ref<Node> yinziroot;
    List<Ref<Node>> YinziCombinNodes;
    Ref<AButton> Button;
    Ref<Label> ButtonText;
    Ref<Node> CombinMaxText;
    float ShowFactorLinkEffecWaitTime = 1;
    Ref<Node> factorLinkEffect;
    Ref<Node> diWenRoot;
    float flyEffectIntervalTime = 1;
    Ref<Label> factorLinkName;

    Ref<FactorData> factorData;
    int selectStep = 0;
    Ref<factor_mod_ITEM> factor_mod_item;
    Ref<FactorData> lastFactorData;
    int lastHeroID = 0;
    int combinFactorLinkID = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowFactorLinkEffecAsync(Ref<Node> parent);
    Routine PlayCombine(int curFactorModStep);
    void CreateLinkEffect(const Ref<Node>& line);
};

} // namespace game::factor
