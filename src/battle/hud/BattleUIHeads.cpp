// The heads of the 18 slots: made once, bound to the slots' fighters every frame, and the flying head of a fighter
// that changes slot.

#include "battle/hud/BattleHead.h"
#include "battle/hud/BattleUI.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/IFighterAI.h"
#include "battle/replay/api/IRoundSequencer.h"
#include "battle/stage/fighters/Role.h"

namespace game::hud {
namespace {

// Slots per camp; both camps together give the 18 heads.
constexpr int Slots = 9;
// Slots 1 to 3 get the large look, 4 to 9 the small one.
constexpr int FrontRow = 3;

// Slots and camps count from 1, so camp 1 takes keys 1 to 9 and camp 2 takes 10 to 18: slot 4 of
// camp 2 is 4 + 9 = 13.
int KeyOf(int slot, int camp) {
    return slot + (camp - 1) * Slots;
}

// The parent is set first, since the position and scale are relative to it. The scale matches the
// one at which MoveParent ends, so jumped and glided heads look alike.
void Park(const Ref<Node>& head, const Ref<Node>& anchor) {
    head->SetParent(anchor);
    head->SetLocalPosition({});
    head->SetLocalScale({BattleHead::ParkedScale, BattleHead::ParkedScale, BattleHead::ParkedScale});
}

} // namespace

// Any camp other than 1 is given the enemy's anchors.
const List<Ref<Node>>& BattleUI::AnchorsOf(int camp) const {
    return camp == 1 ? m_my_head_poss : m_enemy_head_poss;
}

void BattleUI::AddAllHead() {
    for (int camp = 1; camp <= 2; ++camp)
        for (int slot = 1; slot <= Slots; ++slot) {
            const Ref<Node> made = resources()->AddGameInstanceAsSubObject(BattleHead::Template, m_left_top);
            const Ref<BattleHead> head = made ? made->Get<BattleHead>() : nullptr;
            // A head that could not be made leaves no entry, so lookups in allHead have to allow
            // for a missing key.
            if (!head)
                continue;
            allHead.Set(KeyOf(slot, camp), head);
            head->ShowEmpty(slot <= FrontRow, camp);
            // Holding any head opens the detail panel and releasing it reaches UpRole, each with
            // the fighter bound at that moment.
            head->downAction.Add<&BattleUI::ChooseRole>(this);
            head->upAction.Add<&BattleUI::UpRole>(this);
        }
}

// Occupied slots glide from the corner to their anchors at the first refresh; empty ones jump there. While the
// content waits for the start nobody sees a glide, so the heads are there at once: with the content each stands at its
// slot.
void BattleUI::RefreshHeads() {
    const Ref<replay::IBattleField> field = replay::IBattleField::singleton();
    const Ref<replay::IRoundSequencer> rounds = field ? field->sequencer() : nullptr;
    if (!rounds)
        return;
    // A window without a content node counts as started, so its heads glide.
    const bool started = !m_content || m_content->active();
    for (int camp = 1; camp <= 2; ++camp) {
        const List<Ref<Node>>& anchors = AnchorsOf(camp);
        for (int slot = 1; slot <= Slots; ++slot) {
            // Slots without a head or beyond the end of the anchor list are skipped.
            const Ref<BattleHead>* found = allHead.Find(KeyOf(slot, camp));
            if (!found || !*found || anchors.Count() < slot)
                continue;
            const Ref<BattleHead>& head = *found;
            const Ref<Node>& anchor = anchors[slot - 1];
            const Ref<replay::IFighterAI> data = rounds->GetAllAIData(slot, camp);
            const Ref<stage::Role> role = data ? data->role() : nullptr;
            if (role && anchor) {
                if (head->node()->parent() != anchor) {
                    if (started)
                        head->MoveParent(anchor);
                    else
                        Park(head->node(), anchor);
                }
                // The fighter comes from GetAllAIData, while a null from GetAIData for the same
                // slot marks it as dead. A dead fighter therefore stays on its head, in grey.
                head->BindRole(role, rounds->GetAIData(slot, camp).IsNull());
            } else {
                // A fighter whose anchor is missing is also shown as an empty slot.
                head->ShowEmpty(slot <= FrontRow, camp);
                if (anchor && head->node()->parent() != anchor)
                    Park(head->node(), anchor);
            }
        }
    }
}

void BattleUI::FlyHead(const Ref<stage::Role>& r, int camp, int nowID, int toID, int mode) {
    const List<Ref<Node>>& anchors = AnchorsOf(camp);
    // Both slots count from 1 and need an anchor: a flight from 2 to 5 needs at least five anchors
    // and uses indexes 1 and 4.
    if (!r || nowID < 1 || toID < 1 || anchors.Count() < std::max(nowID, toID))
        return;
    const Ref<Node> made = resources()->AddGameInstanceAsSubObject(BattleHead::Template, anchors[nowID - 1]);
    const Ref<BattleHead> flying = made ? made->Get<BattleHead>() : nullptr;
    if (!flying) {
        // A node without a BattleHead would otherwise stay under the anchor for good.
        if (made)
            made->Destroy();
        return;
    }
    Park(made, anchors[nowID - 1]);
    // A mode of 1 shows the flying fighter as dead.
    flying->BindRole(r, mode == 1);
    const Ref<BattleHead>* from = allHead.Find(KeyOf(nowID, camp));
    const Ref<BattleHead>* to = allHead.Find(KeyOf(toID, camp));
    const Ref<BattleHead> fromHead = from ? *from : nullptr;
    const Ref<BattleHead> toHead = to ? *to : nullptr;
    // Both slots' heads are hidden during the flight, so the fighter is not seen twice.
    // RefreshHeads goes on binding them meanwhile, and they reappear up to date.
    SetActive(fromHead, false);
    SetActive(toHead, false);
    // The flying head is not in allHead, so no refresh moves it, and this callback has to destroy
    // it after the landing.
    flying->MoveParent(anchors[toID - 1], Bind(this, [fromHead, toHead](const Ref<BattleHead>& head) {
                           SetActive(fromHead, true);
                           SetActive(toHead, true);
                           head->node()->Destroy();
                       }));
}

} // namespace game::hud
