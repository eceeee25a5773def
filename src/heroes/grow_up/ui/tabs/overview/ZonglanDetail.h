#pragma once

#include "heroes/grow_up/api/MenuDetail.h"
#include "heroes/grow_up/api/ZongLanTab.h"

namespace game::grow_up {

/// The overview tab: its sub-tabs, of which one shows at a time; it always opens on the overview proper.
class ZonglanDetail final : public MenuDetail {
public:
    static void Describe(Class<ZonglanDetail>& c);

    void Init(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state,
              const Ref<money::ITopMoneyTitle>& topMoneyTitle) override;
    void Open() override;
    void Close() override;
    void Refresh(int resid, bool change) override;

    void Switch(HeroZongLanTabType type);
    /// For the sub-tab buttons.
    void SwitchTo(int type) { Switch(static_cast<HeroZongLanTabType>(type)); }

    List<Ref<ZongLanTab>> zonglanTabs;
};

} // namespace game::grow_up
