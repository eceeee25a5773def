#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class IEventHandle;
class Label;
} // namespace game

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dispatch {

class AppointMissionItemData;
class AppointMissionUI;

/// One row of the mission list: name, grade, battle value needed, the duration or the time left, and the rewards of
/// an offered mission or the heads of the heroes sent on a running one.
class AppointMissionItemUI final : public UIItemWidget {
public:
    static void Describe(Class<AppointMissionItemUI>& c);

    void InitInfo(const Ref<AppointMissionUI>& appontUI, const Ref<AppointMissionItemData>& data);
    void OnClick();
    void OnFinishClick();
    void SetSelect(bool on);
    void ShowNewSign(bool show);
    /// The heroes chosen in the panel go back to the free ones.
    void ClearChooseData();

    int id = 0;
    Ref<Node> OverImg1;
    Ref<Node> DoingImg;
    Ref<Node> imageButn;
    Ref<Label> misName;
    Ref<Label> battleLimit;
    Ref<Label> costTime;
    Ref<Label> costName;
    Ref<Label> missionLv;
    Ref<AppointMissionItemData> cardData;
    Weak<AppointMissionUI> appontUI;
    Ref<IEventHandle> costTimeCountdownEventHandle;
    Ref<Node> appointedHeroRoot;
    Ref<Node> appointedHeroRootEmpty;
    Ref<Node> baseGridNode;
    Ref<Node> specialGridNode;
    Ref<Node> baseParent;
    Ref<Node> specialParent;
    Ref<Image> contentBgImg;
    Ref<Node> newSign;
    Ref<Node> jyObj;
    Ref<Node> heroFragmentParent;
    Ref<Node> heroFragmentNode;
    Dict<Guid, Ref<hero_widgets::IHeroHeadCard>> DicAppointedHeroCardObj;
    List<Ref<hero::IHero>> speciaHeros;

private:
    void DestroyImp() override;

    void RefreshMissionState();
    void RefreshAppointedHeroData();
    void RefreshMissionCostTimeCountdown(int duration);
    void CardShowSpecial(const Ref<hero_widgets::IHeroHeadCard>& card);
    void RemoveCostTimeCountdownEventHandle();
    void ClearAppointMissionItemUI();
};

} // namespace game::dispatch
