#pragma once

#include "records/guild/Enums.h"
#include "ui/windows/View.h"

namespace game {
class InputField;
class Label;
class Toggle;
} // namespace game

namespace game::guild {

class ClientUnion;
class IUnionMemberPublic;

/// The own guild's settings, read once when the window opens: the name, renamed on its own button for a price and
/// after a cool-down, and the notice, admission rule and lowest applicant level, saved together. A cover lies over
/// each setting that the player's position may not change.
class UnionInfoChangeUI final : public View {
public:
    static void Describe(Class<UnionInfoChangeUI>& c);

    void SetApplyNeedLevel(int lv);
    void ShownameIsUsedGo(bool show);
    Task<> OnClickChangeUnionNameBtn();
    void OnClickSubBtn();
    void OnClickAddBtn();
    void OnClickCantEditBtn();
    Task<> OnClickSureChangeBtn();
    void OnNeedApprovalTog(bool isOn);
    void OnNotNeedApprovalTog(bool isOn);
    void OnClickCloseBtn() { Close(); }

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    /// Tips when the position may not change the applicant level.
    bool MayChangeLevel() const;

    Ref<InputField> unionName;
    Ref<InputField> unionIntroduction;
    Ref<Toggle> needApprovalTog;
    Ref<Toggle> freeJoinTog;
    Ref<Node> nameIsUsedGo;
    Ref<Label> ApplyNeedLevel;
    Ref<Node> cantEditUnionNameBtn;
    Ref<Node> cantEditUnionIntroductionBtn;
    Ref<Node> cantEditNeedApprovalTog;
    Ref<Node> cantEditFreeJoinTog;
    Ref<ClientUnion> refUnion;
    Ref<IUnionMemberPublic> refUnionMember;
    EApproveType approveType = EApproveType::NeedApprove;
    int curApplyNeedLevel = 1;
    bool approveTypeChanged = false;
    bool levelChanged = false;
};

} // namespace game::guild
