/*
 * Keeps the player's privileges in step with the server and draws them as rewards. The pushes
 * bound in BindPushes write the privileges, use counters and running packages into publicData,
 * from which the bonus calculations read. A privilege that changes or ends also raises events,
 * first for the currencies it touches and then for privileges as a whole. The remaining methods
 * build the grid, icon and tip text of a privilege from its table row.
 */
#include "economy/privilege/PrivilegeClientLogic.h"

#include "base/Decimal.h"
#include "base/Text.h"
#include "economy/privilege/Tables.h"
#include "economy/reward/api/IRewardLogic.h"
#include "records/privilege/Remote.h"
#include "ui/core/Instances.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::privilege {

// Makes this logic the handler of Privilege rewards, which is what brings CreateReward and LoadImg
// into play.
void PrivilegeClientLogic::Load() {
    GetPlayerLogic<reward::IRewardPublicLogic>()->RegisterRewardPublic(eRewardType::Privilege, this);
}

void PrivilegeClientLogic::BindPushes(PushTable& pushes) {
    pushes.On<&PrivilegeClientLogic::UpdatePrivilege>(IPrivilegeClient::UpdatePrivilege);
    pushes.On<&PrivilegeClientLogic::UpdateCumulativeNumber>(IPrivilegeClient::UpdateCumulativeNumber);
    pushes.On<&PrivilegeClientLogic::PrivilegeEnd>(IPrivilegeClient::PrivilegeEnd);
    pushes.On<&PrivilegeClientLogic::UpdatePrivilegePackage>(IPrivilegeClient::UpdatePrivilegePackage);
    pushes.On<&PrivilegeClientLogic::RemovePrivilegePackage>(IPrivilegeClient::RemovePrivilegePackage);
}

// The data is stored before the events are raised, so a listener that asks back gets the new
// state. It is stored even when the table has no such row; then the error is logged and no event
// follows.
void PrivilegeClientLogic::UpdatePrivilege(int priviLegeID, const Ref<PrivilegeData>& data) {
    SetPrivilege(priviLegeID, data);
    const Ref<privilege_ITEM> row = privilege_Table::Find(priviLegeID);
    if (!row)
        return LogError("{0},not exist this privilege ,privilegeID:{1}", ToString(), priviLegeID);
    // A privilege may hold bonuses of several kinds, so one push can raise several currency
    // events. Kinds without a row give -1 and raise none.
    for (const auto& [kind, bonus] : row->DetailPrivileges)
        if (const int currency = GetMoneyTYpeByPrivilegeEnum(kind); currency != -1)
            MoneyPrivilegeChange(money::Currency{currency});
    PrivilegeChange();
}

void PrivilegeClientLogic::PrivilegeEnd(int privilegeID) {
    // The entry stays: the privilege reads as ended once the clock reaches its end.
    const Ref<privilege_ITEM> row = privilege_Table::Find(privilegeID);
    if (!row)
        return LogError("{0},not exist this privilege ,privilegeID:{1}", ToString(), privilegeID);
    for (const auto& [kind, bonus] : row->DetailPrivileges)
        if (const int currency = GetMoneyTYpeByPrivilegeEnum(kind); currency >= 1)
            MoneyPrivilegeChange(money::Currency{currency});
    PrivilegeChange();
}

// The number replaces the stored one and is not added to it.
void PrivilegeClientLogic::UpdateCumulativeNumber(PrivilegeEnum enumID, int number) {
    publicData->CumulativeNumberDic.Set(enumID, number);
}

// A package with a known id replaces the old one. GetAdditionRewards finds it by this id until
// RemovePrivilegePackage takes it away.
void PrivilegeClientLogic::UpdatePrivilegePackage(const Ref<PrivilegePackage>& package) {
    publicData->RunningPrivileges.Set(package->id, package);
}

void PrivilegeClientLogic::RemovePrivilegePackage(Guid id) {
    publicData->RunningPrivileges.Remove(id);
}

Ref<IPrivilegeGrid> PrivilegeClientLogic::CreatGrid(int templateId, const Ref<Node>& parent) {
    const Ref<IPrivilegeGrid> grid = CreateWidget<IPrivilegeGrid>("UI/Privilege/privilegeGrid", parent);
    if (grid)
        grid->SetData(templateId);
    return grid;
}

// Builds the tip from one line for each bonus that has a text, with the bonus value in place of
// "{0}"; a kind without a text is skipped. An unknown privilege gives no message at all.
std::optional<PrivilegeTableMsg> PrivilegeClientLogic::GetPrivilegeTableMsg(int privilegeID) const {
    const Ref<privilege_ITEM> row = privilege_Table::Find(privilegeID);
    if (!row)
        return std::nullopt;
    PrivilegeTableMsg msg;
    for (const auto& [kind, bonus] : row->DetailPrivileges)
        if (const Ref<privilegeenum_s_ITEM> text = privilegeenum_s_Table::Find(kind))
            // The two characters "/n" end each line, as the texts expect.
            msg.tip += Replace(text->name.str(), "{0}", Decimal(bonus->value).ToString()) + "/n";
    return msg;
}

// For this reward type the reward's id is the privilege's id; the two flags have no effect here.
Ref<ICountableGrid> PrivilegeClientLogic::CreateReward(const Reward& reward, const Ref<Node>& root, bool, bool) {
    return CreatGrid(reward.id, root);
}

// An unknown privilege leaves the image as it was.
void PrivilegeClientLogic::LoadImg(const Reward& reward, const Ref<Image>& img) {
    if (const Ref<privilege_ITEM> row = privilege_Table::Find(reward.id))
        SetPicture(img, UIResourceMgr::ICON_PATH + row->iconImg.str());
}

} // namespace game::privilege
