/*
 * Keeps one kind of sub-tab open at a time: Switch opens and refreshes the tabs of the wanted type
 * and closes the others, and Open starts from the ZongLan type. A refresh from outside is passed
 * on to active sub-tabs.
 */
#include "heroes/grow_up/ui/tabs/overview/ZonglanDetail.h"

#include "economy/money/api/ITopMoneyTitle.h"

namespace game::grow_up {

void ZonglanDetail::Describe(Class<ZonglanDetail>& c) {
    c.Base<MenuDetail>();
    c.Field<&ZonglanDetail::zonglanTabs>();
    c.Method<&ZonglanDetail::SwitchTo>();
}

void ZonglanDetail::Init(hero::HeroGrowUpMenuType type, HeroGrowUpInfoState state,
                         const Ref<money::ITopMoneyTitle>& topMoneyTitle) {
    MenuDetail::Init(type, state, topMoneyTitle);
}

void ZonglanDetail::Open() {
    MenuDetail::Open();
    if (mTopMoneyTitle)
        mTopMoneyTitle->UnRegisterRegularHelpBtn();
    Switch(HeroZongLanTabType::ZongLan);
}

void ZonglanDetail::Close() {
    MenuDetail::Close();
}

void ZonglanDetail::Refresh(int resid, bool change) {
    MenuDetail::Refresh(resid, change);
    // Inactive sub-tabs can be skipped because Switch refreshes a tab when it opens it.
    for (const Ref<ZongLanTab>& tab : zonglanTabs)
        if (tab && tab->node()->active())
            tab->Refresh(resid);
}

void ZonglanDetail::Switch(HeroZongLanTabType type) {
    // The list may hold empty places, which are passed over.
    for (const Ref<ZongLanTab>& tab : zonglanTabs) {
        if (!tab)
            continue;
        if (tab->heroZongLanTabType == type) {
            tab->Open();
            tab->Refresh(heroID);
        } else {
            tab->Close();
        }
    }
}

} // namespace game::grow_up
