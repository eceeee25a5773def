#pragma once

#include "ui/core/UIItemWidget.h"

namespace game {

/// Shows pictures inside its label. "Costs /gold200" has the one that the text-image table lists as "/gold". The label
/// is anchored and aligned to the upper left.
class TextImage final : public UIItemWidget {
public:
    static void Describe(Class<TextImage>& c);

    void UpdateContent(const std::string& v);
    Ref<Image> GetFirstImg() const { return node()->GetBelow<Image>(Search::All); }
    List<Ref<Image>> GetImgs() const { return node()->GetAllBelow<Image>(Search::All); }

    float m_imagesWidth = 27;
    float m_imagesHeight = 27;
    Vector2 m_imageOffsetPos;
    bool m_parentCenter = false;

private:
    /// The blanks that hold a picture's place in the text.
    struct ReplaceData {
        std::string replaceMsg;
        float size = 0;
    };

    void OnCreate() override;
    void ShowImg();
    ReplaceData MeasureFiller(Label& label) const;
    void AddImage(const std::string& path, Vector2 position);
    void CentreInParent(Label& label);

    std::string m_v;
    bool m_create = false;
};

} // namespace game
