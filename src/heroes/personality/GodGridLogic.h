#pragma once

#include "base/DateTime.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "records/personality/PersonalityData.h"
#include "shell/player/PlayerLogicPublic.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/system_open/api/ISystemOpenLogic.h"

namespace game::personality {

// The data operations of the saved block, the same on both sides. None sends anything.

Ref<NewPersonalityData> MakePersonalityData(int personalityID);
/// Raises an unlocked personality one level; false, after a log line, for a locked one.
bool UpgradePersonality(GodGridPublicDatas& data, int personalityID);
/// Takes the personality out of its old slot and puts it at `pos`.
void EquipPersonality(GodGridPublicDatas& data, int heroId, int pos, int personalityID);
/// The personality that the slot held, or -1.
int UnEquipPersonality(GodGridPublicDatas& data, int heroId, int pos);
/// Unlocks it, and gives the personalities whose countdown this starts.
List<int> UnLockPersonality(GodGridPublicDatas& data, int personalityID,
                            const Ref<NewPersonalityData>& newPersonalityData = nullptr);
/// Every predecessor of the personality is unlocked.
bool CanUnlockNextPersonality(const GodGridPublicDatas& data, int personalityID);
void UnLockingPersonality(GodGridPublicDatas& data, int prePersonalityID, List<int>& list);

/// The personality rules that client and server share. Heroes are named by their template id.
class GodGridPublicLogic : public PlayerLogicPublic,
                           public IGodGridLogic,
                           public hero::IGetSkillTemplates,
                           public hero::ICalculateProsTemplates {
public:
    bool CanUpgradePersonality(int personalityID, bool showTips) const override;
    bool CanUnLockPersonality(int personalityID, bool showTips) const;
    bool CanEquipPersonality(int heroId, int pos, int personalityID, bool showTips) const;
    bool CanUnEquipPersonality(int heroId, int pos, bool showTips) const;

    bool IsPersonalitySlotUnlock(int heroId, int pos) const;
    bool GetPersonalityHeroAndPos(int personalityID, int& heroID, int& pos) const override;
    /// True while some condition of the list is not met; "-1" is never met, the empty text always.
    bool IsStatisticLock(const std::string& statisString) const;
    bool IsMeetPersonalityLv(int personalityID, int lv) const override;
    int maxLevelDeviceCount() const override { return 0; }
    /// Recomputes the skills and battle value of the owned hero of that template.
    void RefreshHeroBattle(int heroId) const;

    hero::SkillLevels GetSkills(hero::IHeroPublic& hero) override;
    /// Always empty: personalities give skills, not attributes.
    hero::PropertySet GetPros(hero::IHeroPublic& hero) override;

    const Ref<GodGridPublicDatas>& GetPublicData() const override { return publicData; }
    /// The saved block; an empty one when the server sent none.
    SavedData<GodGridPublicDatas> publicData{this, New<GodGridPublicDatas>()};
    Ref<statistics::IStatisticsPublicLogic> statisticsPublicLogic;

protected:
    void Load() override;
    Ref<hero::IHeroPublicLogic> heroPublicLogic() const { return heroes.Lock(); }

private:
    Weak<hero::IHeroPublicLogic> heroes;
};

/// The server's silent unlocks.
class GodGridPublicClientLogic : public GodGridPublicLogic {
public:
    /// The server's unlock: silent.
    void ForceUnlockPersonality(int personalityID);
};

/// The client's personality requests, the equip state of the screens, and the pushes.
class GodGridLogic final : public Singleton<GodGridLogic, GodGridPublicClientLogic> {
public:
    static constexpr std::string_view repeatError = "Game.GodGrid.GodGridLogic repeat s_singleton error!";

    Task<bool> RequestUpgradePersonality(int personalityID) override;
    Task<bool> RequestEquipPersonality(int heroId, int pos, int personalityID) override;
    Task<bool> RequestUnEquipPersonality(int heroId, int pos) override;
    Task<bool> RequestUnLockPersonality(int personalityID) override;
    Task<bool> RequestQuickUnLockPersonality(int personalityID) override;
    Task<> CheckStatisticsUnlockPersonality() override;

    void OpenEquipState(int personalityID) override;
    void CloseEquipState() override;
    /// 1 while an unlocked personality is free or a countdown has run out.
    int GetGodGridRedCount() const;
    int64_t preBattle = -1;
    Ref<money::IMoneyLogic> moneyLogic;
    Ref<profile::IPlayerUserLogic> playerUserLogic;
    Ref<system_open::ISystemOpenPublicLogic> systemOpenClinetLogic;
    Ref<hero::IHeroLogic> heroLogic() const { return As<hero::IHeroLogic>(heroPublicLogic()); }

private:
    void BindPushes(PushTable& pushes) override;
    void Load() override;
    void OnBattleValueChange(int64_t battle);
};

} // namespace game::personality
