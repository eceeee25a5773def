#pragma once

#include "records/guild/Enums.h"
#include "ui/windows/View.h"

namespace game {
class InputField;
class Label;
class Toggle;
} // namespace game

namespace game::guild {

/// Founding a guild: its name, notice and admission rule, and the price, red when the player cannot pay.
class CreateUnionUI final : public View {
public:
    static void Describe(Class<CreateUnionUI>& c);

    Task<> OnClickCreateUnionBtn();
    void OnNeedApprovalTog(bool isOn);
    void OnNotNeedApprovalTog(bool isOn);
    void ShownameIsUsedGo(bool show);
    void OnClickCloseBtn();

    EApproveType approveType = EApproveType::NeedApprove;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }

    Ref<InputField> unionName;
    Ref<InputField> unionIntroduction;
    Ref<Toggle> needApprovalTog;
    Ref<Label> chargeVal;
    Ref<Node> nameIsUsedGo;
    Color goldNotEnoughColor = Color(1, 0, 0, 1);
};

} // namespace game::guild
