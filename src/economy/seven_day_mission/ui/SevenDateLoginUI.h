#pragma once

// The page of every login track: the seven-day and fifteen-day tracks and the event login tracks. One card a day,
// with its reward, its quality background and its state; tapping a claimable card's reward claims it.

#include "base/Guid.h"
#include "economy/seven_day_mission/Tables.h"
#include "economy/seven_day_mission/api/ISevenDateMissionPublicLogic.h"
#include "engine/math/Color.h"
#include "records/reward/Reward.h"
#include "ui/windows/ComplexView.h"

namespace game {
class Camera;
class EffectInRect;
class GridLayout;
class ICountableGrid;
} // namespace game

namespace game::reward {
class IRewardLogic;
}

namespace game::seven_day_mission {

class SevenDateLoginItem final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/SevenDateMission/SevenDateLoginItem";
    static constexpr const char* ClaimShine = "Ui_Shine_Ty_04";
    static constexpr const char* ClippedEffect = "Ui_Shine_Ty_Better02";

    static void Describe(Class<SevenDateLoginItem>& c);

    void SetData(int group, const Ref<SevenDays_TableItem>& row, Guid actGuid);
    void SetEffectData(const Ref<Camera>& camera, const Ref<Node>& rect);
    void RefreshState(ERewardState state);
    void OnClickGetRewardBtn();
    void GetLoginRewardSuccess(int id);

    List<Ref<Node>> bgs;
    Ref<Node> rewardContent;
    Ref<Label> rewardCount;
    Ref<Node> gotRewardSign;
    Ref<Node> canGetRewardSign;
    Ref<Node> heroImg;
    Ref<Node> heroEff;
    Ref<Node> languageTextGroup;
    Ref<Node> rewardEff;
    Color imgColor{0.5f, 0.5f, 0.55f, 1};
    Color rewardCountClolor{0.6f, 0.6f, 0.65f, 1};
    Color dayOutlineColor{0.3f, 0.32f, 0.4f, 1};
    Ref<EffectInRect> effectInRect;
    Ref<Node> Bg;
    Ref<ICountableGrid> countableGrid;
    int groupId = 0;
    Guid guid;
    Ref<SevenDays_TableItem> item;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Shine(const Ref<Node>& parent, const std::string& effect) const;
    /// A hero reward is the heroes' own card, without an amount.
    void ShowHero(reward::IRewardLogic& grids, const Reward& reward);
};

class SevenDateLoginUI final : public ComplexChildWidget {
public:
    static constexpr float FewSpacing = 8;
    static constexpr float ManySpacing = 16.5f;
    static constexpr int ManyRows = 8;

    static void Describe(Class<SevenDateLoginUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;

    Ref<Node> content;
    Ref<Node> top;
    Ref<GridLayout> gridLayoutGroup;
    Ref<Node> viewPort;
};

} // namespace game::seven_day_mission
