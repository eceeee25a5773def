#pragma once

// What the star-up and awakening pop-ups share: the hero's art, the rows of bonuses from the old step to the new, the
// hero's line in a bubble once the rows have come in, and a close that waits for the entrance to end and then shows
// the battle-value change.

#include "ui/windows/View.h"

namespace game {
class IBubbleTip;
class IEventHandle;
class UINodeBaseTween;
} // namespace game

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class IShuXingUpItem;
}

namespace game::grow_up {

class GrowSuccessUI : public View {
public:
    static void Describe(Class<GrowSuccessUI>& c);

    /// The hero's line, spoken and shown in a bubble that closes 3 s after the voice starts; with voices off it stays.
    void ShowTalk(const Ref<Node>& tween);
    /// Ignored during the entrance; then shows the battle-value change and closes.
    void Close() override;

    Ref<Node> AttrTrans;
    Ref<Node> playerRoot;
    Ref<UINodeBaseTween> nodeListTween;
    Ref<UINodeBaseTween> attrTween;
    Ref<Node> playerTalkRoot;

    Ref<hero::IHero> hero;
    Ref<IEventHandle> closeBubbleEvent;

protected:
    /// Shows the hero's art and has its line follow the rows' entrance.
    void ShowHero(const Ref<hero::IHero>& shown);
    /// Empties the rows.
    void ClearRows();
    /// One more row, once loaded; null when there is none or the window has gone meanwhile.
    Task<Ref<hero_widgets::IShuXingUpItem>> AddRowAsync();
    void DestroyImp() override;

private:
    Ref<IBubbleTip> bubble;
};

} // namespace game::grow_up
