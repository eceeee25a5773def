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
    void DrawView(const Camera* camera, const Target& target, PixelRect viewport);
    void RunEffects(const Camera& camera, const Target& target, PixelRect viewport);
    void Flush(const Target& target, PixelRect viewport);
    /// Before drawing into `target`: a clear that waits for another target happens, and the screen gets its own.
    void Prepare(const Target& target);

    Batcher batcher;
    TextureCache textures;
    MeshCache meshes;
    CameraPass pass{batcher, textures, meshes};
    std::optional<Target> screenTarget;
    bool screenCleared = false;
    List<Ref<Camera>> cameras;
    std::optional<Target> effectSource;
    int calls = 0;
};

} // namespace game::gl
