#pragma once

// What a player sees of the floors of locked slots: each is a sprite in the world, behind the plane of the slot's
// model, so it is found by where the camera draws it and by the pixels that it and the fighters change.

#include "base/List.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/backend/desktop/OffscreenDrawer.h"
#include "engine/render/Picture.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Node.h"
#include "ui/effects/UIEffect.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace game::team {

/// The frame as drawn now, and again without the node.
inline std::pair<Picture, Picture> WithAndWithout(const Ref<Node>& node) {
    Picture with = OffscreenDrawer().Capture();
    node->SetActive(false);
    Picture without = OffscreenDrawer().Capture();
    node->SetActive(true);
    return {std::move(with), std::move(without)};
}

inline float Difference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

/// Whether each pixel, row by row, differs when the frame is drawn again without the node.
inline std::vector<bool> PixelsOf(const Ref<Node>& node, int& width) {
    const auto [with, without] = WithAndWithout(node);
    width = with.width;
    std::vector<bool> changed(with.width * with.height);
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x)
            changed[y * with.width + x] = Difference(with.At(x, y), without.At(x, y)) > 0.05f;
    return changed;
}

/// The box on the screen around the floor of a locked box as it is drawn now; nothing for a box that is not locked,
/// and an empty box for a floor that is not drawn.
inline std::optional<Rect> LockFloorOf(const BoxUI_2& box, const Camera& camera) {
    if (!box.IsLock())
        return std::nullopt;
    const Ref<Node> floor = box.lockDiBan ? box.lockDiBan->node() : nullptr;
    return floor && floor->activeInTree() ? ScreenBoundsOf(*floor, camera) : Rect{};
}

/// Where a locked box's fighter meets the floor under him, and where he is drawn there, in pixels.
struct FighterOnFloor {
    int slot = 0;
    int meet = 0;
    int shown = 0;
};

/// For each locked box with a fighter: the pixels where its floor and its fighter would each be drawn alone, and those
/// of them where the fighter shows with the floor there too. Under the fighter the floor shows nowhere; over him, it
/// would hide him there.
inline std::vector<FighterOnFloor> FightersOnTheirFloors(const List<Ref<BoxUI_2>>& boxes, const Camera& camera) {
    List<Ref<BoxUI_2>> standing;
    for (const Ref<BoxUI_2>& box : boxes)
        if (box && box->IsLock() && box->Model() && box->lockDiBan && box->lockDiBan->node()->activeInTree())
            standing.Add(box);
    const auto showFighters = [&](bool shown) {
        for (const Ref<BoxUI_2>& box : standing)
            box->Model()->node()->SetActive(shown);
    };
    const auto showFloors = [&](bool shown) {
        for (const Ref<BoxUI_2>& box : standing)
            box->lockDiBan->node()->SetActive(shown);
    };
    showFighters(false);
    const Picture floorsAlone = OffscreenDrawer().Capture();
    showFloors(false);
    const Picture neither = OffscreenDrawer().Capture();
    showFighters(true);
    const Picture fightersAlone = OffscreenDrawer().Capture();
    showFloors(true);
    const Picture both = OffscreenDrawer().Capture();
    const auto differs = [](const Picture& a, const Picture& b, int x, int y) {
        return Difference(a.At(x, y), b.At(x, y)) > 0.05f;
    };
    std::vector<FighterOnFloor> found;
    for (const Ref<BoxUI_2>& box : standing) {
        FighterOnFloor seen{box->GetBoxID()};
        const Rect floor = ScreenBoundsOf(*box->lockDiBan->node(), camera);
        const Rect fighter = ScreenBoundsOf(*box->Model()->node(), camera);
        for (int y = std::max(0, int(floor.y)); y < std::min(both.height, int(floor.top())); ++y)
            for (int x = std::max(0, int(floor.x)); x < std::min(both.width, int(floor.right())); ++x)
                if (fighter.Contains({x + 0.5f, y + 0.5f}) && differs(floorsAlone, neither, x, y) &&
                    differs(fightersAlone, neither, x, y)) {
                    ++seen.meet;
                    seen.shown += differs(both, floorsAlone, x, y) ? 1 : 0;
                }
        found.push_back(seen);
    }
    return found;
}

/// The pixels where a fighter and another box's floor would each be drawn, inside where their boxes meet: the corners
/// of a floor's box lie outside its ring, so boxes alone would count a fighter who only comes near it.
inline int FighterPixelsOnFloor(const Ref<Node>& fighter, const BoxUI_2& box, const Camera& camera) {
    const std::optional<Rect> floorBox = LockFloorOf(box, camera);
    if (!floorBox || floorBox->width <= 0)
        return 0;
    const Rect fighterBox = ScreenBoundsOf(*fighter, camera);
    if (!fighterBox.Overlaps(*floorBox))
        return 0;
    const Ref<Node> floor = box.lockDiBan->node();
    fighter->SetActive(false);
    const Picture floorAlone = OffscreenDrawer().Capture();
    floor->SetActive(false);
    const Picture neither = OffscreenDrawer().Capture();
    fighter->SetActive(true);
    const Picture fighterAlone = OffscreenDrawer().Capture();
    floor->SetActive(true);
    int meet = 0;
    for (int y = std::max(0, int(floorBox->y)); y < std::min(neither.height, int(floorBox->top())); ++y)
        for (int x = std::max(0, int(floorBox->x)); x < std::min(neither.width, int(floorBox->right())); ++x)
            meet += fighterBox.Contains({x + 0.5f, y + 0.5f}) &&
                    Difference(floorAlone.At(x, y), neither.At(x, y)) > 0.05f &&
                    Difference(fighterAlone.At(x, y), neither.At(x, y)) > 0.05f;
    return meet;
}

} // namespace game::team
