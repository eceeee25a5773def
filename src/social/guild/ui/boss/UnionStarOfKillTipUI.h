#pragma once

#include "ui/windows/View.h"

namespace game {
class Label;
} // namespace game

namespace game::guild {

class UnionMember;

/// The guild's star of the day: the member with the highest total boss damage, and the rewards of that total's level.
class UnionStarOfKillTipUI final : public View {
public:
    static void Describe(Class<UnionStarOfKillTipUI>& c);

    Task<> RefreshTodayStar();
    void OnClickCloseBtn() { Close(); }

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

    Ref<Label> nameTxt;
    Ref<Node> headRoot;
    Ref<Node> rewardRoot;
    Ref<Label> SumDamageTxt;
    Ref<UnionMember> todayStar;
};

} // namespace game::guild
