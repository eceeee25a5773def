#pragma once

// The attributes tab of the grow-up window: level, experience bar, battle value, attributes, radar and the next star's
// level limit. Exp items are used by a tap (one item, sent at once) or by a hold (batches applied locally, sent as one
// use on release; a hold that is cut short is undone).

#include "base/Dict.h"
#include "heroes/grow_up/api/MenuDetail.h"
#include "records/backpack/Enums.h"
#include "shell/helpers/TransactionMgr.h"

#include <climits>
#include <cstdint>

namespace game {
class Image;
class Label;
class SoundAudio;
class UINodeNumberRunTween;
class UINodeSliderTextTween;
} // namespace game

namespace game::backpack {
class IItemGrid;
}

namespace game::grow_up {

class ShuXingDetail final : public MenuDetail {
public:
    static void Describe(Class<ShuXingDetail>& c);

    void Init(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state,
              const Ref<money::ITopMoneyTitle>& topMoneyTitle) override;
    void Open() override;
    void Close() override;
    void Refresh(int resid, bool change) override;

    void ShowDetailClick();
    void CloseDetailClick();
    Task<> OnClickOneKeyLevelUpBtn();

    /// With `send` false a batch of a hold, applied locally; otherwise the end of a use, sent to the server.
    void UseCard(int id, int num, bool send);
    static int NeedExpCardNum(int level, int maxLevel, int64_t curExp, int expCardID);
    bool CheckCanLevelUp();
    /// Undoes the local additions of the hold and ends it.
    void CancelUpLevel();
    void InitExpGoodsList();
    void InitAllAttribute(int level);
    void SetRadarValue();
    void RefreshLevelLimit();
    void ShowNextLimitUnlockInfo();
    void UpdateShuXingUseExpCard();
    void UseCardNotify();

    // The grids' pointer, by item id.
    void OnGridClick(int itemID);
    void OnGridDown(int itemID);
    void OnGridUp();

    Ref<Node> herolevelUpObj;
    Ref<Node> smallRadar;
    Ref<Node> GoodsContent;
    Ref<Label> LevelText;
    Ref<Label> MaxLevelText;
    Ref<Label> ExpText;
    Ref<UINodeNumberRunTween> BattleText;
    Ref<Node> ExpSlideObj;
    Ref<Node> SimpleObj;
    Ref<Node> DetailObj;
    Ref<Node> closeDetailBtn;
    Ref<Node> SimpleContent;
    List<Ref<Node>> DetailContent;
    List<Ref<Node>> RadarLevelScaleTransList;
    List<Ref<Image>> RadarLevelIcons;
    List<Ref<Label>> RadarLevelText;
    Ref<UINodeSliderTextTween> uINodeSliderTextTween;
    Ref<SoundAudio> soundAudio;
    Ref<Label> levelLimitUnlock;

    Dict<int, double> RadarValueDic;
    int UseExpNum = 0;
    int UseExpID = 0;
    backpack::BackPackEnum::ItemQualityEnum UseExpQuality{};
    bool bFisrtLoad = true;
    int maxLv = 0;
    int curMaxLv = 0;
    int64_t mHeroBattle = 0;
    int lastHeroID = 0;
    TransactionMgr upLevelTrans;
    int lastHeroLevel = INT_MAX;
    Dict<int, List<battle::ProType>> DetailProsDic;
    double startTime = 0;
    double lastUseTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void DestroyImp() override;

    int OwnedCount(int itemID) const;
    int LevelOf() const;
    void OnLevelPassed(int level);
    void OnBarFinished(int64_t exp, int64_t needExp, int level);

    bool battleBound = false;
    /// The press that the coming click ends applied a batch, which its release has sent.
    bool pressSentBatch = false;
    /// The counts of the last list refresh, by item id.
    Dict<int, int> shownCounts;
};

} // namespace game::grow_up
