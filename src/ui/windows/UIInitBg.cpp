/*
 * Shows the picture whose path came with the open; with no path, m_bg stays as it is.
 */
#include "ui/windows/UIInitBg.h"

#include "engine/canvas/graphics/RawImage.h"

namespace game {

void UIInitBg::Describe(Class<UIInitBg>& c) {
    c.Base<View>();
    c.Field<&UIInitBg::m_bg>();
}

void UIInitBg::CreateImp(const Value& val) {
    if (const auto path = val.GetOr<std::string>(); !path.empty())
        LoadImage(m_bg, path);
}

} // namespace game
