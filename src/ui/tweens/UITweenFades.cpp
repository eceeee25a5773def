/*
 * Fades and tints single graphics and whole branches of nodes. The group fades write the alpha of
 * a canvas group, while sprites, illustration pieces and particle materials are written one by
 * one. Those step functions hold the components found when the tween was made, so nodes added
 * below later take no part. The group fades share one tween and differ in when the starting alpha
 * is set: at the call, or only when the tween starts.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "ui/effects/UISpriteMeshInstance.h"
#include "ui/tweens/UITween.h"

namespace game {

namespace {

Ref<Tween> FadeGroup(const Ref<Node>& node, float end, float seconds, Action<> complete) {
    // Both accessors look the group up each time and add it if it is missing, so the tween does
    // not depend on a group that may be removed halfway.
    const auto get = [=] { return node->GetOrAdd<CanvasGroup>()->alpha(); };
    const auto set = [=](float alpha) { node->GetOrAdd<CanvasGroup>()->SetAlpha(alpha); };
    return Tween::To<float>(node, get, set, end, seconds)->SetEase(Ease::Linear)->OnComplete(std::move(complete));
}

Ref<Tween> FadeGroupFromOpposite(const Ref<Node>& node, float end, float seconds, Action<> complete) {
    // A fade to 1 begins at 0 and a fade to 0 begins at 1. With no duration the end value is set
    // right here, without waiting for the tween to run; ListMoveTargetEffect relies on this to
    // hide its nodes.
    node->GetOrAdd<CanvasGroup>()->SetAlpha(seconds > 0 ? 1 - end : end);
    return FadeGroup(node, end, seconds, std::move(complete));
}

Ref<Tween> FadeGroupOnwards(const Ref<Node>& node, float end, float seconds, Action<> complete) {
    return FadeGroup(node, end, seconds, std::move(complete))->OnStart([=] {
        // A group that is already there keeps its alpha, so a fade cut short at 0.4 goes on from
        // 0.4. Only a group added here gets the opposite of the end value.
        if (!node->Get<CanvasGroup>())
            node->Add<CanvasGroup>()->SetAlpha(1 - end);
    });
}

class Illustration {
public:
    explicit Illustration(const Node& root)
        : pieces(root.GetAllBelow<UISpriteMeshInstance>(Search::All)),
          particles(root.GetAllBelow<ParticleSystem>(Search::All)) {}

    void SetAlpha(float alpha) const {
        // A piece or system may be destroyed while the tween runs, hence the checks. The colour is
        // read back on each step and only its alpha replaced, so a tint applied meanwhile is kept.
        for (const Ref<UISpriteMeshInstance>& piece : pieces)
            if (piece)
                piece->SetColor(piece->color().WithAlpha(alpha));
        for (const Ref<ParticleSystem>& system : particles) {
            const Ref<Material> material = system ? system->material() : nullptr;
            if (material && material->Has("_Color"))
                material->SetColor("_Color", material->GetColor("_Color").WithAlpha(alpha));
            else if (material)
                material->SetFloat("Alpha", alpha);
        }
    }

    void SwitchParticles(bool on) const {
        for (const Ref<ParticleSystem>& system : particles)
            if (system)
                system->node()->SetActive(on);
    }

private:
    List<Ref<UISpriteMeshInstance>> pieces;
    List<Ref<ParticleSystem>> particles;
};

} // namespace

Ref<Tween> UITween::FadeIn(const Ref<Node>& trans, float t, Action<> complete) {
    if (trans->layer() == Layer::UI)
        return FadeGroupFromOpposite(trans, 1, t, std::move(complete));

    const auto step = [sprites = trans->GetAllBelow<SpriteRenderer>()](float alpha) {
        for (const Ref<SpriteRenderer>& sprite : sprites)
            sprite->color.a = alpha;
    };
    // Without this the sprites would stay visible until the tween's first step, which a delay can
    // put off.
    step(0);
    return DoTo(trans, t, step, std::move(complete));
}

Ref<Tween> UITween::FadeOut(const Ref<Node>& trans, float t, Action<> complete) {
    return FadeGroupFromOpposite(trans, 0, t, std::move(complete));
}

Ref<Tween> UITween::FadeInSync(const Ref<Node>& trans, float t, Action<> complete) {
    return FadeGroupOnwards(trans, 1, t, std::move(complete));
}

Ref<Tween> UITween::FadeOutSync(const Ref<Node>& trans, float t, Action<> complete) {
    return FadeGroupOnwards(trans, 0, t, std::move(complete));
}

Ref<Tween> UITween::FadeInLihui(const Ref<Node>& trans, float t, Action<> complete) {
    const auto step = [illustration = Illustration(*trans)](float x) { illustration.SetAlpha(x); };
    step(0);
    return Tween::Drive(trans, t, step)->OnComplete(std::move(complete));
}

Ref<Tween> UITween::FadeOutLihui(const Ref<Node>& trans, float t, Action<> complete) {
    const auto step = [illustration = Illustration(*trans)](float x) {
        illustration.SetAlpha(1 - x);
        // The nodes go off only when x reaches 1, after the last alpha is written. The call with 0
        // below also switches on particle nodes that were off.
        illustration.SwitchParticles(x < 1);
    };
    step(0);
    return Tween::Drive(trans, t, step)->OnComplete(std::move(complete));
}

Ref<Tween> UITween::ColorTo(const Ref<Graphic>& img, Color targetColor, float t, Action<> complete) {
    // The start colour is read now, not when the tween starts, so a tween chained behind another
    // does not pick up the colour that the first one leaves.
    return ColorTo(img, img->color(), targetColor, t, std::move(complete));
}

Ref<Tween> UITween::ColorTo(const Ref<Graphic>& img, Color startColor, Color targetColor, float t, Action<> complete) {
    return DoTo(img, t, [=](float x) { img->SetColor(Lerp(startColor, targetColor, x)); }, std::move(complete));
}

Ref<Tween> UITween::ColorToLiHui(const Ref<Node>& trans, Color targetColor, float t, Action<> complete) {
    // Each piece keeps its own start colour, so differently tinted pieces converge. With a target
    // red of 0.6, pieces at 0.2 and 1.0 stand at 0.4 and 0.8 when x is 0.5.
    List<std::pair<Ref<UISpriteMeshInstance>, Color>> starts;
    for (const Ref<UISpriteMeshInstance>& piece : trans->GetAllBelow<UISpriteMeshInstance>(Search::All))
        starts.Add({piece, piece->color()});
    const auto step = [starts, targetColor](float x) {
        for (const auto& [piece, start] : starts)
            if (piece)
                piece->SetColor((start + (targetColor - start) * x).WithAlpha(1));
    };
    return Tween::Drive(trans, t, step)->OnComplete(std::move(complete));
}

} // namespace game
