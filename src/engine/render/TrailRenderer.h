#pragma once

// A ribbon that its node draws behind itself as it moves, turned towards the camera. A point is laid wherever the node
// has gone `minVertexDistance` since the last one, and fades out over `time` seconds of game time: from `startWidth`
// and `startColor` at the node to `endWidth` and `endColor` at the tail.
//
// Paused, the ribbon stands still: it neither ages nor grows. Switched off and on again, it starts afresh from where
// its node is then, so a re-used effect leaves no streak across the field.

#include "engine/render/Renderer.h"

namespace game {

class TrailRenderer final : public Renderer {
public:
    static void Describe(Class<TrailRenderer>& c);

    struct Point {
        Vector3 position; // in the world
        float age = 0;
    };

    void Build(Geometry& geometry, const Quaternion& facing) const override;

    void Pause() { paused = true; }
    void Resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Forgets every point.
    void Clear() { trail.clear(); }
    /// The oldest first; the node itself is not among them.
    const std::vector<Point>& points() const { return trail; }

    float time = 0.5f;
    float startWidth = 0.2f;
    float endWidth = 0;
    Color startColor = Color::White;
    Color endColor = Color::White.WithAlpha(0);
    float minVertexDistance = 0.05f;
    bool emitting = true;

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;

    std::vector<Point> trail;
    bool paused = false;
};

} // namespace game
