#pragma once

// What both kinds of hero card do alike.

#include "base/List.h"
#include "base/Ref.h"
#include "heroes/hero/api/HeroEnum.h"

namespace game {
class Node;
class RawImage;
class UIItemWidget;
} // namespace game

namespace game::hero_widgets {

/// Hides the part, waits, shows it again and grows it to full size; nothing without the part.
void PlayCardAppear(UIItemWidget& card, const Ref<Node>& animRoot, float waitTime, float scale, float scaleTime);
/// Scales the card's rectangle, or logs that it has none.
void ScaleCard(const Ref<Node>& card, float scale);
/// Puts the art of a template's model into the image; false without the rows.
bool LoadCardArt(int heroID, const Ref<RawImage>& image, UIItemWidget& owner);
/// The ids of the owned heroes that the open hero list shows, or an empty list.
List<int> ShownHeroList();

} // namespace game::hero_widgets
