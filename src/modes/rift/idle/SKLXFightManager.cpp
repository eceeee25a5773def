/*
 * Joins the room screen to the seat show that sits on the same node. OnCreate fills the two static
 * callbacks of SKLXClientBridgeDelegate and OnDestroy empties them, so callers must check them
 * before use. Seat data goes to the show through InitData; the show's own questions are answered
 * by the ISeatShowPart methods, from the rift's values, its effect rows and the name plates kept
 * here.
 */
#include "modes/rift/idle/SKLXFightManager.h"

#include "base/Class.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "modes/rift/Tables.h"
#include "modes/rift/Values.h"
#include "modes/rift/ui/SeatWidgets.h"

namespace game::rift {

void SKLXFightManager::Describe(Class<SKLXFightManager>& c) {
    c.Base<Component>();
    c.Implements<replay::ISeatShowPart>();
}

void SKLXFightManager::OnCreate() {
    // Looks the show up at each call instead of keeping it, so a node without a show makes the
    // call do nothing.
    SKLXClientBridgeDelegate::DestoryOnHook = Bind(this, [this] {
        if (const Ref<replay::ISeatShow> show = Show())
            show->RemoveOnHook();
    });
    SKLXClientBridgeDelegate::InitData = Bind<&SKLXFightManager::InitData>(this);
}

void SKLXFightManager::OnDestroy() {
    SKLXClientBridgeDelegate::InitData = nullptr;
    SKLXClientBridgeDelegate::DestoryOnHook = nullptr;
}

Ref<replay::ISeatShow> SKLXFightManager::Show() const {
    return node() ? node()->Get<replay::ISeatShow>() : nullptr;
}

void SKLXFightManager::InitData(const List<int>& heroIDs, const List<Ref<Node>>& heroPos, const List<int>& monsterIDs,
                                const Ref<Node>& monsterPos, Action<> playRewardAniEvent,
                                const List<Ref<PlayerName3D>>& playerName3Ds, const Ref<Camera>& fightCamera) {
    // The exchange clears the flag as it reads it: plates passed by a later call are ignored,
    // while heroes, monsters and camera are handed on every time.
    if (std::exchange(mFirstInit, false))
        mPlayerName3Ds = playerName3Ds;
    if (const Ref<replay::ISeatShow> show = Show())
        show->InitData(heroIDs, heroPos, monsterIDs, monsterPos, std::move(playRewardAniEvent), fightCamera);
}

replay::ISeatShowPart::Help SKLXFightManager::AttackHelp() const {
    const Values& values = Values::Get();
    return {values.AttackHelpProbability, values.AttackHelpMinNum, values.AttackHelpMaxNum};
}

// Gives 0 both for a monster without an effect row and for a row whose id is below 1, so the
// caller has a single value to test.
int SKLXFightManager::StrikeEffect(int monsterId) const {
    const Ref<LieXiEffect_Item> effect = LieXiEffect_Table::Find(monsterId);
    if (!effect) {
        MyLog::LogDebug("LieXiEffect_Item==null, monsterID:{0}", monsterId);
        return 0;
    }
    if (effect->effects < 1) {
        MyLog::LogDebug("LieXiEffect_Item monsterID:{0} effectItem.effects:{1}", monsterId, effect->effects);
        return 0;
    }
    return effect->effects;
}

// `slot` indexes the plates of the first InitData; a slot beyond them, or one with a null plate,
// is passed over.
void SKLXFightManager::HeroPlaced(int slot, const Ref<Node>& model, float height) {
    if (mPlayerName3Ds.HasIndex(slot) && mPlayerName3Ds[slot])
        mPlayerName3Ds[slot]->SetTrans3D(model, height);
}

} // namespace game::rift
