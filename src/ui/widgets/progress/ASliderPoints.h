#pragma once

#include "base/Event.h"
#include "base/List.h"
#include "engine/scene/Component.h"

namespace game {

class Label;
class Toggle;
class ToggleGroup;

/// The marker of one milestone. Screens derive their own from it.
class ASliderPoint : public Component {
public:
    static void Describe(Class<ASliderPoint>& c);

    void Init(const Ref<ToggleGroup>& toggleGroup);
    void Select();
    void ShowPointTxt(bool show);
    void UpdateCurValue(float cur);

    float PointVal() const { return pointVal; }
    void SetPointVal(float val) { pointVal = val; }
    bool IsMeet() const { return isMeet; }

    Ref<Label> pointValTxt;
    /// With the marker's value, when it is selected.
    Event<float> OnClickCallBack{this};

protected:
    virtual void SelectStateChanged(bool /*isSelected*/) {}
    virtual void PointStateChange(bool /*isMeet*/) {}

private:
    void OnToggled(bool isOn);

    float pointVal = 0;
    bool isMeet = false;
    Ref<Toggle> tog;
};

/// Makes a slider a progress bar with milestones. Each milestone lands on its marker, however those are spaced.
class ASliderPoints final : public Component {
public:
    static void Describe(Class<ASliderPoints>& c);

    /// Makes the markers anew. Giving them their values is left to the caller.
    void SetData(float max, const List<float>& realPointVals);
    void SetCurVal(float val);

    Ref<Node> pointPrefab;
    float maxValue = 1;
    List<float> realPointValues;
    /// Where the markers stand, from 0 to 1. With fewer than there are milestones, they stand in proportion.
    List<float> showPointValues;
    List<Ref<ASliderPoint>> points;

private:
    void OnCreate() override { SetData(maxValue, realPointValues); }
    Ref<Node> Container() const;
    void CreatFillPoint(const List<float>& positions);
    float PositionOf(float value) const;

    // Both ascending.
    List<float> realPointValueList;
    List<float> showPointValueList;
};

} // namespace game
