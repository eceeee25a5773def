/*
 * Builds markers along a slider and moves its fill so that it meets a marker when the value meets
 * the milestone. SetData prepares two ascending lists, real values and positions from 0 to 1,
 * which are paired by index, and then creates the marker nodes. SetCurVal gives the raw value to
 * the markers, which compare it with their own, and gives the slider the position that PositionOf
 * works out from the two lists.
 */
#include "ui/widgets/progress/ASliderPoints.h"

#include "base/Log.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

// Pins the holder to one point on the slide axis and stretches it across the other. Reversed
// directions are mirrored: 0.25 from right to left puts the anchors at x 0.75.
void AnchorAt(Node& holder, float position, SlideDirection direction) {
    const bool reversed = direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
    const int axis = direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
    Vector2 min = Vector2::Zero;
    Vector2 max = Vector2::One;
    min[axis] = max[axis] = reversed ? 1 - position : position;
    holder.SetAnchors(min, max);
}

/// The value before `index`; the scale starts at 0.
float Before(const List<float>& values, int index) {
    return index > 0 ? values[index - 1] : 0;
}

/// The length of the stretch that ends at `index`, or of the last one.
float Stretch(const List<float>& values, int index) {
    // Past the last milestone `index` equals the count, so the last stretch is used again and the
    // fill goes on at that rate. The list must not be empty.
    index = std::min(index, values.Count() - 1);
    return values[index] - Before(values, index);
}

} // namespace

void ASliderPoint::Describe(Class<ASliderPoint>& c) {
    c.Base<Component>();
    c.Field<&ASliderPoint::pointValTxt>();
    c.Field<&ASliderPoint::pointVal>();
    c.Field<&ASliderPoint::OnClickCallBack>();
}

void ASliderPoint::Init(const Ref<ToggleGroup>& toggleGroup) {
    tog = node()->GetOrAdd<Toggle>();
    if (toggleGroup)
        tog->SetGroup(toggleGroup);
    tog->onValueChanged.Add<&ASliderPoint::OnToggled>(this);
}

// Needs Init first, which sets `tog`.
void ASliderPoint::Select() {
    tog->SetOn(true);
}

// The event is raised only for the marker that turns on, and before the hook; the hook hears of
// both changes.
void ASliderPoint::OnToggled(bool isOn) {
    if (isOn)
        OnClickCallBack.Raise(pointVal);
    SelectStateChanged(isOn);
}

void ASliderPoint::ShowPointTxt(bool show) {
    if (!pointValTxt)
        return;
    pointValTxt->node()->SetActive(show);
    pointValTxt->SetText(ToText(pointVal));
}

void ASliderPoint::UpdateCurValue(float cur) {
    const bool meets = cur >= pointVal;
    // The hook runs only when the state flips. As `isMeet` starts out false, a marker that is not
    // yet reached gets no call at first.
    if (std::exchange(isMeet, meets) != meets)
        PointStateChange(meets);
}

void ASliderPoints::Describe(Class<ASliderPoints>& c) {
    c.Base<Component>();
    c.Field<&ASliderPoints::pointPrefab>();
    c.Field<&ASliderPoints::maxValue>();
    c.Field<&ASliderPoints::realPointValues>();
    c.Field<&ASliderPoints::showPointValues>();
}

void ASliderPoints::SetData(float max, const List<float>& realPointVals) {
    List<float> positions = showPointValues;
    if (positions.Count() < realPointVals.Count()) {
        positions = realPointVals;
        // Milestones 20, 50 and 100 with a maximum of 200 stand at 0.1, 0.25 and 0.5.
        for (float& position : positions)
            position = max > 0 ? position / max : 0;
    }
    realPointValueList = realPointVals;
    realPointValueList.Sort();
    showPointValueList = positions;
    showPointValueList.Sort();
    // Gets the list as it was given, not the sorted copy, so `points` follows the caller's order.
    CreatFillPoint(positions);
}

Ref<Node> ASliderPoints::Container() const {
    constexpr const char* Name = "Fill Area Points";
    // Found again by its name, so a second SetData reuses the container and its toggle group.
    Ref<Node> container = node()->Find(Name);
    if (!container) {
        container = Node::Create(Name, node());
        container->FillParent();
    }
    return container;
}

void ASliderPoints::CreatFillPoint(const List<float>& positions) {
    const Ref<Node> container = Container();
    const Ref<ToggleGroup> group = container->GetOrAdd<ToggleGroup>();
    if (!pointPrefab)
        return console::Error("ASliderPoints CreatFillPoint pointPrefab == null");
    if (positions.IsEmpty())
        return MyLog::LogError("ASliderPoints CreatFillPoint vals.Length == 0");

    const Ref<Slider> slider = node()->Get<Slider>();
    // The slider works in positions, not in real values; SetCurVal converts.
    slider->SetMaxValue(1);
    points.Clear();
    // Walks a copy, since destroying a child takes it out of the container's own list.
    for (const Ref<Node>& old : List(container->children()))
        old->DestroyNow();

    for (int i = 0; i < positions.Count(); ++i) {
        const Ref<Node> holder = Node::Create(Format("Fill Point{0}", i), container);
        AnchorAt(*holder, positions[i], slider->direction);
        const Ref<Node> marker = pointPrefab->Clone(holder);
        marker->SetLocalPosition({});
        marker->SetLocalScale(Vector3::One);
        if (const Ref<ASliderPoint> point = marker->Get<ASliderPoint>())
            points.Add(point)->Init(group);
        else
            MyLog::LogError("ASliderPoints CreatFillPoint ASliderPoint == null");
    }
}

void ASliderPoints::SetCurVal(float val) {
    for (const Ref<ASliderPoint>& point : points)
        point->UpdateCurValue(val);
    if (const Ref<Slider> slider = node()->Get<Slider>())
        slider->SetValue(PositionOf(val));
}

float ASliderPoints::PositionOf(float value) const {
    if (realPointValueList.IsEmpty())
        return value;
    int reached = 0;
    // An equal value counts as reached, which leaves no rest and puts the fill exactly on the
    // marker.
    while (reached < realPointValueList.Count() && realPointValueList[reached] <= value)
        ++reached;
    const float position = Before(showPointValueList, reached);
    const float rest = value - Before(realPointValueList, reached);
    const float realStretch = Stretch(realPointValueList, reached);
    // A value below 0 has a negative rest and stays at position 0. The stretch is 0 when the last
    // two milestones are equal, and must not be divided by.
    return rest > 0 && realStretch > 0 ? position + rest * Stretch(showPointValueList, reached) / realStretch
                                       : position;
}

} // namespace game
