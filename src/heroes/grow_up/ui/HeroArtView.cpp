/*
 * Switches a window between its normal look and the hero's art alone, working only on the nodes
 * the caller passes in. The two functions mirror each other on the decorations and the button, so
 * a window must pass the same nodes to both.
 */
#include "heroes/grow_up/ui/HeroArtView.h"

#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "ui/core/Setters.h"

namespace game::grow_up {

void HideForHeroArt(const List<Ref<Node>>& hideObjs, const Ref<Node>& greenBg, const Ref<Node>& showUIBtn,
                    bool showGreenBg) {
    for (const Ref<Node>& decoration : hideObjs)
        SetActive(decoration, false);
    SetActive(greenBg, showGreenBg);
    SetActive(showUIBtn, true);
    // The bubbles belong to the guide manager, not to the window's decorations, so they are
    // removed separately, and skipped when there is no manager.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton())
        for (const guide::GuideEnum::BubbleType bubble :
             {guide::GuideEnum::BubbleType::Arena_Open, guide::GuideEnum::BubbleType::TrialField_Open,
              guide::GuideEnum::BubbleType::GodGridSkillUnlock, guide::GuideEnum::BubbleType::GodGridNoEquipHero})
            guides->RemoveGuideBubble(bubble);
}

void ShowAfterHeroArt(const List<Ref<Node>>& hideObjs, const Ref<Node>& greenBg, const Ref<Node>& showUIBtn) {
    for (const Ref<Node>& decoration : hideObjs)
        SetActive(decoration, true);
    SetActive(greenBg, false);
    SetActive(showUIBtn, false);
    GetPlayerLogic<hero::IHeroLogic>()->ShowGMUI();
}

} // namespace game::grow_up
