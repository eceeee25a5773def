#pragma once

// The tweens that screens use. Each helper starts one and hands it back, to be delayed, chained or killed; it is bound
// to the helper's first argument, and linear unless it says otherwise. `complete` runs with the final state in place.
// Times are in seconds.

#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace game {

class ANumberImgUI;
class Graphic;
class Label;
class Node;
class Slider;
class SoundSource;

/// The copies of one ListMoveTargetEffect. Each leaves the list when it is destroyed.
struct MovingCopies : Object {
    List<Ref<Node>> nodes;
};

namespace UITween {

/// Reports 0 to 1.
Ref<Tween> DoTo(const Ref<Object>& obj, float t, Action<float> progress, Action<> complete = {});

// Fades

/// Hides the node at once. Off the UI layer it fades the sprite renderers below the node instead of a canvas group.
Ref<Tween> FadeIn(const Ref<Node>& trans, float t, Action<> complete = {});
/// Shows the node at once, unless `t` is 0.
Ref<Tween> FadeOut(const Ref<Node>& trans, float t, Action<> complete = {});
/// For sequences: these change nothing until they start, and go on from the alpha they then find.
Ref<Tween> FadeInSync(const Ref<Node>& trans, float t, Action<> complete = {});
Ref<Tween> FadeOutSync(const Ref<Node>& trans, float t, Action<> complete = {});
/// The pieces and particles of an illustration, eased. Fading out ends with the particles' nodes switched off.
Ref<Tween> FadeInLihui(const Ref<Node>& trans, float t, Action<> complete = {});
Ref<Tween> FadeOutLihui(const Ref<Node>& trans, float t, Action<> complete = {});

// Colours

Ref<Tween> ColorTo(const Ref<Graphic>& img, Color targetColor, float t, Action<> complete = {});
Ref<Tween> ColorTo(const Ref<Graphic>& img, Color startColor, Color targetColor, float t, Action<> complete = {});
/// Eased; the pieces stay opaque.
Ref<Tween> ColorToLiHui(const Ref<Node>& trans, Color targetColor, float t, Action<> complete = {});

// Place

/// The node keeps its scale during a delay.
Ref<Tween> ScaleTo(const Ref<Node>& trans, float t, Vector3 startScale, Vector3 endScale, Action<> complete = {});
Ref<Tween> ScaleTo(const Ref<Node>& trans, float t, Vector3 endScale, Action<> complete = {});
/// These put the node at `oriPos` at once.
Ref<Tween> Move(const Ref<Node>& trans, Vector3 oriPos, Vector3 endPos, float time, Action<> complete = {});
Ref<Tween> MoveInLocal(const Ref<Node>& trans, Vector3 oriPos, Vector3 endPos, float time, Action<> complete = {});
/// Displaces the node by up to `distance` in the world on every other frame, and puts it back on the next.
Ref<Tween> Shake(const Ref<Node>& transform, Vector3 distance, float t, bool is_attenuation, Action<> complete = {});

// Values

/// Counts from the number that the label shows, or from 0.
Ref<Tween> NumberRun(const Ref<Label>& text, int endV, float t, Action<> complete = {}, Action<int> progress = {});
/// The same, but from the last value of a UINodeNumberRunTween beside the label if there is one. Null without a label.
Ref<Tween> NumberRun(const Ref<Label>& text, int64_t endV, float t, Action<> complete = {},
                     Action<int64_t> progress = {});
Ref<Tween> NumverImgRun(const Ref<ANumberImgUI>& img, int endV, float t, Action<> complete = {});

/// How full the last of `bars` bars is: 2.5 gives a half, 3 gives a whole.
float BarFill(float bars);
/// The values count bars, and `progress` gets them as they are.
Ref<Tween> SliderTo(const Ref<Slider>& slider, float startV, float targetV, float t, Action<float> progress = {},
                    Action<> complete = {});
Ref<Tween> SliderTo(const Ref<Slider>& slider, float targetV, float t, Action<float> progress = {},
                    Action<> complete = {});

/// Empties the label and types its text again.
Ref<Tween> TextWriter(const Ref<Label>& text, float t, Action<> complete = {});
/// At `sNum` 16-bit units a second.
Ref<Tween> TextWriterNum(const Ref<Label>& text, int sNum, Action<> complete = {});

Ref<Tween> AudioSourceVolumeRun(const Ref<SoundSource>& audioSource, float tov, float t, Action<> complete = {});

// Group entries. The tweens of each node are kept in its GameObjectConnectTweens. `complete` follows the last node of
// the list, which need not be the last to finish. The list forms take the nodes they cannot use out of the list.

/// Values of `eType`. Nodes in one column or row enter together.
enum EntryOrder { InListOrder = 0, LeftToRight = 1, RightToLeft = 2, TopToBottom = 3, RowsAsListed = 4 };

/// The active nodes pop in, `delay` apart. Without any, `complete` is called at once.
void ListNodeEffect(const Ref<Node>& parent, float t, float delay, int eType, float startDelay, Action<> complete = {});
void ListNodeEffect(List<Ref<Node>>& nodes, float t, float delay, int eType, float startDelay, Action<> complete = {});

/// Hides the active nodes and flies copies of them to `target`. Null, and no `complete`, when there is nothing to fly
/// or either end is on no canvas.
Ref<MovingCopies> ListMoveTargetEffect(const Ref<Node>& parent, const Ref<Node>& target, float t, float delay,
                                       float startDelay, Action<> complete = {});
Ref<MovingCopies> ListMoveTargetEffect(List<Ref<Node>>& nodes, const Ref<Node>& target, float t, float delay,
                                       float startDelay, Action<> complete = {});

} // namespace UITween

} // namespace game
