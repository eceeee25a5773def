/*
 * Animates, fades, tints and sorts a hero picture in whichever of its two forms is present: the
 * illustration under objModel or a painting. FadeAnim, ColorTo and CheckCanvasDepth run
 * PrepareModel before they touch an illustration, because the sorting works on the mesh instances
 * and particle orders gathered there. For a painting, the wanted fade or colour is also kept in
 * _fadeFlage or _colorTo, and the illustration branch clears it.
 */
#include "ui/widgets/cards/CardModel.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/ParticleSystem.h"
#include "ui/effects/UISpriteMeshInstance.h"
#include "ui/tweens/UITween.h"
#include "ui/tweens/nodes/FadeTweens.h"

namespace game {

namespace {

// The tween stays on the node and is reused, so a later fade just sets the direction and runs it
// again. `seconds` counts only when the tween is first added.
template <class FadeTween>
void RunFade(Node& node, bool fadeIn, float seconds) {
    Ref<FadeTween> fade = node.Get<FadeTween>();
    if (!fade) {
        fade = node.Add<FadeTween>();
        fade->m_auto = false;
        fade->m_showRunTween = false;
        fade->m_time = seconds;
    }
    fade->m_in = fadeIn;
    fade->RunTween();
}

} // namespace

void CardModel::EnableLihuiAnim() {
    if (objModel)
        lihuiAnimComponent = objModel->GetOrAdd<UILiHuiAni>();
}

void CardModel::PlayLihuiAnim(const std::string& animName, AniLayer layer) {
    if (!lihuiAnimComponent)
        EnableLihuiAnim();
    if (lihuiAnimComponent)
        lihuiAnimComponent->SetAction(animName, layer);
}

bool CardModel::LihuiAnimAvailable() const {
    return lihuiAnimComponent && lihuiAnimComponent->IsAvailable();
}

void CardModel::PrepareModel() {
    // Each model is prepared once. CheckCanvasDepth overwrites sortingOrder, so collecting the
    // particles again would record shifted orders as original ones.
    if (!objModel || preparedModel == objModel)
        return;
    preparedModel = objModel;
    for (const Ref<Graphic>& piece : objModel->GetAllBelow<Graphic>(Search::All))
        piece->node()->GetOrAdd<UISpriteMeshInstance>();
    particleRenderer.Clear();
    for (const Ref<ParticleSystem>& particles : objModel->GetAllBelow<ParticleSystem>(Search::All))
        particleRenderer.Add({particles, particles->sortingOrder});
}

void CardModel::FadeAnim(bool bFadeIn) {
    if (objModel) {
        _fadeFlage.reset();
        PrepareModel();
        RunFade<UILihuiNodeFadeTween>(*modelroot, bFadeIn, showTime);
    } else if (HeroLiHuiSprite) {
        // Kept because a fade must also reach an illustration that is still loading.
        _fadeFlage = bFadeIn;
        RunFade<UINodeFadeTween>(*HeroLiHuiSprite, bFadeIn, showTime);
    }
}

void CardModel::ColorTo(Color targetColor) {
    Init();
    if (objModel) {
        _colorTo.reset();
        PrepareModel();
        UITween::ColorToLiHui(modelroot, targetColor, showTime);
    } else if (const Ref<RawImage> painting = heroLiHuiImg) {
        _colorTo = targetColor;
        // Both callbacks hold the local reference, so the tween stays with this painting even if
        // heroLiHuiImg changes meanwhile.
        const auto read = [painting] { return painting->color(); };
        const auto write = [painting](Color color) { painting->SetColor(color); };
        Tween::To(painting, read, write, targetColor, showTime)->SetEase(Ease::Linear);
    }
}

void CardModel::SetSortOrder(int order) {
    const Ref<Canvas> orderCanvas = node()->GetOrAdd<Canvas>();
    orderCanvas->SetOverrideSorting(true);
    orderCanvas->SetSortingOrder(order);
    CheckCanvasDepth();
}

void CardModel::CheckCanvasDepth() {
    PrepareModel();
    const Ref<Canvas> canvas = node()->Get<Canvas>();
    if (!canvas || !objModel)
        return;
    for (const Ref<UISpriteMeshInstance>& piece : objModel->GetAllBelow<UISpriteMeshInstance>(Search::All))
        piece->SetOrderChange(canvas->sortingOrder());
    // Adds to the recorded order, not the current one, so repeated calls do not pile up: 3 becomes
    // 103 on a canvas at 100, and 203 after it moves to 200.
    for (const ParticleRenderSort& particles : particleRenderer)
        particles.render->sortingOrder = particles.orignalSort + canvas->sortingOrder();
}

} // namespace game
