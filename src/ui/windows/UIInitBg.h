#pragma once

#include "ui/windows/View.h"

namespace game {

/// A window that is only a background. It is opened with the path of its picture.
class UIInitBg final : public View {
public:
    static constexpr const char* UIName = "UIInitBg";

    static void Describe(Class<UIInitBg>& c);

private:
    void CreateImp(const Value& val) override;

    Ref<RawImage> m_bg;
};

} // namespace game
