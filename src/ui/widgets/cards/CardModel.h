/*
 * Presents a hero card behind the ICardModel interface, with its model, talk bubble, animation and
 * clicks. A caller sets a model by name; objModel then holds the illustration, or stays null while
 * a painting is used. Fade and colour wishes that come before an illustration wait in the optional
 * fields until SetModelObj applies them. A subclass can extend SetModelObj and ShowTalk.
 */
#pragma once

#include "ui/core/UIItemWidget.h"
#include "ui/widgets/cards/ICardModel.h"

#include <optional>

namespace game {

class Canvas;
class IBubbleTip;
class Renderer;

struct ParticleRenderSort {
    Ref<Renderer> render;
    int orignalSort = 0;
};

class CardModel : public UIItemWidget, public ICardModel, public IPointerClickHandler {
public:
    static void Describe(Class<CardModel>& c);

    // Gives false if the name is already the current one, and then loads nothing.
    Task<bool> ChangeModel(std::string modelName, bool priority2D = false) override;
    int ModelId() const override { return modelId; }
    // Only stores the number; the picture does not change.
    void SetModelId(int id) override { modelId = id; }
    /// Asks for the other form of the model `ModelId`.
    void SwitchDisplayMode() { ChangeModel(modelId, static_cast<bool>(objModel)); }

    // The card ignores a new parent.
    void SetParentObj(const Ref<Node>&) override {}
    // The depth scale becomes 0, unlike in BubbleTip, which keeps its own.
    void SetScale(Vector2 scale) override { node()->SetLocalScale({scale, 0}); }
    void SetAdjustTransformType(AdjustType target) override;
    void SetSortOrder(int order) override;
    void CheckCanvasDepth() override;

    void SetClickCallback(Action<const Ref<ICardModel>&> callback) override { clickCallback = std::move(callback); }
    void SetCardRaycast(bool bEnable) override;
    void OnPointerClick(const PointerEvent& event) override;

    void ShowTalk(const std::string& msg, float time, Action<> endCallback = {}) override;
    void HideTalk(float delay, Action<> endCallback = {}) override;
    void StopTalk() override;
    void EnableShowTalk() override;

    void PlayLihuiAnim(const std::string& animName, AniLayer layer) override;
    // The enumerator's name is the animation name, so renaming one changes which animation is
    // asked for.
    void PlayLihuiAnim(LihuiAnim_Enum animEnum, AniLayer layer) override { PlayLihuiAnim(EnumName(animEnum), layer); }
    void EnableLihuiAnim() override;
    bool LihuiAnimAvailable() const override;
    void FadeAnim(bool bFadeIn) override;
    void ColorTo(Color targetColor) override;

    /// Holds the raw image of the painting.
    Ref<Node> HeroLiHuiSprite;
    Ref<Node> talkPoint;
    Ref<Node> modelroot;
    /// Frames the illustration, and the painting.
    List<Ref<AdjustTransformUtil>> targetUtil;
    /// The seconds of a fade or a change of colour.
    float showTime = 0.4f;

protected:
    /// Takes an illustration that has arrived.
    virtual void SetModelObj(const Ref<Node>& o);
    /// What a click does after EnableShowTalk.
    virtual void ShowTalk() {}

    void OnCreate() override { Init(); }
    void DestroyImp() override;

    // Null until an illustration has arrived; DropModel empties it again.
    Ref<Node> objModel;
    // The name last asked for, which may still be loading.
    std::string modelName;

private:
    void Init();
    void ChangeModel(int resId, bool priority2D);
    Task<> LoadPainting(std::string name);
    void Frame(int form);
    void DropModel();
    void PrepareModel();
    void CloseBubble(bool animated, Action<> endCallback);
    void CancelHide();

    int modelId = 0;
    Action<const Ref<ICardModel>&> clickCallback;
    Ref<RawImage> heroLiHuiImg;
    Ref<UILiHuiAni> lihuiAnimComponent;
    Ref<IBubbleTip> bubbleTip;
    Ref<IEventHandle> hideHandle;
    // Asked for while there was no illustration.
    std::optional<bool> _fadeFlage;
    std::optional<Color> _colorTo;
    Weak<Node> preparedModel;
    List<ParticleRenderSort> particleRenderer;
    // Init can be reached from OnCreate and from ChangeModel, and this lets only the first call do
    // the work.
    bool bInited = false;
};

} // namespace game
