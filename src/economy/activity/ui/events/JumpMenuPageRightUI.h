#pragma once

#include "ui/windows/ComplexView.h"

namespace game::activity {

/// The page of a chapter of events: one item for each event of the page's chapter, as the page opens.
class JumpMenuPageRightUI final : public ComplexChildWidget {
public:
    static constexpr const char* ItemPath = "UI/Activity/JumpMenuPage/JumpMenuPageItemUI";

    static void Describe(Class<JumpMenuPageRightUI>& c);

    void CreateImpl(const Ref<ComplexChildData>& data) override;
    void RefreshView(const Ref<ComplexChildData>& data);

    Ref<Node> itemsRoot;
};

} // namespace game::activity
