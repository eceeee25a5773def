#pragma once

// What of a team editor's hero list a player sees at its opening, before a scroll: the cards of the rows that the list
// shows, each whole inside the list's clip, with its raised portrait, level badge, name and battle value, and in a mode
// that carries hit points over, its hit-point bar clear of the name, the value and the stars.

#include "base/Format.h"
#include "battle/team/api/HeroPicker.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace game::team {

/// The cards of the list's rows shown at its opening, and the parts of them that stand outside its clip.
struct HeroListRows {
    int rows = 0;
    int cards = 0;
    int raised = 0;
    /// The cards that show their hit points.
    int bars = 0;
    std::vector<std::string> outside;
    /// A hit-point bar drawn over the name, the battle value or the stars of its card.
    std::vector<std::string> overlapping;
};

/// Measured as laid out, since what is drawn is cut by the clip: a part is outside when any of it is.
inline HeroListRows ShownRowsOf(const OwnHerosForTeamUI& picker) {
    HeroListRows shown;
    const Ref<Node> viewport = picker.node()->FindBelow("viewport");
    if (!viewport) {
        shown.outside.push_back("the list has no viewport");
        return shown;
    }
    const Rect clip = ScreenRectOf(*viewport);
    std::vector<float> rowTops;
    for (const Ref<hero_widgets::HeroHeadImgUI>& card : picker.node()->GetAllBelow<hero_widgets::HeroHeadImgUI>()) {
        const Rect cell = ScreenRectOf(*card->node());
        // The rows that the list shows at once; the next stands wholly below the clip until a scroll.
        if (cell.top() < clip.y || cell.y > clip.top())
            continue;
        ++shown.cards;
        if (std::ranges::none_of(rowTops, [&](float top) { return std::abs(top - cell.top()) < 1; }))
            rowTops.push_back(cell.top());
        const bool raised = card->InBattleSign->activeInTree();
        shown.raised += raised;
        const auto check = [&](const std::string& what, const Rect& part) {
            constexpr float Slack = 0.5f;
            if (part.x < clip.x - Slack || part.right() > clip.right() + Slack || part.y < clip.y - Slack ||
                part.top() > clip.top() + Slack)
                shown.outside.push_back(Format("{0} of {1}{2}, {3:f1} to {4:f1} high in a clip of {5:f1} to {6:f1}",
                                               what, card->nameTxt->text(), raised ? " (raised)" : "", part.y,
                                               part.top(), clip.y, clip.top()));
        };
        check("the portrait", ScreenRectOf(*card->AniRoot));
        if (card->levelRoot->activeInTree())
            check("the level", ScreenRectOf(*card->levelRoot));
        const bool value = card->TxtBattleValue_bg->node()->activeInTree();
        if (value)
            check("the battle value", ScreenRectOf(*card->TxtBattleValue_bg->node()));
        // A label's box may be wider than its text: where its characters stand.
        std::vector<Rect> names;
        for (const Ref<Label>& label : {card->nameTxt, card->TxtBattleValue})
            if (label->node()->activeInTree() && !label->text().empty())
                for (const Rect& line : label->BoxesOf(0, static_cast<int>(label->text().size()))) {
                    const Rect drawn = ScreenRectOf(*label->node(), line);
                    check(label->node()->name(), drawn);
                    if (label == card->nameTxt)
                        names.push_back(drawn);
                }
        if (!card->HpSlider || !card->HpSlider->node()->activeInTree())
            continue;
        ++shown.bars;
        const Rect bar = ScreenRectOf(*card->HpSlider->node());
        check("the hit-point bar", bar);
        const auto clear = [&](const std::string& what, const Rect& part) {
            if (bar.Overlaps(part))
                shown.overlapping.push_back(Format("the hit-point bar of {0}, {1:f1} to {2:f1} high, over {3}, {4:f1} "
                                                   "to {5:f1}",
                                                   card->nameTxt->text(), bar.y, bar.top(), what, part.y, part.top()));
        };
        for (const Rect& line : names)
            clear("the name", line);
        if (value)
            clear("the battle value", ScreenRectOf(*card->TxtBattleValue_bg->node()));
        if (card->starRoot->activeInTree())
            clear("the stars", ScreenRectOf(*card->starRoot));
    }
    shown.rows = static_cast<int>(rowTops.size());
    return shown;
}

} // namespace game::team
