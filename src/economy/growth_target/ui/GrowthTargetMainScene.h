#pragma once

// The growth targets on the hub: the open targets of the next group, one entry each, or the chain's last target while
// a reward still waits. An entry shows its picture, texts and condition (sliding to and fro when it is too long),
// glows while a complete target's page has not been entered, and opens the chain window when tapped.

#include "economy/growth_target/Tables.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class TextGroup;
}

namespace game::growth_target {

class GrowthTargetMainSceneItemUI final : public UIItemWidget {
public:
    static constexpr const char* Path = "UI/GrowthTarget/GrowthTargetMainSceneItemUI";

    static void Describe(Class<GrowthTargetMainSceneItemUI>& c);

    void Init(const Ref<Growthtarget_ITEM>& config);
    void RefreshTarget();
    void RefreshEffect();
    void DoScrollText(float width);
    void OnClickItem();

    Ref<Image> headIcon;
    Ref<Label> titleText;
    Ref<Label> descText;
    Ref<TextGroup> conditionText;
    Ref<Node> effectRoot;
    Ref<Node> conditionRect;
    Ref<Node> areaRect;
    /// Layout units a second.
    float scrollSpeed = 40;
    /// Seconds before each slide.
    float scrollDelay = 1.5f;
    float timeTickOff = 0;
    bool needUpdate = false;
    Ref<Growthtarget_ITEM> config;
    Ref<Growthtarget_s_ITEM> configS;
    int direction = 0;

protected:
private:
    void OnUpdate() override;
    void ShowCondition();
    Routine PrepareScroll();
    void OnFatchReward(int id);
    void OnReachTarget(int id);
    void OnRefreshEnter(int id);

    Ref<RoutineHandle> preparing;
    /// The condition's text, kept for its room.
    std::string condition;
};

class GrowthTargetMainSceneRoot final : public UIItemWidget {
public:
    static void Describe(Class<GrowthTargetMainSceneRoot>& c);

    void CreateItems();
    void OnReachTarget(int growthTargetID);
    void OnFatchRewardTarget(int growthTargetID);

    Ref<Node> targetRoot;
    Dict<int, Ref<GrowthTargetMainSceneItemUI>> allTargetItems;

protected:
    void OnCreate() override;
    void DestroyImp() override;

private:
    void AddItem(const Ref<Growthtarget_ITEM>& config);
};

} // namespace game::growth_target
