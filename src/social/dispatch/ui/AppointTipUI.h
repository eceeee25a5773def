#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "engine/math/Color.h"
#include "ui/windows/View.h"

namespace game {
class Label;
}

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dispatch {

class AppointMissionItemData;
struct quest_ITEM;

/// One running mission: its rewards with the privilege's extras, the sent heroes and the fragment chance, and the
/// time left, recomputed each frame from the shared record. While time is left it offers recall and finish-now,
/// afterwards the fetch.
class AppointTipUI final : public View {
public:
    static void Describe(Class<AppointTipUI>& c);

    void InitInfo(const Ref<AppointMissionItemData>& data);

    Ref<Node> rwOverGo;
    Ref<Node> rwDoingGo;
    Ref<Label> nameTxt;
    Ref<Node> baseGridNode;
    Ref<Node> specialGridNode;
    Ref<Node> basePrivilegeGridNode;
    Ref<Node> specialPrivilegeGridNode;
    Ref<Node> baseParent;
    Ref<Node> specialParent;
    Ref<Node> basePrivilegeParent;
    Ref<Node> specialPrivilegeParent;
    Ref<Node> appointedHeroRoot;
    Ref<Label> costTime;
    Ref<Node> zhaohuiObj;
    Ref<Node> getRewardObj;
    Ref<Node> immediatelyFinishObj;
    Ref<Label> heroFragmentName;
    Ref<Label> spProbabilityTxt;
    Ref<Node> heroFragmentNode;
    Color equipSpCor;
    Color unequipSpCor;
    Ref<Node> PrivilegeGo;
    Ref<AppointMissionItemData> cardData;
    List<Ref<hero::IHero>> speciaHeros;
    Dict<Guid, Ref<hero_widgets::IHeroHeadCard>> DicAppointedHeroCardObj;
    bool isOver = false;
    Ref<quest_ITEM> qItem;

private:
    void OnUpdate() override;

    void ClickZhaohui();
    void ClickReward();
    void OnClickImmediatelyFinish();
    void RefreshMissionState();
    void RefreshAppointedHeroData();
    void RefreshMissionCostTimeCountdown(int duration);
    bool CardShowSpecial(const Ref<hero_widgets::IHeroHeadCard>& card);
};

} // namespace game::dispatch
