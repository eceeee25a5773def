/*
 * Stands in for a battle field in tests, answering lookups from public containers that a test
 * fills itself. Removal requests are written down and not carried out. The other calls give fixed
 * answers or do nothing.
 */
#pragma once

#include "base/Dict.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/stage/fighters/Role.h"
#include "engine/scene/Node.h"

namespace game::stage {

/// A battle field with a root, fighters by id and formation places, that counts removal requests.
class FakeField final : public Object, public replay::IBattleField {
public:
    // Makes this the current field for code that reads the slot. A second one would take the slot
    // over, and the end of either would empty it, so keep one at a time.
    FakeField() { Slot() = this; }
    ~FakeField() override { Slot() = nullptr; }

    battle::PlaceSceneType sceneType() const override { return scene; }
    Ref<Node> root() const override { return fieldRoot; }
    Ref<FightCamera> mainCamera() const override { return nullptr; }
    const List<Ref<Node>>& maps() const override { return mapList; }
    Ref<replay::IRoundSequencer> sequencer() const override { return nullptr; }
    Ref<Role> FindRole(int id) const override {
        // An id that was not entered gives null.
        const Ref<Role>* found = roles.Find(id);
        return found ? *found : nullptr;
    }
    Ref<StageObject> FindObject(int id) const override { return FindRole(id); }
    Vector3 GetBulletTargetPos(int slot, int camp) const override {
        // Camp 1 uses keys equal to the slot and camp 2 keys 9 higher: slot 3 of camp 2 is 3 + 9 *
        // 1 = 12. A place that was not set gives a default vector.
        const Vector3* found = places.Find(slot + 9 * (camp - 1));
        return found ? *found : Vector3();
    }
    // Repeated ids are kept, so the count shows how often removal was asked for.
    void ReadyRemove(int id) override { removals.Add(id); }
    void SetPause(bool) override {}
    bool doing() const override { return true; }
    int frame() const override { return 0; }
    float timeScale() const override { return 1; }
    void ClearData() override {}
    void Clear() override {}

    battle::PlaceSceneType scene = battle::PlaceSceneType::Main;
    Ref<Node> fieldRoot = Node::Create("Field");
    List<Ref<Node>> mapList;
    Dict<int, Ref<Role>> roles;
    Dict<int, Vector3> places;
    List<int> removals;
};

} // namespace game::stage
