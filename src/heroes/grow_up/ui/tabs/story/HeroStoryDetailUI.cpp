/*
 * Shows a hero's story and rolls its text upward while the voice plays. Refresh starts a routine
 * that sets the texts, waits a frame for the layout and then starts the roll with scrolling
 * switched off. Scrolling comes back when the roll ends or when SetDesStatic stops it.
 */
#include "heroes/grow_up/ui/tabs/story/HeroStoryDetailUI.h"

#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "resources/audio/AudioManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/tweens/nodes/UINodeScroll.h"

namespace game::grow_up {

void HeroStoryDetailUI::Describe(Class<HeroStoryDetailUI>& c) {
    c.Base<ZongLanTab>();
    c.Field<&HeroStoryDetailUI::startHeight>();
    c.Field<&HeroStoryDetailUI::fontHeight>();
    c.Field<&HeroStoryDetailUI::HeroNameTextDetail>();
    c.Field<&HeroStoryDetailUI::HeroName2TextDetail>();
    c.Field<&HeroStoryDetailUI::HeroDesText>();
    c.Field<&HeroStoryDetailUI::HeroDesScroll>();
    c.Field<&HeroStoryDetailUI::HeroDesScrollRect>();
    c.Field<&HeroStoryDetailUI::ResetDesBtn>();
    c.Method<&HeroStoryDetailUI::SetDesStatic>();
}

void HeroStoryDetailUI::Refresh(int resid) {
    ZongLanTab::Refresh(resid);
    StartRoutine(PlayStory(resid));
}

Routine HeroStoryDetailUI::PlayStory(int id) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    const Ref<Hero_s_Item> texts = tables && tables->_Heros ? tables->_Heros->GetItemByID(id) : nullptr;
    if (!texts)
        co_return;
    SetText(HeroNameTextDetail, texts->real_name);
    SetText(HeroName2TextDetail, texts->name);
    int soundID = 0;
    const Ref<hero_widgets::HeroSoundMgr> voices = hero_widgets::HeroSoundMgr::Get();
    // The call returns the text and writes the voice's id into soundID. It stays 0 if nothing
    // played, and then the last known id is kept.
    SetText(HeroDesText, voices ? voices->PlayHeroSound(id, hero::HeroSoundType::Story, soundID) : std::string());
    if (soundID > 0)
        _lastVoiceResID = soundID;
    if (!HeroDesScrollRect || !HeroDesScroll || !HeroDesText)
        co_return;
    // The player's scrolling would work against the roll, so it is off until the end.
    HeroDesScrollRect->SetEnabled(false);
    const float viewHeight = HeroDesScrollRect->node()->size().y;
    // With startHeight 20, fontHeight 30 and a view of 400, the roll starts at 20 - 400 + 30 =
    // -350. A text of 900 ends at 900 + 20 - 400 = 520; one of 300 fits the view and ends at 0.
    const Vector3 start{0, startHeight - viewHeight + fontHeight, 0};
    // The text has its final height in the next frame.
    co_await NextFrame();
    const float textHeight = HeroDesText->node()->size().y;
    const Vector3 end = viewHeight <= textHeight + startHeight ? Vector3{0, textHeight + startHeight - viewHeight, 0}
                                                               : Vector3{0, 0, 0};
    HeroDesScroll->endCallback = Bind(this, [this](const Ref<UINodeScroll>&) { OnRollEnd(); });
    HeroDesScroll->RunTween(start, end, true, true);
    SetActive(ResetDesBtn, true);
}

void HeroStoryDetailUI::OnRollEnd() {
    SetActive(ResetDesBtn, false);
    if (HeroDesScrollRect)
        HeroDesScrollRect->SetEnabled(true);
}

void HeroStoryDetailUI::SetDesStatic() {
    SetActive(ResetDesBtn, false);
    if (HeroDesScrollRect)
        HeroDesScrollRect->SetEnabled(true);
    if (HeroDesScroll)
        HeroDesScroll->RunTween({}, {}, false, false);
}

// Stops the voice when the tab is left, as it would otherwise go on without its text.
void HeroStoryDetailUI::OnDisable() {
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->StopVoice(_lastVoiceResID);
}

} // namespace game::grow_up
