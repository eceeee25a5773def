#pragma once

#include "records/hero_comment/HeroCommentData.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game::hero_comment {

/// One comment in the list of the hero overview's comment tab: the author's portrait, level and name, the text and
/// its likes and dislikes. A changed comment that the logic announces is shown anew while the row is active.
class HeroCommentUIItem final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<HeroCommentUIItem>& c);

    static constexpr const char* Path = "UI/HeroComment/HeroCommentUIItem";

    /// Anything but a comment leaves the row without one.
    void SetData(const Value& data, int index) override;
    void Init(const Ref<HeroCommentItemData>& data);
    void RefreshOne(const Ref<HeroCommentItemData>& data);

    const Ref<HeroCommentItemData>& Comment() const { return heroCommentItemData; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> levelText;
    Ref<Label> nameText;
    Ref<Label> likeNumText;
    Ref<Label> unlikeNumText;
    Ref<Label> commentText;
    Ref<Node> headImage;
    Ref<HeroCommentItemData> heroCommentItemData;
};

} // namespace game::hero_comment
