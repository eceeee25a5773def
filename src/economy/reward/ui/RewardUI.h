#pragma once

#include "records/reward/RewardData.h"
#include "ui/windows/FadingView.h"

namespace game {
class UINodeChildsTween;
}

namespace game::reward {

/// One variant of the pop-up's title.
struct RewardTitleRes {
    static void Describe(Class<RewardTitleRes>& c);

    int id = 0; // the title of a row of RewardDisplay
    Ref<Node> obj;
};

/// The pop-up, opened by the queue with a RewardGroupData. Its cells enter one by one, and wait while one of them puts
/// on a show of its own.
class RewardUI final : public FadingView {
public:
    static void Describe(Class<RewardUI>& c);

    void Close() override;

    /// Where shows are put on.
    Ref<Node> heroCardMsgRoot;

private:
    void CreateImp(const Value& val) override;
    void OnDestroy() override;

    /// Whether there was any reward, with a cell or without.
    bool AddCells(const RewardGroupSet& groups);
    void ShowTitle(int title);

    Ref<Node> GridTarget;
    Ref<UINodeChildsTween> listTween;
    Ref<Label> emptyText;
    List<RewardTitleRes> titleRes;
    bool closing = false;
};

} // namespace game::reward
