#pragma once

#include "ui/windows/View.h"

namespace game::profile {

struct risker_ITEM;

/// A rank's badge, and what it takes.
class UIRiskerItem final : public UIItemWidget {
public:
    static void Describe(Class<UIRiskerItem>& c);

    void SetData(const risker_ITEM& rank);

private:
    Ref<Label> levelcondition;
    Ref<Node> root;
};

/// Lists all ranks, reached or not.
class UIRiskerDescription final : public View {
public:
    static void Describe(Class<UIRiskerDescription>& c);

private:
    void CreateImp() override;

    Ref<Node> itemRoot;
};

} // namespace game::profile
