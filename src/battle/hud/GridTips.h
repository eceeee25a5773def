#pragma once

// The windows that a tap on a grid opens beside it: the tip of a buff, the tip of a skill, and the list of a group's
// buffs. At most one of each kind is open; a tap on another grid of that kind uses it again and places it anew. Each
// closes on a tap on its background (which the tap then goes through to), and once its grid is no longer shown or is
// destroyed.

#include "engine/math/Vector.h"
#include "ui/windows/View.h"

namespace game {
class Canvas;
}

namespace game::battle {
class NewBuffData;
class NewSkillData;
} // namespace game::battle

namespace game::hud {

class BuffGrid;
class SkillGrid;

/// The point of a grid on its canvas: where its world position shows, converted into the canvas's rectangle. Zero
/// without a canvas or a camera.
Vector2 GridCanvasPoint(const Node& grid, const Ref<Canvas>& canvas);

/// Where a tip's top left corner goes beside a grid: to its right and below it, or to its left and above it where the
/// frame would leave the half-extent `half` of the tip's own canvas.
Vector2 TipPlace(Vector2 gridPoint, Vector2 gridSize, Vector2 frameSize, Vector2 half);

/// What the two tips share: the frame that fits the description, the place beside the grid, the fade-in and the
/// background that closes it.
class GridTipView : public View {
public:
    static void Describe(Class<GridTipView>& c);

    const Ref<Label>& description() const { return msg; }
    const Ref<Label>& title() const { return itemName; }
    const Ref<Node>& panel() const { return rect; }

protected:
    /// The grid that the tip belongs to; null when it has none.
    virtual Ref<Node> GridNode() const { return nullptr; }
    virtual void ForgetGrid() {}
    /// Sizes the frame to the description and places the tip beside the grid.
    void Place(const Ref<Node>& grid, const Ref<Node>& gridRect, const Ref<Canvas>& gridCanvas);
    void UpdateView(const FrameTimer& ft) override;

    Ref<Label> msg;
    Ref<Node> rect;
    Ref<Image> bg1;
    Ref<Label> itemName;
    int offsetY = 50;
    Ref<Image> bg;

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnCreate() override;
    void OnStart() override;
    void WatchGrid(const Ref<Node>& grid);

    Weak<Node> watched;
};

class BuffGridTip final : public GridTipView {
public:
    static void Describe(Class<BuffGridTip>& c);

    void SetData(const Ref<BuffGrid>& grid, const Ref<battle::NewBuffData>& data);
    /// The description: after the buff's start, its tip; before it, how many rounds remain and then the tip.
    void RoundTip();

    const Ref<battle::NewBuffData>& buff() const { return newBuffData; }

private:
    Ref<Node> GridNode() const override;
    void ForgetGrid() override { buffGrid = nullptr; }
    void UpdateView(const FrameTimer& ft) override;

    Ref<BuffGrid> buffGrid;
    Ref<battle::NewBuffData> newBuffData;
    Ref<battle::NewBuffData> lastShowBuffData;
    int nowRound = 0;
};

class SkillGridTip final : public GridTipView {
public:
    static void Describe(Class<SkillGridTip>& c);

    void SetData(const Ref<SkillGrid>& grid, const Ref<battle::NewSkillData>& data);

private:
    Ref<Node> GridNode() const override;
    void ForgetGrid() override { buffGrid = nullptr; }

    Ref<SkillGrid> buffGrid;
};

/// The buffs of a group grid, one grid each, without counts.
class BuffGridsUI final : public View {
public:
    static void Describe(Class<BuffGridsUI>& c);

    void SetData(const Ref<BuffGrid>& grid);

    const Ref<Node>& list() const { return root; }

private:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
    void OnCreate() override;
    void OnStart() override;
    void UpdateView(const FrameTimer& ft) override;

    Ref<Node> root;
    Ref<Node> rect;
    int offsetY = 50;
    Ref<Image> bg;
    Ref<BuffGrid> buffGrid;
};

} // namespace game::hud
