#pragma once

#include "ui/widgets/cards/CardModel.h"

namespace game::hero_widgets {

/// A hero's portrait whose speech bubble, once talking is switched on, plays the hero's relation line.
class HeroCardModel final : public CardModel {
public:
    static void Describe(Class<HeroCardModel>& c);

    /// The bubble lasts the clip and 3 seconds more, or 3 seconds while the clip's length is not known yet.
    void ShowTalk() override;
};

/// The name and picture of one kind of content; the template that holds it calls Init.
class ContentTypeItem final : public UIItemWidget {
public:
    static void Describe(Class<ContentTypeItem>& c);

    /// Nothing changes for an id without a row.
    void Init(int id);

    Ref<Label> nameTxt;
    Ref<Image> img;
};

} // namespace game::hero_widgets
