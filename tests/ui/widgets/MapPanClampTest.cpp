#include "ui/widgets/map/MapPanClamp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

Touch Finger(int id, TouchPhase phase, Vector2 position) {
    return {id, phase, position, {}};
}

TEST(MapPanClamp, KeepsAZoomedMapInsideItsWindow) {
    const struct {
        Vector2 mapSize;
        float zoom;
        Vector3 offset;
        Vector3 kept;
    } cases[] = {
        {{2400, 1350}, 1, {100, -50, 7}, {100, -50, 7}},   // inside: untouched, z kept
        {{2400, 1350}, 1, {900, -900, 0}, {560, -315, 0}}, // beyond: held at the overhang
        {{2400, 1350}, 2, {900, -900, 0}, {900, -900, 0}}, // zoomed in: more room
        {{1000, 1350}, 1, {300, 0, 0}, {0, 0, 0}},         // narrower than the window: held in the middle
    };
    for (const auto& c : cases) {
        MapPanClamp pan;
        pan.ResizeMapSize(c.mapSize, {c.zoom, c.zoom}, {1280, 720});
        EXPECT_EQ(pan.Clamp(c.offset), c.kept) << c.mapSize.x << " at " << c.zoom;
    }
}

TEST(MapPanClamp, DragsByThePointersWaySinceTheLastStep) {
    MapPanClamp pan;
    pan.BeginDrag({100, 100});
    Vector3 offset = pan.Drag({10, 0, 1}, {130, 90});
    EXPECT_EQ(offset, Vector3(40, -10, 1));
    offset = pan.Drag(offset, {140, 90});
    EXPECT_EQ(offset, Vector3(50, -10, 1));
}

TEST(MapPanClamp, APinchZoomsByItsWholeSpreadOnEveryFrameAFingerMoves) {
    MapPanClamp pan;
    pan.MapScaleSpeed = 1;
    pan.MapScaleMaxRate = 3.5f;
    // The first moving frame only records the distance.
    EXPECT_FALSE(pan.Pinch({Finger(0, TouchPhase::Moved, {0, 0}), Finger(1, TouchPhase::Stationary, {100, 0})}));
    EXPECT_TRUE(pan.IsZoom);
    const std::optional<float> spread =
        pan.Pinch({Finger(0, TouchPhase::Moved, {-50, 0}), Finger(1, TouchPhase::Stationary, {100, 0})});
    ASSERT_TRUE(spread);
    EXPECT_FLOAT_EQ(*spread, 50);
    EXPECT_EQ(pan.ScaleMap(*spread), MapPanClamp::Ceiling::Untouched);
    EXPECT_FLOAT_EQ(pan.NowMapScale, 1.5f);
    // The spread is still measured from the start, so the same fingers zoom again.
    EXPECT_FLOAT_EQ(*pan.Pinch({Finger(0, TouchPhase::Moved, {-50, 0}), Finger(1, TouchPhase::Moved, {100, 0})}), 50);
    // Fingers that rest, or a third finger, end the pinch.
    EXPECT_FALSE(pan.Pinch({Finger(0, TouchPhase::Stationary, {-50, 0}), Finger(1, TouchPhase::Stationary, {1, 0})}));
    EXPECT_FALSE(pan.IsZoom);
    pan.IsZoom = true;
    EXPECT_FALSE(pan.Pinch(
        {Finger(0, TouchPhase::Moved, {}), Finger(1, TouchPhase::Moved, {}), Finger(2, TouchPhase::Moved, {})}));
    EXPECT_FALSE(pan.IsZoom);
}

TEST(MapPanClamp, TheZoomStaysInItsRangeAndReportsItsCeiling) {
    MapPanClamp pan;
    pan.MapScaleMinRate = 1.125f;
    pan.MapScaleMaxRate = 3.5f;
    pan.NowMapScale = 3;
    EXPECT_EQ(pan.ScaleMap(100), MapPanClamp::Ceiling::Reached);
    EXPECT_FLOAT_EQ(pan.NowMapScale, 3.5f);
    // At the ceiling a growing spread changes nothing and still reports it.
    EXPECT_EQ(pan.ScaleMap(10), MapPanClamp::Ceiling::Reached);
    EXPECT_EQ(pan.ScaleMap(-10), MapPanClamp::Ceiling::Below);
    EXPECT_FLOAT_EQ(pan.NowMapScale, 3.4f);
    EXPECT_EQ(pan.ScaleMap(-1000), MapPanClamp::Ceiling::Below);
    EXPECT_FLOAT_EQ(pan.NowMapScale, 1.125f);
    // Below the floor (a zoom set from outside) a shrinking spread leaves it alone.
    pan.NowMapScale = 1;
    pan.ScaleMap(-10);
    EXPECT_FLOAT_EQ(pan.NowMapScale, 1);
}

} // namespace
} // namespace game
