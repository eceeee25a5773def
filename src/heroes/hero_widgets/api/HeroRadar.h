#pragma once

// The five-axis radar of a hero template: damage, restore, attack assist, HP assist and survival. A screen that draws
// its own radar hands its parts to SetRadarValueImpl; "UI/Common/HeroRadar" is the ready widget.

#include "base/Dict.h"
#include "base/List.h"
#include "base/Ref.h"

namespace game {
class Image;
class Label;
class Node;
struct hero_ITEM;
} // namespace game

namespace game::hero_widgets {

class Radar;

/// What a radar draws on; a missing part is skipped.
struct RadarParts {
    /// The grade rings, outermost first.
    List<Ref<Node>> rings;
    /// The node that carries the Radar.
    Ref<Node> smallRadar;
    /// Per axis, the grade and the score.
    List<Ref<Image>> icons;
    List<Ref<Label>> texts;
};

/// Scales the rings, then shows the scores of the template at that quality and star. Without the star's score row or
/// the quality's row only the rings change. Gives the raw scores by axis key 1-5, or nothing then.
Dict<int, double> SetRadarValueImpl(const RadarParts& parts, const hero_ITEM& heroItem, int quality, int star);
/// The grade of a share of the full score: "c" up to "s+".
std::string RadarGrade(double percent);

} // namespace game::hero_widgets
