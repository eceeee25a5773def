#pragma once

#include "base/Guid.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class NoticeInfo;
class Toggle;
} // namespace game

namespace game::notice {

/// The tab of one notice. It announces its selection through INoticeLogic::RefreshNotice.
class NoticeGrid final : public UIItemWidget {
public:
    static void Describe(Class<NoticeGrid>& c);

    void Init(const Ref<NoticeInfo>& info);
    Guid GUID() const { return noticeGuid; }
    /// Selects it, and announces that even if it was selected already.
    void ActiveToggle();

    Ref<Toggle> toggle;

private:
    void OnCreate() override;
    void OnToggleChange(bool isOn);

    Ref<Label> desc;
    Ref<Image> img_type;     // marks a notice that is for the game only
    List<Ref<Node>> typeObj; // one badge for each NoticeAType
    Guid noticeGuid;
};

} // namespace game::notice
