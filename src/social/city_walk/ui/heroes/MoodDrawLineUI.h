#pragma once

// The hero's mood around now as a smooth line, drawn from left to right; a keepsake with its lock and count; and the
// small window with the button to the hero message list.

#include "base/Event.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class LineRenderer;
class RoutineHandle;
class UINodeScaleTween;
} // namespace game

namespace game::city_walk {

class MoodDrawLineUI final : public UIItemWidget {
public:
    static void Describe(Class<MoodDrawLineUI>& c);
    static constexpr int PointsPerRun = 40;

    void Init(int heroID);
    void DrawAllLine(const List<int>& moods);
    void CaluateAllPoints(Vector3 ori, Vector3 end, bool isUp);
    /// A fixed sample, to look at the line.
    void Test();

    const List<Vector3>& mainPoints() const { return MainPoints; }
    const List<Vector3>& allPoints() const { return AllPoints; }

    Ref<LineRenderer> lineRenderer;
    Ref<Node> oriPoint;
    Ref<Node> endPoint;
    Ref<Node> curMoodPoint;
    Ref<Image> curMoodImg;
    Ref<Label> curModTxt;
    Ref<Node> nightHideRoot;
    double DrawLineSpeed = 20;
    int SpanPointCount = 100;
    float pointDrawOffset = 0.1f;
    float endPosOffset_x = 0;
    float maxMoodValue = 0;
    float min_x = 0, min_y = 0, max_x = 0, max_y = 0;

private:
    Routine DrawAni();
    void SetLinePoints(int count);

    List<Vector3> MainPoints;
    List<Vector3> AllPoints;
    Ref<RoutineHandle> drawing;
};

class XinWuItemUI final : public UIItemWidget {
public:
    static void Describe(Class<XinWuItemUI>& c);

    void Init(int itemID, bool isLocked);
    void UpdateItemCount();
    void AddItemCount(int count);
    int ItemID() const { return itemID_; }
    int ItemCount() const { return itemCount; }

    Ref<Image> xinwuIcon;
    Ref<Node> numRoot;
    Ref<Label> numCountTxt;
    Ref<Node> lockIcon;
    Ref<UINodeScaleTween> scaleTween;

private:
    int itemID_ = 0;
    int itemCount = 0;
};

/// The button over a talk that opens the hero message list on the hero; the back key passes over it.
class CitywalkTopHeroMsgShowUI final : public View {
public:
    static void Describe(Class<CitywalkTopHeroMsgShowUI>& c);

    void Click() { OnClick.Raise(); }

    Event<> OnClick{this};
};

} // namespace game::city_walk
