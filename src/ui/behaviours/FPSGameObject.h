#pragma once

#include "ui/NodeSingleton.h"

namespace game {

class Label;

/// Measures the frame rate, and shows its average if it has a label.
class FPSGameObject final : public NodeSingleton<FPSGameObject> {
public:
    static void Describe(Class<FPSGameObject>& c);

    /// Of the last frame alone.
    float FPS() const { return _nowfps; }

    Ref<Label> m_fps;
    float UpdateInterval = 3;

private:
    void OnUpdate() override;

    double _lastInterval = 0;
    int _frames = 0;
    float _nowfps = 0;
};

} // namespace game
