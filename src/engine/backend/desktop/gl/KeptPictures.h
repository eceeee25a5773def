#pragma once

#include "engine/assets/Texture.h"
#include "engine/backend/desktop/gl/Surface.h"
#include "engine/canvas/DrawList.h"

#include <cstddef>
#include <optional>
#include <type_traits>
#include <vector>

namespace game {
class Camera;
class Canvas;
class Object;
class Texture;
} // namespace game

namespace game::gl {

class CameraPass;
struct PixelRect;

/// What a camera pass draws the same way frame after frame, kept as pictures, and the signatures that tell when one
/// would show other pixels: a camera's backdrop, kept with its depth and stencil, and what a canvas keeps over an
/// opaque quad. While a signature stays, the picture is copied in place of drawing what it shows.
class KeptPictures {
public:
    /// Which kinds of picture are kept: a benchmark turns them off to weigh what each saves against what it costs.
    struct Kinds {
        bool backdrops = true;
        bool layers = true;
    };
    static Kinds kinds;

    explicit KeptPictures(CameraPass& pass) : pass(pass) {}

    /// The backdrop of the view that `pass` collected: how many of its first items it holds, 0 for none. Whether its
    /// kept picture is copied in their place, `copiesBackdrop` says.
    size_t FindBackdrop(const Camera& camera, const Target& target);
    bool copiesBackdrop() const { return copiedBackdrop.has_value(); }
    /// Draws the backdrop's items into the kept picture, if it shows them otherwise, and copies it into `target`.
    /// Gives the calls taken.
    int CopyBackdrop(const Target& target);
    /// Draws the batches of `list` kept with the one at `base`, as `DrawBatch::keptWith` says: as the picture kept of
    /// them, drawn again first if any of them changed. Gives the calls taken.
    int AddKeptLayer(Canvas& canvas, const DrawList& list, uint32_t base, const Target& target);
    /// Between frames: lets go of the pictures that none drew lately.
    void Tidy(int frame);
    /// Forgets the backdrop of the view collected before.
    void NewView() { copiedBackdrop.reset(); }

    /// Adds the bytes of `value` to `signature`.
    template <class T>
    static void Sign(std::vector<std::byte>& signature, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto* bytes = reinterpret_cast<const std::byte*>(&value);
        signature.insert(signature.end(), bytes, bytes + sizeof(T));
    }

private:
    /// What batches of a canvas look like drawn together into a picture of the target's size, in their places.
    struct KeptLayer {
        const Canvas* canvas = nullptr;
        uint32_t base = 0;
        /// The bytes of all that gives its pixels, and its textures, held so that no other takes one's place unseen.
        std::vector<std::byte> signature;
        /// What the signature was taken of: the list's version, the places, and the pictures' versions. While that
        /// stays, so does the signature, which is then not taken again.
        std::vector<std::byte> stamp;
        std::vector<Ref<Texture>> textures;
        std::optional<Target> picture;
        int lastUsed = 0;
    };

    /// What a camera that clears where it draws draws first, the same way frame after frame: a run of still meshes
    /// at the start of its order, kept as a picture of the target's size with its depth and stencil, to be copied in
    /// their place.
    struct KeptBackdrop {
        const Camera* camera = nullptr;
        /// Of all that gives the picture's pixels, and of the backdrop as the last frame drew it.
        std::vector<std::byte> signature;
        std::vector<std::byte> lastSeen;
        /// What the picture's signature names, held so that no other takes its place unseen.
        std::vector<Ref<Object>> held;
        std::optional<Target> picture;
        int lastUsed = 0;
    };

    /// Takes the signature of the layer's batches into `signature`, unless its stamp stayed: gives whether it did.
    bool SignLayer(KeptLayer& layer, const Canvas& canvas, const DrawList& list, uint32_t base, const Target& target);

    CameraPass& pass;
    std::vector<KeptLayer> layers;
    std::vector<KeptBackdrop> backdrops;
    /// Of the view collected: the backdrop kept of it, when that is copied, and how many items it holds.
    std::optional<size_t> copiedBackdrop;
    size_t backdropItems = 0;
    // Kept for their memory.
    std::vector<std::byte> backdropSignature;
    std::vector<Ref<Object>> signedObjects;
    std::vector<std::byte> signature;
    std::vector<std::byte> stamp;
    std::vector<Ref<Texture>> signedTextures;
};

} // namespace game::gl
