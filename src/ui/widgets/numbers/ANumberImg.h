#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// One picture of an ANumberImgUI: a digit, or a word such as the prefix.
class ANumberImg final : public UIItemWidget {
public:
    using LoadOver = Action<const Ref<ANumberImg>&>;

    static void Describe(Class<ANumberImg>& c);

    static constexpr float OwnHeight = -1;

    /// `path` is the digit's name in the folder of numbers.
    void SetData(const std::string& path, LoadOver loadOver);
    void SetLanguageData(const std::string& path, float showHeight, LoadOver loadOver);
    /// Sizes the node to the sprite's shape.
    void FitHeight(float height);

    /// The latest picture has loaded, and the node has its size.
    bool sizeOK() const { return loaded; }
    bool language() const { return isWord; }

    Ref<Image> img;

private:
    Task<> Load(std::string path, float height, LoadOver loadOver);

    int requests = 0;
    bool loaded = false;
    bool isWord = false;
};

} // namespace game
