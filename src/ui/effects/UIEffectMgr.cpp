/*
 * Creates effects from templates and swaps the materials of graphics to grey, darken, blur or
 * brighten them. The Create functions build a path, load the template under the parent and end in
 * CreateEffectInstance, which resets the placement and makes sure that there is a UIEffect. Grey
 * and black put one shared material on many graphics, while blur and brightness give each image a
 * copy, because their strength differs from image to image. Text is left to TextGray, which
 * remembers its colours.
 */
#include "ui/effects/UIEffectMgr.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/PathConst.h"
#include "resources/config/GameConfig.h"
#include "resources/sets/ResourceMgr.h"
#include "tables/Table.h"
#include "tables/TableMgr.h"
#include "tables/rows/media/Effects.h"
#include "ui/effects/TextGray.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/screen/BlackScreenEffect.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game {

namespace {

Ref<UIEffect> Instantiate(std::string_view path, const Ref<Node>& parent) {
    return UIEffectMgr::CreateEffectInstance(ResourceMgr::singleton()->AddGameInstanceAsSubObject(path, parent));
}

// Path and parent are copies, since the callers pass temporaries and references that may be gone
// when the load ends.
Task<Ref<UIEffect>> InstantiateAsync(std::string path, Ref<Node> parent) {
    const Ref<Node> instance = co_await ResourceMgr::singleton()->AddGameInstanceAsSubObjectAsync(path, parent);
    co_return UIEffectMgr::CreateEffectInstance(instance);
}

Vector3 VectorOr(const List<float>& numbers, Vector3 fallback) {
    // A list with fewer than three numbers counts as not set; numbers after the third are ignored.
    return numbers.Count() >= 3 ? Vector3(numbers[0], numbers[1], numbers[2]) : fallback;
}

const Ref<Material>& Loaded(Ref<Material>& material, std::string_view path) {
    // A failed load leaves the member null, so the next call tries again.
    if (!material)
        material = As<Material>(ResourceMgr::singleton()->AddInstance(path));
    return material;
}

/// Sets a property of the image's own copy of `source`, which is known by its name.
void SetOnOwnCopy(Image& image, const Ref<Material>& source, std::string_view name, std::string_view property,
                  float value) {
    Ref<Material> own = image.material();
    // The name tells whether the image already has its copy. A first blur of 0.3 copies the source
    // and names it "blur"; a following 0.4 finds that name and only sets the number. An image
    // holds one material, so brightness after blur replaces the blurred copy.
    if (!own || own->name != name) {
        if (!source)
            return;
        own = source->Copy();
        own->name = name;
        image.SetMaterial(own);
    }
    own->SetFloat(property, value);
}

} // namespace

std::string UIEffectMgr::LANGUAGE_PATH() {
    return PathConst::EffectPath(GameConfig::Current().language + "/");
}

Ref<UIEffect> UIEffectMgr::CreateEffect(const std::string& n, const Ref<Node>& parent) {
    return Instantiate(PathConst::EffectPath(n), parent);
}

Ref<UIEffect> UIEffectMgr::CreateEffect(int id, const Ref<Node>& parent) {
    const Ref<UIEffectItem> row = TableMgr::singleton()->_UIEffect->GetItemByID(id);
    if (!row) {
        MyLog::LogError("UIEffectMgr CreateEffect UIEffectItem==null, id:{0}", id);
        return nullptr;
    }
    const Ref<UIEffect> effect = CreateEffect(row->m_prefabName, parent);
    if (!effect)
        return nullptr;
    // A row without a positive time leaves the lifetime that the template has.
    if (row->m_time > 0)
        effect->SetTime(row->m_time);
    // This has to follow CreateEffect, which resets the local placement. A row without a scale
    // gives one, not zero.
    effect->node()->SetLocalPosition(VectorOr(row->m_localPosition, Vector3::Zero));
    effect->node()->SetLocalAngles(VectorOr(row->m_localRotation, Vector3::Zero));
    effect->node()->SetLocalScale(VectorOr(row->m_localScale, Vector3::One));
    return effect;
}

Ref<UIEffect> UIEffectMgr::CreateLanguageEffect(const std::string& n, const Ref<Node>& parent) {
    return Instantiate(LANGUAGE_PATH() + n, parent);
}

Task<Ref<UIEffect>> UIEffectMgr::CreateEffectAsync(const std::string& n, const Ref<Node>& parent) {
    return InstantiateAsync(PathConst::EffectPath(n), parent);
}

Task<Ref<UIEffect>> UIEffectMgr::CreateLanguageEffectAsync(const std::string& n, const Ref<Node>& parent) {
    return InstantiateAsync(LANGUAGE_PATH() + n, parent);
}

Ref<UIEffect> UIEffectMgr::CreateEffectInstance(const Ref<Node>& resObj) {
    if (!resObj)
        return nullptr;
    // Drops the placement stored in the template, so the effect lies at its parent's origin until
    // the caller moves it.
    resObj->ResetLocal();
    return resObj->GetOrAdd<UIEffect>();
}

Ref<UIEffect> UIEffectMgr::GetEffect(const std::string& n, const Ref<BaseResourceSet>& res) {
    const Ref<Node> instance = res->AddGameInstance(PathConst::EffectPath(n));
    return instance ? instance->GetOrAdd<UIEffect>() : nullptr;
}

void UIEffectMgr::ShowGray(const Ref<Node>& obj, bool b) {
    ShowLockGray(obj, b, false);
    // The node gets its own call because its button may have no image on the same node, and the
    // images below mute only the nodes they sit on.
    SetButtonAudioState(obj, b);
}

void UIEffectMgr::ShowGray(const Ref<Image>& img, bool b) {
    if (!img)
        return;
    ShowGrayByMaterial(GrayMaterial(), img, b);
    SetButtonAudioState(img->node(), b);
}

void UIEffectMgr::ShowGray(const Ref<RawImage>& img, bool b) {
    ShowGrayByMaterial(GrayMaterial(), img, b);
}

void UIEffectMgr::ShowGray(const Ref<Label>& text, bool b) {
    // The component is added at the first request, even one to turn grey off, and stays on the
    // node to keep the original colours.
    if (text)
        text->node()->GetOrAdd<TextGray>()->SetGray(b);
}

void UIEffectMgr::ShowLockGray(const Ref<Node>& obj, bool b) {
    ShowLockGray(obj, b, true);
    SetButtonAudioState(obj, b);
}

void UIEffectMgr::ShowLockGray(const Ref<Graphic>& img, bool b) {
    ShowGrayByMaterial(LockGrayMaterial(), img, b);
}

void UIEffectMgr::ShowLockGray(const Ref<Node>& obj, bool b, bool isLockGray) {
    if (!obj)
        return;
    // Labels take the ordinary grey in both modes. In ordinary mode images go through ShowGray,
    // which also mutes a button on their node; in lock mode they get just the material, so buttons
    // further down keep their sound. Graphics that are neither label, image nor raw image are left
    // alone.
    for (const Ref<Graphic>& graphic : obj->GetAllBelow<Graphic>(Search::All)) {
        const auto image = As<Image>(graphic);
        if (const auto label = As<Label>(graphic))
            ShowGray(label, b);
        else if (image && !isLockGray)
            ShowGray(image, b);
        else if (image || Is<RawImage>(graphic))
            ShowGrayByMaterial(isLockGray ? LockGrayMaterial() : GrayMaterial(), graphic, b);
    }
}

void UIEffectMgr::ShowGrayByMaterial(const Ref<Material>& mal, const Ref<Graphic>& img, bool b) {
    // Switching off clears the material and does not bring back one that was set before, so a
    // blurred or brightened image loses its copy here as well.
    if (img)
        img->SetMaterial(b ? mal : nullptr);
}

void UIEffectMgr::SetButtonAudioState(const Ref<Node>& obj, bool isClose) {
    // Sound is switched only where a Button and a SoundAudio share the node; a SoundAudio without
    // a button keeps its state.
    if (!obj || !obj->Get<Button>())
        return;
    if (const auto sound = obj->Get<SoundAudio>())
        sound->SetAudioCloseState(isClose);
}

void UIEffectMgr::Show3DGray(const Ref<Node>& obj, bool) {
    if (obj)
        for (const Ref<MeshRenderer>& renderer : obj->GetAllBelow<MeshRenderer>())
            renderer->SetMaterial(GrayMaterial());
}

void UIEffectMgr::ShowBlack(const Ref<Image>& img, bool b) {
    ShowGrayByMaterial(BlackMaterial(), img, b);
}

void UIEffectMgr::ShowBlur(const Ref<Image>& img, float v) {
    // A null blur material matters only until the image has its copy; later calls change that copy
    // and no longer need the source.
    if (img)
        SetOnOwnCopy(*img, BlurMaterial(), "blur", "_Distance", v);
}

void UIEffectMgr::ShowBlur(const Ref<Node>& obj, float v) {
    if (obj)
        for (const Ref<Image>& image : obj->GetAllBelow<Image>(Search::All))
            ShowBlur(image, v);
}

void UIEffectMgr::ShowBrightness(const Ref<Image>& img, float v) {
    if (img)
        SetOnOwnCopy(*img, BrightnessMaterial(), "brightness", "_Brightness", v);
}

void UIEffectMgr::ShowBrightness(const Ref<Node>& obj, float v) {
    if (obj)
        for (const Ref<Image>& image : obj->GetAllBelow<Image>(Search::All))
            ShowBrightness(image, v);
}

void UIEffectMgr::ShowBlackScreen(Action<> addUICallback) {
    // Without a BlackScreenEffect the callback does not run either, so work that must happen in
    // any case should not depend on it.
    if (const auto effect = BlackScreenEffect::singleton())
        effect->ShowEffect(std::move(addUICallback));
}

Ref<Material> UIEffectMgr::GrayMaterial() {
    // TextGray and every greyed image share this one object, so a property changed on it would
    // show on all of them.
    return Loaded(grayMaterial, "Shader/UIGrayScaleMat");
}

Ref<Material> UIEffectMgr::LockGrayMaterial() {
    return Loaded(lockGrayMaterial, "Materials/ImgGray_Lock");
}

Ref<Material> UIEffectMgr::BlackMaterial() {
    return Loaded(blackMaterial, "Materials/ImgBlack");
}

Ref<Material> UIEffectMgr::BlurMaterial() {
    return Loaded(blurMaterial, "Materials/ImgBlur");
}

Ref<Material> UIEffectMgr::BrightnessMaterial() {
    return Loaded(brightnessMaterial, "Materials/ImgBrightness");
}

} // namespace game
