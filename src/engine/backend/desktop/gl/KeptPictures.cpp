#include "engine/backend/desktop/gl/KeptPictures.h"

#include "engine/backend/desktop/gl/CameraPass.h"
#include "engine/backend/desktop/gl/DrawRules.h"
#include "engine/canvas/Canvas.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace game::gl {

KeptPictures::Kinds KeptPictures::kinds;

// A list of the same version holds the same batches and vertices: then only the places and the pictures can have
// changed what the signature would say.
bool KeptPictures::SignLayer(KeptLayer& layer, const Canvas& canvas, const DrawList& list, uint32_t base,
                             const Target& target) {
    const auto members = [&](auto&& each) {
        for (uint32_t b = base; b < list.batches.size(); ++b)
            if (list.batches[b].keptWith == base)
                each(b, list.batches[b]);
    };
    const Matrix& toWorld = canvas.node()->localToWorld();
    stamp.clear();
    Sign(stamp, &list);
    Sign(stamp, list.version);
    Sign(stamp, pass.area);
    Sign(stamp, target.surface.width);
    Sign(stamp, target.surface.height);
    Sign(stamp, pass.worldToClip);
    Sign(stamp, toWorld);
    members([&](uint32_t, const DrawBatch& batch) {
        Sign(stamp, batch.texture.get());
        Sign(stamp, batch.texture ? batch.texture->version : 0u);
    });
    const bool sameAsSigned = layer.picture && layer.stamp == stamp;
    layer.stamp.swap(stamp);

    signature.clear();
    signedTextures.clear();
    if (sameAsSigned)
        return true;
    Sign(signature, pass.area);
    Sign(signature, target.surface.width);
    Sign(signature, target.surface.height);
    Sign(signature, pass.worldToClip);
    Sign(signature, toWorld);
    const auto signVertex = [&](uint32_t index) {
        const CanvasVertex& vertex = list.vertices[index];
        Sign(signature, vertex.position);
        Sign(signature, vertex.uv);
        Sign(signature, vertex.color);
    };
    members([&](uint32_t b, const DrawBatch& batch) {
        signedTextures.push_back(batch.texture);
        Sign(signature, b);
        Sign(signature, batch.texture.get());
        Sign(signature, batch.texture ? batch.texture->version : 0u);
        Sign(signature, batch.rimTexels);
        Sign(signature, batch.indexCount);
        Sign(signature, batch.clip.value_or(Rect{0, 0, -1, -1}));
        Sign(signature, static_cast<int>(batch.opaque) | static_cast<int>(batch.sizedBy.has_value()) << 1);
        for (const uint32_t index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount))
            signVertex(index);
        // The triangle that tells the size of the picture, when it is another batch's.
        if (batch.sizedBy)
            for (const uint32_t index : std::span(list.indices).subspan(*batch.sizedBy).first(3))
                signVertex(index);
    });
    return false;
}

// Drawn again, the batches would give the same pixels as long as their vertices, states and pictures stay, and so do
// the canvas's place, the camera and the target.
int KeptPictures::AddKeptLayer(Canvas& canvas, const DrawList& list, uint32_t base, const Target& target) {
    const auto members = [&](auto&& each) {
        for (uint32_t b = base; b < list.batches.size(); ++b)
            if (list.batches[b].keptWith == base)
                each(list.batches[b]);
    };
    const auto drawMembers = [&] {
        members(
            [&](const DrawBatch& batch) { pass.AddCanvasBatch({.canvas = &canvas, .list = &list, .batch = &batch}); });
    };
    // Without the quad's picture there is nothing to keep: the rest is drawn as it is.
    const DrawBatch& batch = list.batches[base];
    if (!batch.texture && !batch.texture.IsNull()) {
        drawMembers();
        return 0;
    }
    const auto found = std::ranges::find_if(
        layers, [&](const KeptLayer& layer) { return layer.canvas == &canvas && layer.base == base; });
    KeptLayer& layer = found != layers.end() ? *found : layers.emplace_back(KeptLayer{&canvas, base});
    layer.lastUsed = pass.frame;
    const bool sameAsSigned = SignLayer(layer, canvas, list, base, target);

    const Surface* picture = layer.picture ? &layer.picture->surface : nullptr;
    const bool sized = picture && picture->width == target.surface.width && picture->height == target.surface.height;
    int calls = 0;
    if (!sized || (!sameAsSigned && layer.signature != signature)) {
        if (pass.batcher.pendingVertices() > 0)
            calls += pass.FlushPart(target);
        if (!sized) {
            layer.picture.emplace(target.surface.width, target.surface.height);
            // Read texel for pixel.
            glBindTexture(GL_TEXTURE_2D, layer.picture->surface.name);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        drawMembers();
        layer.picture->Bind();
        glViewport(pass.area.x, pass.area.y, pass.area.width, pass.area.height);
        calls += pass.batcher.Flush(*layer.picture);
        target.Bind();
        layer.signature.swap(signature);
        layer.textures.swap(signedTextures);
    }

    // What was drawn there, copied where the quad's pixels are known to the pixel: a software device copies them for
    // much less than it takes to draw them.
    const Matrix& toWorld = canvas.node()->localToWorld();
    const auto six = std::span(list.indices).subspan(batch.firstIndex, 6);
    if (const std::optional<PixelRect> rect = pass.QuadCover(list, six, toWorld, true); rect && !rect->IsEmpty()) {
        if (pass.batcher.pendingVertices() > 0)
            calls += pass.FlushPart(target);
        layer.picture->CopyTo(target, rect->x, rect->y, rect->width, rect->height);
        target.Bind();
        return calls + 1;
    }
    // Or else the opaque quad, showing it.
    const auto width = static_cast<float>(target.surface.width);
    const auto height = static_cast<float>(target.surface.height);
    std::array<Vertex, 6> corners;
    for (uint32_t i = 0; i < 6; ++i) {
        const Vector3 position = list.vertices[six[i]].position;
        const Vector4 projected = pass.worldToClip * Vector4(toWorld.TransformPoint(position), 1);
        const Vector2 pixel = pass.ToPixels(projected);
        corners[i] = {projected, {pixel.x / width, pixel.y / height}, 0, Color::White.Packed()};
    }
    constexpr uint32_t Order[] = {0, 1, 2, 3, 4, 5};
    pass.batcher.Add({.texture = layer.picture->surface.name, .solid = true, .opaque = true}, corners, Order);
    return calls;
}

void KeptPictures::Tidy(int frame) {
    std::erase_if(layers, [&](const KeptLayer& layer) { return frame - layer.lastUsed > drawing::FramesKeptUnused; });
    std::erase_if(backdrops,
                  [&](const KeptBackdrop& backdrop) { return frame - backdrop.lastUsed > drawing::FramesKeptUnused; });
}

} // namespace game::gl
