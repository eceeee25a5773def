#pragma once

#include "base/Event.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/keepsake/Tables.h"
#include "heroes/keepsake/api/IKeepsakeLogic.h"
#include "records/keepsake/KeepsakeData.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::keepsake {

/// The two keepsake rules that client and server share.
struct KeepsakePublicTool {
    /// Whether the bag holds what the part asks for.
    static bool IsKeepsakeCanCollected(backpack::IBackPackPublicLogic* backPackPublic, int keepsakeID, int index);
    /// The same sums for every hero: each collected part's value under its keepsake's type, or under every type of
    /// `allRelationSkills` for type 0. `basePros` is only cleared.
    static hero::PropertySet GetPros(const List<int>& allRelationSkills, hero::IHeroPublic* hero,
                                     const Dict<int, Ref<KeepsakeData>>* collect, hero::PropertySet* basePros);
};

/// The collection the server pushes, the keepsakes that can be collected now, the attributes it adds to every hero,
/// the two collect requests and a red point per page.
class KeepSakeLogic final : public PlayerLogicPublicSingleton<KeepSakeLogic>,
                            public IKeepsakeClientLogic,
                            public hero::ICalculateProsTemplates {
public:
    void SetAllInitData(Ref<KeepsakeInitData> data);
    void KeepsakeCanCollecStateChange(bool isCanCollect, int keepsakeID);

    int CollectedCount() const override { return CollectItemCount; }
    float GetCollectRate() const override;
    int GetCollectCount(int heroID) const override;
    int GetCollectCountByKeepsakeID(int keepsakeID) const override;
    double GetKeepsakeAddition(int keepsakeID) const override;
    bool IsAlreadyCollect(int keepsakeID) const override;
    hero::PropertySet GetPros(hero::IHeroPublic& hero) override;
    void UpdateAddtionProsDic();

    void CollectKeepsake(int keepsakeID, int index) override;
    Task<> CollectKeepsake_UseCollecPoint(int keepsakeID) override;
    void InitCanCollectState();
    void RefreshCollectState(const Ref<backpack::IItem>& item);

    Ref<backpack::IBackPackLogic> backPackLogic;
    Ref<backpack::IBackPackPublicLogic> backPackPublicLogic;
    Ref<money::IMoneyLogic> moneyLogic;
    Ref<profile::IPlayerUserLogic> playerUserLogic;
    Dict<int, int> KeepsakeItemPageRedPointDic;
    /// Hero template to its sums.
    Dict<int, hero::PropertySet> addtionProsDic;
    int CollectItemCount = 0;
    Ref<backpack::IItem> handlePointItem;
    bool PrepareHandlePoint = false;
    /// The number of sums computed; the cache keeps it low.
    int prosComputations = 0;

    Ref<hero::IHeroLogic> heroLogic() const { return heroes.Lock(); }

private:
    void BindPushes(PushTable& pushes) override;
    void Awake() override;
    void OnStart() override;
    void ItemCheck(const Ref<backpack::IItem>& item);
    void OnLevelUp(int curLevel, int oldLevel);
    bool IsCollectable(const Keepsake_ITEM& row) const;
    int GetRedPoint(int page) const;
    void HandleRedPoint();
    void CalculateCollectItemsCount();
    /// Marks the part and tells everyone.
    void MarkCollected(int keepsakeID, int index);
    hero::PropertySet ComputePros(hero::IHeroPublic* hero);

    Weak<hero::IHeroLogic> heroes;
};

} // namespace game::keepsake
