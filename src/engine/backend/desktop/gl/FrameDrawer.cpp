#include "engine/backend/desktop/gl/FrameDrawer.h"

#include "base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ScreenEffect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace game::gl {

namespace {

PixelRect Rounded(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.x), round(rect.y), round(rect.width), round(rect.height)};
}

PixelRect Whole(const Target& target) {
    return {0, 0, target.surface.width, target.surface.height};
}

Target& Sized(std::optional<Target>& target, PixelRect size) {
    return target && Whole(*target) == size ? *target : target.emplace(size.width, size.height);
}

void Clear(const Target& target, PixelRect area, GLbitfield buffers, Color color = Color::Clear) {
    target.Bind();
    if (area != Whole(target)) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x, area.y, area.width, area.height);
    }
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
    glDisable(GL_SCISSOR_TEST);
    // So a device that draws on threads of its own clears while the frame's first part is prepared.
    HandOver();
}

constexpr GLbitfield DepthAndStencil = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;

/// What a later camera covers is cut out of the earlier ones' drawing from this share of the screen on: each cut draw
/// takes up to four.
constexpr int64_t LeastCoveredShare = 64;

} // namespace

void FrameDrawer::Draw(Engine& engine) {
    textures.Tidy();
    meshes.Tidy();
    pass.Tidy();
    calls = 0;
    const Vector2 size = engine.screenSize();
    const Target& target = Sized(screenTarget, Rounded({0, 0, size.x, size.y}));
    // Black, unless the first camera on the screen covers all of it with its own colour.
    screenCleared = false;
    coveredLast = std::exchange(coveredNow, std::nullopt);
    screenCameras = 0;

    // Textures first, so that the screen shows this frame's. A copy, since the hooks may switch cameras on and off; a
    // kept one, so that a frame allocates nothing for it.
    cameras = engine.cameras();
    for (const bool onScreen : {false, true})
        for (const Ref<Camera>& camera : cameras)
            if (camera->running() && camera->target.IsNull() == onScreen)
                DrawCamera(*camera);
    EndHold({});
    RunGuarded("Drawing", [&] { pass.Collect(nullptr, target, Whole(target)); });
    DrawView(target, Whole(target));
    // Depth and stencil of the screen last only the frame; those of a texture may be drawn on in the next.
    batcher.SettleWaitingClear(batcher.waitingClearTarget() != &target);
}

void FrameDrawer::Prepare(const Target& target) {
    if (batcher.waitingClearTarget() && batcher.waitingClearTarget() != &target)
        batcher.SettleWaitingClear();
    if (&target == &*screenTarget && !screenCleared) {
        Clear(target, Whole(target), GL_COLOR_BUFFER_BIT | DepthAndStencil, Color::Black);
        screenCleared = true;
    }
}

void FrameDrawer::DrawCamera(Camera& camera) {
    RunGuarded("Camera", [&] { camera.onPreCull.Raise(); });
    RunGuarded("Camera", [&] { camera.onPreRender.Raise(); });
    const Ref<Texture> texture = camera.target;
    const PixelRect viewport = Rounded(camera.pixelRect());
    if ((texture || texture.IsNull()) && viewport.width > 0 && viewport.height > 0) {
        const Target& target = texture ? textures.TargetOf(*texture) : *screenTarget;
        if (camera.clearMode == ClearMode::Color && viewport == Whole(target) && &target == &*screenTarget)
            screenCleared = true;
        Prepare(target);
        const bool clears = camera.clearMode == ClearMode::Color;
        bool copied = false;
        RunGuarded("Drawing", [&] { copied = pass.Collect(&camera, target, viewport, clears); });
        if (camera.clearMode == ClearMode::Depth) {
            batcher.ClearDepthLater(target, viewport);
        } else if (clears) {
            // What waits for this target is cleared again here, if this covers it.
            const PixelRect waits = batcher.waitingClearArea();
            batcher.SettleWaitingClear(waits.x < viewport.x || waits.y < viewport.y ||
                                       waits.x + waits.width > viewport.x + viewport.width ||
                                       waits.y + waits.height > viewport.y + viewport.height);
            // A kept backdrop is copied over all that the clear would give.
            if (!copied)
                Clear(target, viewport, DepthAndStencil | GL_COLOR_BUFFER_BIT, camera.background);
        }
        if (&target == &*screenTarget)
            CoverEarlier(camera, viewport);
        DrawView(target, viewport);
        RunEffects(camera, target, viewport);
        // Before anything shows the texture.
        if (texture)
            target.Resolve();
    }
    RunGuarded("Camera", [&] { camera.onPostRender.Raise(); });
}

// Since the camera clears depth and stencil where it draws, and what follows sees only those it leaves, nothing that
// the cameras before drew under its opaque quads can show. The screen is read only at the end and by effects, which
// end the hold first.
void FrameDrawer::CoverEarlier(const Camera& camera, PixelRect viewport) {
    const size_t index = screenCameras++;
    if (!coveredNow && camera.clearMode != ClearMode::Nothing) {
        std::optional<PixelRect> hidden;
        RunGuarded("Drawing", [&] { hidden = pass.Covered(camera, viewport); });
        const PixelRect screen = Whole(*screenTarget);
        if (hidden && static_cast<int64_t>(hidden->width) * hidden->height * LeastCoveredShare >=
                          static_cast<int64_t>(screen.width) * screen.height) {
            coveredNow = index;
            EndHold(hidden);
            return;
        }
    }
    if (holding && coveredLast && index >= *coveredLast)
        EndHold({});
    RenderThread* recorder = Recorder();
    if (!holding && !coveredNow && coveredLast && index < *coveredLast && recorder) {
        recorder->Hold();
        holding = true;
    }
    if (holding)
        batcher.cutting = Batcher::Cutting{&*screenTarget, viewport, &cuttable};
}

void FrameDrawer::EndHold(std::optional<PixelRect> hidden) {
    batcher.cutting.reset();
    if (hidden)
        for (const CuttableDraw& draw : cuttable)
            if (!draw.area.Intersection(*hidden).IsEmpty())
                if (const int parts = CutDraw(draw, Whole(*screenTarget), *hidden); parts >= 0)
                    calls += parts - 1;
    cuttable.clear();
    if (std::exchange(holding, false))
        if (RenderThread* recorder = Recorder())
            recorder->Release();
}

void FrameDrawer::DrawView(const Target& target, PixelRect viewport) {
    Prepare(target);
    RunGuarded("Drawing", [&] { calls += pass.AddView(target); });
    Flush(target, viewport);
}

void FrameDrawer::RunEffects(const Camera& camera, const Target& target, PixelRect viewport) {
    for (const Ref<ScreenEffect>& effect : camera.node()->GetAll<ScreenEffect>()) {
        Ref<Material> material;
        if (effect->running())
            RunGuarded("ScreenEffect", [&] { material = effect->PreparePass(); });
        if (!material || !material->shader)
            continue;
        const Target& source = Sized(effectSource, Whole(target));
        // What is cut may show in the effect.
        EndHold({});
        target.CopyTo(source);
        Clear(target, viewport, GL_COLOR_BUFFER_BIT);
        pass.AddScreenQuad(source.surface, viewport, *material);
        Flush(target, viewport);
    }
}

void FrameDrawer::Flush(const Target& target, PixelRect viewport) {
    target.Bind();
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    calls += batcher.Flush(target);
}

} // namespace game::gl
