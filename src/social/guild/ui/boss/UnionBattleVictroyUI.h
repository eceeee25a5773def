#pragma once

#include "ui/windows/View.h"

namespace game {
class Label;
class Slider;
} // namespace game

namespace game::guild {

class UnionPersonBattleUIData;

/// After a guild-boss battle: the new total damage, and the bar running from the total before. Closing it leaves the
/// battle.
class UnionBattleVictroyUI final : public View {
public:
    static void Describe(Class<UnionBattleVictroyUI>& c);

    void Close() override;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    Task<> SetDamageSlider(double damage);

    Ref<Label> damageTxt;
    Ref<Slider> SumDamageSlider;
    Ref<Label> levelProcess;
    float sliderSpeed = 1.5f;
    Ref<UnionPersonBattleUIData> uiData;
};

} // namespace game::guild
