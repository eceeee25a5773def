#pragma once

// One number over a fighter: damage, a heal or MP, perhaps after a short word (dodged, absorbed, …). It rises and
// fades within 1.1 s and then goes back to its pool. Made from a number text template it shows text; without one it
// lays out a row of digit pictures, shown once they have all loaded.

#include "base/Callback.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class ADirectText;
class CanvasGroup;
class Image;
class Label;
} // namespace game

namespace game::stage {

class NumberImg;
class Role;

class NumberImgUI final : public UIItemWidget {
public:
    static void Describe(Class<NumberImgUI>& c);

    /// The art of a kind: "w2_" and "y2_" use the critical art.
    static std::string Art(const std::string& path);

    void ShowNum(const Ref<Role>& role, const std::string& path, int num, Vector2 direct, const std::string& prefixUrl,
                 int showEffect, float languageHeight);
    void AddDirectText();
    void DoEffect(int showEffect);
    void StopEffect() { Animate(2); }
    void DirectEffect(int showEffect) { Animate(showEffect); }
    void ImageOver(const Ref<NumberImg>& img);
    void Clear();
    Ref<Node> myTransform() const { return node(); }
    const Ref<CanvasGroup>& group();

    List<Ref<NumberImg>> imgs;
    int showNum = 0;
    float nomalScale = 0.75f;
    std::string uuid;
    Ref<ADirectText> aDirectText;
    Vector3 aDirectTextInitPos;
    bool isCrit = false;
    List<Ref<NumberImg>> showImgs;
    float width = 0;
    float height = 0;
    Vector3 rolePos;
    Vector2 showDirect;
    float offsetY = 0;
    Ref<Label> prefixText;

private:
    void Place();
    void Animate(int kind);
    Ref<NumberImg> Slot(int index);
    static const List<int>& Digits(int num);

    Ref<CanvasGroup> _group;
};

/// One digit or prefix picture of a number's row.
class NumberImg final : public UIItemWidget {
public:
    static void Describe(Class<NumberImg>& c);

    void SetData(const std::string& path, float scale, Action<const Ref<NumberImg>&> loadOver);
    void SetLanguageData(const std::string& path, float showHeight, Action<const Ref<NumberImg>&> loadOver);

    Ref<Image> img;
    Ref<Node> rect;
    bool sizeOK = false;

private:
    void OnCreate() override;
};

} // namespace game::stage
