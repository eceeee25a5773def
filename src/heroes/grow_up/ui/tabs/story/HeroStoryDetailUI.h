#pragma once

#include "engine/scene/Routine.h"
#include "heroes/grow_up/api/ZongLanTab.h"

namespace game {
class Label;
class ScrollView;
class UINodeScroll;
} // namespace game

namespace game::grow_up {

/// The story sub-tab: the hero's two names and one of its story lines, whose voice plays while the text rolls up
/// through the area like credits. The stop button leaves the text at rest for the player to scroll.
class HeroStoryDetailUI final : public ZongLanTab {
public:
    static void Describe(Class<HeroStoryDetailUI>& c);

    void Refresh(int resid) override;
    void SetDesStatic();

    int lastVoiceResID() const { return _lastVoiceResID; }

    float startHeight = 0;
    float fontHeight = 0;
    Ref<Label> HeroNameTextDetail;
    Ref<Label> HeroName2TextDetail;
    Ref<Label> HeroDesText;
    Ref<UINodeScroll> HeroDesScroll;
    Ref<ScrollView> HeroDesScrollRect;
    Ref<Node> ResetDesBtn;

private:
    void OnDisable() override;

    Routine PlayStory(int heroID);
    void OnRollEnd();

    int _lastVoiceResID = -1;
};

} // namespace game::grow_up
