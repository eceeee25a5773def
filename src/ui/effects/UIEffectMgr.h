#pragma once

// Makes the effects that screens show, and greys, darkens, blurs or brightens their graphics.
//
//     UIEffectMgr::singleton()->CreateEffect("Sparkle", icon)->SetTime(1.5f);
//     UIEffectMgr::singleton()->ShowGray(claimButton->node(), !canClaim);

#include "base/Callback.h"
#include "base/Task.h"
#include "framework/Singleton.h"

namespace game {

class BaseResourceSet;
class Graphic;
class Image;
class Label;
class Material;
class Node;
class RawImage;
class UIEffect;

class UIEffectMgr final : public Singleton<UIEffectMgr> {
public:
    /// The effect folder of the configured language, with its final slash.
    static std::string LANGUAGE_PATH();

    // An effect is made through the global resource set, at the origin of its parent. A missing template gives null.

    Ref<UIEffect> CreateEffect(const std::string& n, const Ref<Node>& parent);
    /// With the place and lifetime of a row of the UIEffect table.
    Ref<UIEffect> CreateEffect(int id, const Ref<Node>& parent);
    Ref<UIEffect> CreateLanguageEffect(const std::string& n, const Ref<Node>& parent);
    Task<Ref<UIEffect>> CreateEffectAsync(const std::string& n, const Ref<Node>& parent);
    Task<Ref<UIEffect>> CreateLanguageEffectAsync(const std::string& n, const Ref<Node>& parent);
    static Ref<UIEffect> CreateEffectInstance(const Ref<Node>& resObj);
    /// Through the caller's set, without a parent and placed as its template has it.
    Ref<UIEffect> GetEffect(const std::string& n, const Ref<BaseResourceSet>& res);

    // The node forms reach everything at and below the node, active or not. Greying a button mutes it.

    void ShowGray(const Ref<Node>& obj, bool b);
    void ShowGray(const Ref<Image>& img, bool b);
    void ShowGray(const Ref<RawImage>& img, bool b);
    void ShowGray(const Ref<Label>& text, bool b);
    /// A darker grey, which mutes only the node that it is asked for.
    void ShowLockGray(const Ref<Node>& obj, bool b);
    void ShowLockGray(const Ref<Graphic>& img, bool b);
    void ShowLockGray(const Ref<Node>& obj, bool b, bool isLockGray);
    static void ShowGrayByMaterial(const Ref<Material>& mal, const Ref<Graphic>& img, bool b);
    static void SetButtonAudioState(const Ref<Node>& obj, bool isClose);
    /// For good, whatever `b` is.
    void Show3DGray(const Ref<Node>& obj, bool b);

    void ShowBlack(const Ref<Image>& img, bool b);
    /// Each image gets one material of its own, so these may be called every frame.
    void ShowBlur(const Ref<Image>& img, float v);
    void ShowBlur(const Ref<Node>& obj, float v);
    void ShowBrightness(const Ref<Image>& img, float v);
    void ShowBrightness(const Ref<Node>& obj, float v);

    /// Turns the screen black, calls back on the next frame and brightens it again. Needs the BlackScreenEffect.
    void ShowBlackScreen(Action<> addUICallback);

    /// Shared, and loaded on first use; null if that fails.
    Ref<Material> GrayMaterial();
    Ref<Material> LockGrayMaterial();
    Ref<Material> BlackMaterial();
    Ref<Material> BlurMaterial();
    Ref<Material> BrightnessMaterial();

private:
    Ref<Material> grayMaterial;
    Ref<Material> lockGrayMaterial;
    Ref<Material> blackMaterial;
    Ref<Material> blurMaterial;
    Ref<Material> brightnessMaterial;
};

} // namespace game
