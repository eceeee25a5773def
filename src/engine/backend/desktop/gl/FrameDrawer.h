#pragma once

#include "engine/backend/desktop/gl/CameraPass.h"

namespace game {
class Engine;
}

namespace game::gl {

/// Draws an engine's cameras into a picture of the screen's size. Its context must be current, or its thread record
/// (RenderThread.h), whenever it is used, also when it is made and destroyed.
class FrameDrawer {
public:
    void Draw(Engine& engine);

    /// The last frame.
    const Target& screen() const { return screenTarget.value(); }
    /// What cameras have drawn into the texture.
    Picture Read(Texture& target) { return textures.TargetOf(target).Read(); }
    int drawCalls() const { return calls; }

private:
    void DrawCamera(Camera& camera);
    /// Draws what the pass collected last.
    void DrawView(const Target& target, PixelRect viewport);
    void RunEffects(const Camera& camera, const Target& target, PixelRect viewport);
    void Flush(const Target& target, PixelRect viewport);
    /// Before drawing into `target`: a clear that waits for another target happens, and the screen gets its own.
    void Prepare(const Target& target);
    /// Before `camera` draws on the screen: where it covers a large part of it, whatever it clears of depth and stencil
    /// included, cuts that part out of what the cameras before drew, which have been held back for it.
    void CoverEarlier(const Camera& camera, PixelRect viewport);
    /// Sends what was held, cut to the parts outside `hidden`.
    void EndHold(std::optional<PixelRect> hidden);

    Batcher batcher;
    TextureCache textures;
    MeshCache meshes;
    CameraPass pass{batcher, textures, meshes};
    std::optional<Target> screenTarget;
    bool screenCleared = false;
    List<Ref<Camera>> cameras;
    std::optional<Target> effectSource;
    int calls = 0;
    // Of the cameras on the screen, counted in drawing order: the one that covered a part of it in the last frame and
    // in this one. In a frame after one that had such a camera, what those before it draw waits to be cut.
    std::optional<size_t> coveredLast;
    std::optional<size_t> coveredNow;
    size_t screenCameras = 0;
    bool holding = false;
    std::vector<CuttableDraw> cuttable;
};

} // namespace game::gl
