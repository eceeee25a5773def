/*
 * Shows fetter icons per team position, as one strip of images for each entry of EffectsRoot.
 * TeamJiBanShowUI creates the strips when it is created and keeps them in EffectsUI under the same
 * index as their roots, so a position number leads straight to its strip. ShowJiBanEffect and
 * ClearEffectUI check that index and pass the work to TeamJiBanEffectUI, which fills or hides its
 * images.
 */
#include "battle/team/api/FetterMarks.h"

#include "battle/team/Tables.h"
#include "engine/canvas/graphics/Image.h"
#include "framework/log/MyLog.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::team {

constexpr const char* StripPath = "UI/Team/Team_Connectionitem";

void TeamJiBanEffectUI::Describe(Class<TeamJiBanEffectUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamJiBanEffectUI::effects>();
}

// Null leaves the strip unchanged, while an empty list hides every image.
void TeamJiBanEffectUI::ShowEffect(const List<int>* skills) {
    if (!skills)
        return;
    // Checked before anything is touched, so a list that is too long leaves the previous icons in
    // place.
    if (skills->Count() > effects.Count()) {
        MyLog::LogError("skills.Count:{0} > effects.Length:{1}", skills->Count(), effects.Count());
        return;
    }
    const Ref<UIResourceMgr> pictures = UIResourceMgr::singleton();
    for (int i = 0; i < skills->Count(); ++i) {
        const Ref<Fetters_ITEM> row = Fetters_Table::Find((*skills)[i]);
        if (!row) {
            MyLog::LogError("Fetters item is null,id:{0}", (*skills)[i]);
            return;
        }
        if (!effects[i])
            continue;
        effects[i]->node()->SetActive(true);
        if (pictures)
            pictures->LoadHeroConnectionIconImg(effects[i], row->icon);
    }
    // Images beyond the list may still show an earlier result: with 4 images and 2 skills, 0 and 1
    // are filled and 2 and 3 are hidden.
    for (int i = skills->Count(); i < effects.Count(); ++i)
        if (effects[i])
            effects[i]->node()->SetActive(false);
}

void TeamJiBanEffectUI::ClearEffect() {
    for (const Ref<Image>& image : effects)
        if (image)
            image->node()->SetActive(false);
}

void TeamJiBanShowUI::Describe(Class<TeamJiBanShowUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&TeamJiBanShowUI::EffectsRoot>();
    c.Field<&TeamJiBanShowUI::LianXieTip>();
}

void TeamJiBanShowUI::OnCreate() {
    UIItemWidget::OnCreate();
    InitEffects();
}

void TeamJiBanShowUI::InitEffects() {
    EffectsUI.Clear();
    // Null placeholders come first so that a gap does not shift later strips: roots A, none, C
    // give strip A, null, strip C.
    for (int i = 0; i < EffectsRoot.Count(); ++i)
        EffectsUI.Add(nullptr);
    for (int i = 0; i < EffectsRoot.Count(); ++i) {
        if (!EffectsRoot[i])
            continue;
        const Ref<Node> made = AddGameInstance(StripPath, EffectsRoot[i]);
        if (!made) {
            MyLog::LogError("UI/Team/Team_Connectionitem is null");
            // The same prefab serves each root, so after a failure the loop stops and the
            // remaining entries stay null, which the methods below allow for.
            break;
        }
        const Ref<TeamJiBanEffectUI> strip = made->Get<TeamJiBanEffectUI>();
        if (!strip) {
            MyLog::LogError("UI/Team/Team_Connectionitem is not have TeamJiBanEffectUI");
            break;
        }
        EffectsUI[i] = strip;
    }
    // Strips start out hidden until a position receives its fetters.
    ClearAllEffectsUI();
}

// An empty list or a position without a strip is ignored; to blank a position, call ClearEffectUI.
void TeamJiBanShowUI::ShowJiBanEffect(int pos, const List<int>& jiBanIDs) {
    if (jiBanIDs.IsEmpty() || pos < 0 || pos >= EffectsUI.Count() || !EffectsUI[pos])
        return;
    EffectsUI[pos]->ShowEffect(&jiBanIDs);
}

void TeamJiBanShowUI::ClearEffectUI(int i) {
    if (i >= 0 && i < EffectsUI.Count() && EffectsUI[i])
        EffectsUI[i]->ClearEffect();
}

void TeamJiBanShowUI::ClearAllEffectsUI() {
    for (int i = 0; i < EffectsUI.Count(); ++i)
        ClearEffectUI(i);
}

} // namespace game::team
