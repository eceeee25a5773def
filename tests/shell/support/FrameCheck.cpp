/*
 * Inspects the drawn scene after a frame and turns what a player should not have seen into lines
 * of text. Look runs on the backend's onDrawn event and calls FaultsOf, which lists the screen's
 * layers in drawing order, gathers suspect graphics from them and, if there are suspects, walks
 * the layers from the top down to learn what later drawing hides. The layer index ties the two
 * passes together, so the list from LayersOf must keep its order. The parked heads are remembered
 * from one frame to the next, and Heads updates them before the graphics are judged.
 */
#include "tests/shell/support/FrameCheck.h"

#include "base/ClassInfo.h"
#include "base/Format.h"
#include "battle/hud/BattleHead.h"
#include "battle/hud/BattleUI.h"
#include "engine/assets/Texture.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "tests/ui/support/Drawn.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace game {

namespace {

/// What one camera draws of one root canvas, in the order the screen gets them.
struct Drawing {
    Ref<Camera> camera; // null: drawn last, on the screen itself
    Ref<Canvas> canvas;
    float depth = 0;
};

/// A full-screen window that stands, and the depth at which its canvas is drawn.
struct Cover {
    std::string name;
    Ref<View> view;
    float depth = 0;
};

// A null camera counts as the greatest depth, so no cover can rank above a canvas that is drawn on
// the screen itself.
float DepthOf(const Ref<Camera>& camera) {
    return camera ? camera->depth() : std::numeric_limits<float>::max();
}

/// With a layer without a canvas for a camera that draws none, which may still clear the screen.
std::vector<Drawing> LayersOf(Engine& engine) {
    std::vector<Drawing> layers;
    List<Ref<Canvas>> canvases;
    const auto add = [&](const Ref<Camera>& camera) {
        CanvasSystem::CanvasesOf(camera.get(), canvases);
        // The size before the canvases are added tells afterwards whether this camera gave any
        // layer; a canvas that is not running does not count.
        const size_t before = layers.size();
        for (const Ref<Canvas>& canvas : canvases)
            if (canvas->running())
                layers.push_back({camera, canvas, DepthOf(camera)});
        if (camera && layers.size() == before)
            layers.push_back({camera, nullptr, DepthOf(camera)});
    };
    List<Ref<Camera>> cameras = engine.cameras();
    // A camera with a target draws into that target and not on the screen, so it can neither show
    // a fault nor hide one.
    cameras.RemoveAll([](const Ref<Camera>& camera) { return !camera || !camera->running() || camera->target; });
    for (const Ref<Camera>& camera : cameras)
        add(camera);
    add(nullptr);
    return layers;
}

Rect ScreenBoxOf(std::initializer_list<Vector2> points) {
    // The limits start inside out, so the first point replaces both of them. Without points the
    // box would stay inverted.
    Vector2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 high{-low.x, -low.y};
    for (const Vector2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return Rect::FromCorners(low, high);
}

/// The screen boxes of the quads that the canvas draws without blending, each of whose pixels has alpha 1.
void AddOpaqueQuads(Canvas& canvas, const Ref<Camera>& camera, std::vector<Rect>& into) {
    const DrawList& list = canvas.drawList();
    const Matrix& toWorld = canvas.node()->localToWorld();
    const auto toScreen = [&](Vector2 point) {
        return WorldToScreen(toWorld.TransformPoint({point.x, point.y, 0}), camera);
    };
    // All four corners are converted, since a turned canvas can put any of them outermost. The
    // result is the upright box around them.
    const auto screenOf = [&](const Rect& rect) {
        return ScreenBoxOf({toScreen(rect.min()), toScreen(rect.max()), toScreen({rect.x, rect.top()}),
                            toScreen({rect.right(), rect.y})});
    };
    for (const DrawBatch& batch : list.batches) {
        // Only plain drawing outside a mask is taken: a masked quad may show just a part of its
        // area and so cannot count as hiding all of it.
        if (!batch.opaque || batch.step != DrawStep::Draw || batch.maskDepth > 0)
            continue;
        // The clip is given in the canvas's own coordinates, like the vertices, and takes the same
        // way to the screen before the two are intersected.
        const std::optional<Rect> clip = batch.clip ? std::optional(screenOf(*batch.clip)) : std::nullopt;
        // Six indices are two triangles, one quad. A batch with firstIndex 12 and indexCount 12
        // gives quads at 12 and 18; a remainder of fewer than six indices is passed over.
        for (uint32_t at = batch.firstIndex; at + 6 <= batch.firstIndex + batch.indexCount; at += 6) {
            std::vector<Vector2> corners;
            for (uint32_t i = at; i < at + 6; ++i) {
                const Vector3 p = list.vertices[list.indices[i]].position;
                corners.push_back(toScreen({p.x, p.y}));
            }
            Rect box = ScreenBoxOf({corners[0], corners[1], corners[2], corners[3], corners[4], corners[5]});
            if (clip)
                box = box.Intersection(*clip);
            // A quad wholly outside its clip has no area left and hides nothing.
            if (box.width > 0 && box.height > 0)
                into.push_back(box);
        }
    }
}

/// A world picture that fills this much of the screen or more (a ground, a sky, a backdrop) is taken to hide what lies
/// behind it; a figure does not.
constexpr float WorldCoverShare = 0.25f;

/// The screen boxes of the large things that a camera draws in the world.
void AddWorldCovers(const Camera& camera, Vector2 screen, std::vector<Rect>& into) {
    for (const Ref<Renderer>& renderer : Engine::Service<RunningRenderers>().all()) {
        if (!renderer || !camera.Sees(renderer->node()->layer()))
            continue;
        const Rect box = ScreenBoundsOf(*renderer->node(), camera);
        // On a screen of 1000x800 the limit is 200,000 square pixels, so a box of 500x400 just
        // counts and one of 400x400 does not.
        if (box.width * box.height >= WorldCoverShare * screen.x * screen.y)
            into.push_back(box);
    }
}

// The edges belong to the box, so two boxes that share an edge leave no gap between them.
bool Inside(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.right() && point.y >= rect.y && point.y <= rect.top();
}

/// Whether the boxes hide all of `box`, to within a few pixels.
bool HiddenBy(const Rect& box, const std::vector<Rect>& above) {
    if (above.empty())
        return false;
    constexpr float Pitch = 8;
    // At least one step, because the counts are divisors below and a box narrower than the pitch
    // still needs its two ends tested.
    const auto steps = [](float length) { return std::max(1, static_cast<int>(std::ceil(length / Pitch))); };
    const int across = steps(box.width);
    const int up = steps(box.height);
    for (int i = 0; i <= across; ++i)
        for (int j = 0; j <= up; ++j) {
            // Samples run from half a pixel inside one edge to half a pixel inside the other. A
            // width of 20 gives 3 steps, at offsets 0.5, 6.83, 13.17 and 19.5. Each sample may lie
            // in a different box, so several boxes can hide the area together.
            const Vector2 point{box.x + 0.5f + (box.width - 1) * i / across, box.y + 0.5f + (box.height - 1) * j / up};
            if (std::none_of(above.begin(), above.end(), [&](const Rect& r) { return Inside(r, point); }))
                return false;
        }
    return true;
}

/// The alpha at which the graphic is drawn, with the groups above it.
float AlphaOf(const Graphic& graphic) {
    // The factors multiply, from the graphic's own node up to the root: a colour alpha of 0.8, a
    // tint alpha of 1 and one running group at 0.5 give 0.4. A group that is not running changes
    // nothing.
    float alpha = graphic.color().a * graphic.tint().a;
    for (const Node* node = graphic.node().get(); node; node = node->parent().get())
        if (const Ref<CanvasGroup> group = node->Get<CanvasGroup>(); group && group->running())
            alpha *= group->alpha();
    return alpha;
}

/// Whether a nested canvas that is switched off hides it.
bool UnderDisabledCanvas(const Graphic& graphic) {
    for (const Node* node = graphic.node().get(); node; node = node->parent().get())
        if (const Ref<Canvas> canvas = node->Get<Canvas>(); canvas && !canvas->running())
            return true;
    return false;
}

bool IsPicture(const Ref<Graphic>& graphic) {
    return As<Image>(graphic) || As<RawImage>(graphic);
}

bool WhiteWithoutPicture(const Ref<Graphic>& graphic) {
    if (!IsPicture(graphic))
        return false;
    // A texture object with no width or height counts as missing, just like null.
    const Ref<Texture> texture = graphic->texture();
    if (texture && texture->width > 0 && texture->height > 0)
        return false;
    const Color color = graphic->color();
    const Color tint = graphic->tint();
    constexpr float NearWhite = 0.9f;
    // Colour and tint are multiplied per channel, and all three products must reach the limit:
    // 0.95 by 0.9 is 0.855 and not near white. Groups count towards the alpha, so a picture that
    // has almost faded out is not reported.
    return color.r * tint.r >= NearWhite && color.g * tint.g >= NearWhite && color.b * tint.b >= NearWhite &&
           AlphaOf(*graphic) >= 0.1f;
}

// The node itself counts as being at `above`. A null `node` gives false.
bool IsAtOrBelow(const Node* node, const Node* above) {
    for (; node; node = node->parent().get())
        if (node == above)
            return true;
    return false;
}

/// The names from the node's window (or root) down to it, the last five.
std::string PathOf(const Node& node) {
    std::vector<std::string> names;
    // Names are gathered from the node upwards, so the window or root is last in the list until
    // the path is put together in reverse.
    for (const Node* at = &node; at; at = at->parent().get()) {
        names.push_back(at->name());
        if (at->Get<View>())
            break;
    }
    // Keeps the four names nearest the node and the topmost one, which gets the dots. Names a to
    // g, counted upwards, become "...g/d/c/b/a".
    if (names.size() > 5)
        names.erase(names.begin() + 4, names.end() - 1), names.back() = "..." + names.back();
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        path += (path.empty() ? "" : "/") + *name;
    return path;
}

std::string BoxText(const Rect& box) {
    return Format("at ({0}, {1}) {2}x{3}", std::lround(box.x), std::lround(box.y), std::lround(box.width),
                  std::lround(box.height));
}

// Looks the field up by name in the class description. An unknown name gives null, which the
// callers have to handle, so a renamed field shows up as a missing node and not as a failed build.
Ref<Node> NodeField(const Object& object, const ClassInfo& type, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field ? field->Get(object).GetOr<Ref<Node>>() : nullptr;
}

// Without a canvas or a running camera the result is the lowest depth, so that the maximum taken
// in FaultsOf falls back to the depth of the layer.
float CanvasDepthOf(const View& view) {
    const Ref<Canvas> canvas = view.canvas();
    const Ref<Camera> camera = canvas ? canvas->camera() : nullptr;
    return camera && camera->running() ? camera->depth() : -std::numeric_limits<float>::max();
}

std::vector<Cover> CoversOf() {
    std::vector<Cover> covers;
    if (!UIMgr::singleton())
        return covers;
    for (const Ref<Window>& window : UIMgr::singleton()->windows()) {
        const Ref<View> view = window->view();
        // A closing window is left out because the windows beneath it may rightly show again while
        // it goes.
        if (!view || !window->IsFullScreen() || window->isClosing() || !view->canvas() || !view->canvas()->running())
            continue;
        const Ref<Camera> camera = view->canvas()->camera();
        // A cover needs a running camera, since it is by camera depth that it is compared with
        // what lies beneath.
        if (camera && camera->running())
            covers.push_back({window->name(), view, camera->depth()});
    }
    return covers;
}

/// The heads of the fight's HUD: those that stand where they are parked now are noted in `parked`, and those that
/// reached their slots are let go.
struct Heads {
    // Either node is null when its field is not found; the users of this struct test for that.
    struct Hud {
        Ref<Node> parking;
        Ref<Node> content;
    };

    explicit Heads(std::vector<Weak<Node>>& parked) : parked(parked) {
        if (!UIMgr::singleton())
            return;
        for (const Ref<Window>& window : UIMgr::singleton()->windows())
            if (const Ref<hud::BattleUI> ui = As<hud::BattleUI>(window->view())) {
                const Hud hud{NodeField(*ui, ClassOf<hud::BattleUI>(), "m_left_top"),
                              NodeField(*ui, ClassOf<hud::BattleUI>(), "m_content")};
                // The key is the plain address of the HUD's node. It serves for lookup within one
                // check, as Heads is built anew for each.
                huds.Add(ui->node().get(), hud);
                if (hud.parking)
                    for (const Ref<hud::BattleHead>& head : hud.parking->GetAllBelow<hud::BattleHead>(Search::All))
                        if (std::find(parked.begin(), parked.end(), Weak<Node>(head->node())) == parked.end())
                            parked.emplace_back(head->node());
            }
        // Comes after the gathering, so that one pass drops both heads that no longer exist and
        // heads that have arrived. A head still on its way stays listed for the next frame.
        std::erase_if(parked, [](const Weak<Node>& head) { return !head || AtItsSlot(*head.Lock()); });
    }

    static bool AtItsSlot(const Node& head) {
        const Ref<Node> slot = head.parent();
        // A head without a parent, or one taken out of the HUD, has no slot to have reached.
        if (!slot || head.GetAbove<hud::BattleUI>() == nullptr)
            return false;
        const Ref<Camera> camera = CanvasCameraOf(head);
        const Vector2 at = WorldToScreen(head.position(), camera);
        const Vector2 anchor = WorldToScreen(slot->position(), camera);
        // Compared in screen pixels and not in world units, so the tolerance of half a pixel means
        // the same at any canvas scale.
        return std::abs(at.x - anchor.x) < 0.5f && std::abs(at.y - anchor.y) < 0.5f;
    }

    /// What is wrong with a head that is seen; empty when nothing.
    std::string FaultOf(const hud::BattleHead& head) const {
        const Ref<hud::BattleUI> ui = head.node()->GetAbove<hud::BattleUI>();
        const Hud* hud = ui ? huds.Find(ui->node().get()) : nullptr;
        // A head that belongs to no known HUD is not judged.
        if (!hud)
            return {};
        if (!hud->content || !hud->content->activeInTree())
            return "head drawn while the HUD's content is hidden";
        // Tested before the remembered list, because a parked head is usually in that list too and
        // would otherwise be reported as being on its way.
        if (hud->parking && IsAtOrBelow(head.node().get(), hud->parking.get()))
            return "head drawn where the heads are parked";
        if (std::find(parked.begin(), parked.end(), Weak<Node>(head.node())) != parked.end())
            return "head drawn on its way from where the heads are parked";
        return {};
    }

    // Refers to the caller's list, which must outlive this object; changes made here are what the
    // next frame starts from.
    std::vector<Weak<Node>>& parked;
    Dict<const Node*, Hud> huds;
};

} // namespace

FrameCheck::FrameCheck(HeadlessBackend& backend) {
    backend.onDrawn.Add<&FrameCheck::Look>(this);
}

void FrameCheck::Look() {
    // Counted before the test for an engine, so the numbers in the fault lines agree with frames()
    // even when there was nothing to look at.
    ++looked;
    if (!Engine::Exists())
        return;
    // Runs even when `found` is full, which keeps `parked` up to date in every frame.
    const std::vector<std::string> faults = FaultsOf(Engine::Current(), parked);
    for (const std::string& fault : faults)
        if (found.size() < MaxFaults)
            found.push_back(Format("frame {0}: {1}", looked, fault));
}

std::vector<std::string> FrameCheck::FaultsOf(Engine& engine, std::vector<Weak<Node>>& parked) {
    const std::vector<Drawing> layers = LayersOf(engine);
    const std::vector<Cover> covers = CoversOf();
    const Heads heads(parked);
    const Vector2 size = engine.screenSize();
    const Rect screen{0, 0, size.x, size.y};

    // What would be at fault if it were seen; most frames have nothing, and what hides it need not be worked out.
    struct Suspect {
        // Index into `layers`, and later into `hiddenBelow`.
        size_t layer;
        Ref<Graphic> graphic;
        std::vector<std::string> faults;
        std::string covered; // "A drawn under the full-screen B"
    };
    std::vector<Suspect> suspects;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Drawing& layer = layers[i];
        if (!layer.canvas)
            continue;
        for (const Ref<Graphic>& graphic : layer.canvas->node()->GetAllBelow<Graphic>()) {
            // These tests leave out what cannot be seen whatever lies above it. Being hidden by
            // later layers is settled further down, for suspects only.
            if (!IsSeen(*graphic) || AlphaOf(*graphic) <= 0 || UnderDisabledCanvas(*graphic))
                continue;
            const Node& node = *graphic->node();
            Suspect suspect{i, graphic, {}, {}};
            if (WhiteWithoutPicture(graphic))
                suspect.faults.push_back("white picture " + PathOf(node));
            // The path is that of the head and not of the graphic, so the many graphics of one
            // head give equal lines, of which one is kept.
            if (const Ref<hud::BattleHead> head = node.GetAbove<hud::BattleHead>())
                if (const std::string fault = heads.FaultOf(*head); !fault.empty())
                    suspect.faults.push_back(fault + " " + PathOf(*head->node()));
            const Ref<View> owner = node.GetAbove<View>();
            // The higher of the two depths counts, so a window's bubble drawn by a lower camera
            // ranks with its window. With the layer at 5 and the window's canvas at 10, a cover at
            // 8 is no fault and one at 12 is.
            const float depth = std::max(layer.depth, owner ? CanvasDepthOf(*owner) : layer.depth);
            // A window does not cover itself, and the first cover that fits is the one named, so a
            // graphic is counted under one cover at most.
            for (const Cover& cover : covers)
                if (cover.depth > depth && cover.view != owner && suspect.covered.empty())
                    suspect.covered = (owner ? owner->window()->name() : PathOf(*layer.canvas->node())) +
                                      " drawn under the full-screen " + cover.name;
            if (!suspect.faults.empty() || !suspect.covered.empty())
                suspects.push_back(std::move(suspect));
        }
    }
    if (suspects.empty())
        return {};

    // What the later layers hide, from the top down.
    std::vector<std::vector<Rect>> hiddenBelow(layers.size());
    std::vector<Rect> above;
    // The index is unsigned, so it is tested before it is lowered; the loop body sees the last
    // layer first and 0 at the end.
    for (size_t i = layers.size(); i-- > 0;) {
        // Copied before this layer adds its own quads, so a graphic is hidden by later layers and
        // not by its own canvas.
        hiddenBelow[i] = above;
        if (layers[i].canvas)
            AddOpaqueQuads(*layers[i].canvas, layers[i].camera, above);
        // A camera clears, and draws its opaque world, before its canvases.
        if (const Ref<Camera>& camera = layers[i].camera; camera && (i == 0 || layers[i - 1].camera != camera)) {
            // Reached once for each camera, at the lowest of its layers. Done at a higher one, the
            // clear would seem to hide the same camera's lower canvases, which are drawn after it.
            if (camera->clearMode == ClearMode::Color)
                above.assign(1, camera->pixelRect());
            // Must follow the clear, whose assignment would throw these boxes away.
            AddWorldCovers(*camera, size, above);
        }
    }

    std::vector<std::string> faults;
    // Sorted by text, so the summary lines come in the same order in every run.
    std::map<std::string, std::pair<int, std::string>> covered; // how many, the first
    for (const Suspect& suspect : suspects) {
        // A graphic without a drawn rectangle gets an empty box and is skipped below, as is one
        // that shows less than a pixel on the screen.
        const std::optional<Rect> drawn = DrawnRectOf(*suspect.graphic);
        const Rect box = drawn ? drawn->Intersection(screen) : Rect{};
        if (box.width < 1 || box.height < 1 || HiddenBy(box, hiddenBelow[suspect.layer]))
            continue;
        for (const std::string& fault : suspect.faults) {
            // The place is added to white pictures only. Within a head it would differ from
            // graphic to graphic and defeat the test for equal lines.
            const std::string line = fault.starts_with("white") ? fault + " " + BoxText(box) : fault;
            if (std::find(faults.begin(), faults.end(), line) == faults.end())
                faults.push_back(line);
        }
        if (!suspect.covered.empty()) {
            // A new entry starts with a count of 0, so the first graphic seen supplies the example
            // and later ones just add to the count.
            auto& [count, first] = covered[suspect.covered];
            if (count++ == 0)
                first = PathOf(*suspect.graphic->node()) + " " + BoxText(box);
        }
    }
    // Gives one line for each pair of window and cover, such as "A drawn under the full-screen B:
    // 3 graphics, first A/icon at (10, 20) 64x64".
    for (const auto& [what, seen] : covered)
        faults.push_back(Format("{0}: {1} graphics, first {2}", what, seen.first, seen.second));
    return faults;
}

} // namespace game
