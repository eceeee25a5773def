#pragma once

// The player's privileges. The server alone changes them, by the pushes below; every query reads the clock, so a
// privilege ends at its end second without a timer. Other features ask it for their bonuses through
// IPrivilegePublicLogic; the rules are in PrivilegeAdditions.cpp.

#include "economy/money/api/MoneyTemplates.h"
#include "economy/privilege/api/IPrivilegeLogic.h"
#include "economy/reward/api/RewardHandlers.h"
#include "records/privilege/PrivilegeData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::privilege {

class PrivilegeClientLogic final : public PlayerLogicPublicSingleton<PrivilegeClientLogic>,
                                   public IPrivilegeClientLogic,
                                   public reward::IRewardPublicClient {
public:
    static constexpr std::string_view repeatError = "Game.Privilege.PrivilegeClientLogic repeat s_singleton error!";

    // Bonuses, in PrivilegeAdditions.cpp

    AdditionResultByCount GetAdditionCount(PrivilegeEnum typeEnumID, int modelValue) const override;
    AdditionResultByCount_F GetAdditionCount(PrivilegeEnum typeEnumID, float modelValue) const override;
    std::optional<AdditionResultByRewards> GetAdditionRewards(Guid id,
                                                              const Ref<RewardSet>& modelReward) const override;
    bool IsCanSkipBattle() const override;
    bool IsHaveDetailPrivilege(PrivilegeEnum privilegeEnum) const override;
    bool IsHavePrivilege(int id) const override { return IsHavePrivilege(GetPrivilegeData(id)); }
    List<PrivilegeRes> GetAllPrivilegeRes() const override;
    std::optional<DetailPrivilegeTemplate> GetDetailPrivilegeData(PrivilegeEnum privilegeEnum) const override;
    float GetPrivilegeAddRate(PrivilegeEnum privilege) const override;

    PrivilegeState GetPrivilegeState(int privilegeID) const;
    Ref<PrivilegeData> GetPrivilegeData(int privilegeID) const override {
        return publicData->Privileges.Get(privilegeID);
    }
    bool IsHavePrivilege(const Ref<PrivilegeData>& data) const;
    bool IsCanUseDetailPrivilege(int privilegeEnumID) const;
    Ref<DetailPrivilegeValue> GetDetailPrivilegeValue(int privilegeID, int privilegeEnumID) const;
    /// The bonuses of a kind that count, in the order of the owned privileges.
    List<Ref<DetailPrivilegeValue>> GetAddtions(int privilegeEnumID) const;
    Ref<RewardSet> CalculateAdditions(const List<Ref<DetailPrivilegeValue>>& additions,
                                      const Ref<RewardSet>& modelReward) const;
    /// -1, with an error line, for a kind without a row.
    int GetMoneyTYpeByPrivilegeEnum(int privilegeDetailID) const;
    void SetPrivilege(int id, const Ref<PrivilegeData>& priData) { publicData->Privileges.Set(id, priData); }

    // The client's own, in PrivilegeClientLogic.cpp

    Ref<IPrivilegeGrid> CreatGrid(int templateId, const Ref<Node>& parent) override;
    std::optional<PrivilegeTableMsg> GetPrivilegeTableMsg(int privilegeID) const override;
    Ref<ICountableGrid> CreateReward(const Reward& reward, const Ref<Node>& root, bool showNum,
                                     bool showDetail) override;
    void LoadImg(const Reward& reward, const Ref<Image>& img) override;

    /// For each kind of bonus of a privilege that starts or ends, with the kind's currency.
    Event<money::Currency> OnMoneyPrivilegeChange;

private:
    void Load() override;
    void BindPushes(PushTable& pushes) override;
    void UpdatePrivilege(int priviLegeID, const Ref<PrivilegeData>& data);
    void UpdateCumulativeNumber(PrivilegeEnum enumID, int number);
    void PrivilegeEnd(int privilegeID);
    void UpdatePrivilegePackage(const Ref<PrivilegePackage>& package);
    void RemovePrivilegePackage(Guid id);
    void PrivilegeChange() { OnPrivilegeChange.Raise(PrivilegeChangeData{}); }
    void MoneyPrivilegeChange(money::Currency t) { OnMoneyPrivilegeChange.Raise(t); }
    int UsedCount(int kind) const { return publicData->CumulativeNumberDic.Get(PrivilegeEnum{kind}); }

    SavedData<PrivilegePublicDatas> publicData{this, New<PrivilegePublicDatas>()};
};

} // namespace game::privilege
