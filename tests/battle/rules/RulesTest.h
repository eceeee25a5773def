#pragma once

#include "base/Json.h"
#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "framework/files/FolderFileSystem.h"
#include "tables/TableMgrClient.h"
#include "tests/battle/rules/FakeFighter.h"
#include "tests/framework/support/FrameworkTest.h"

namespace game::battle {

using testing::ElementsAre;
using enum ProType;

/// The sample content, with some files put in its place.
class TestFiles : public FolderFileSystem {
public:
    using FolderFileSystem::FolderFileSystem;
    Bytes LoadBytes(const std::string& fileName) override;

    Dict<std::string, Bytes> replaced;
    List<std::string> asked;
};

/// The rules over the sample tables, and a field. Definitions are written as JSON with single quotes.
class RulesTest : public FrameworkTest {
protected:
    RulesTest();

    /// With 1000 HP, 100 attack and an empty bar of 100 MP, unless `pros` says otherwise.
    Ref<FakeFighter> Place(int camp, int slot, const PropertySet& pros = {});
    /// Clears the field; those placed from now on are in display mode.
    void StartReplay();

    template <class T>
    static Ref<T> Parse(const std::string& json) {
        return FromJson<Ref<T>>(Replace(json, "'", "\""), {.classKey = "class", .strict = true});
    }
    /// JSON for an impact, with an id of its own.
    std::string Impact(const std::string& kind, const std::string& fields = {});
    /// A damage of exactly that much before defences.
    std::string Damage(int amount, const std::string& fields = {});
    std::string Action(const std::string& impacts, const std::string& fields = {});
    std::string BuffAction(const std::string& impacts, const std::string& fields = {});
    Ref<BuffActionData> Buff(const std::string& impacts, const std::string& fields = {});
    /// Fires for certain, on its holder, up to 99 times.
    Ref<BuffTriggerActionData> Trigger(const std::string& event, const std::string& impacts,
                                       const std::string& fields = {});
    /// Puts it into the store.
    Ref<SkillData> Skill(int id, const std::string& actions, const std::string& fields = {});
    /// Adds a row to the condition table, and gives the JSON of a list entry for it.
    std::string Condition(int kind, List<int> parameters, bool required = true);

    bool Apply(const std::string& impact, const Ref<FakeFighter>& from, const Ref<FakeFighter>& to);
    static void Cast(const Ref<BuffActionData>& buff, const Ref<FakeFighter>& from, const Ref<FakeFighter>& to);

    Ref<TestFiles> files;
    Ref<TableMgrClient> tables;
    Ref<FightSkillData> store;
    FakeFighter::Field field;
    bool server = true;
    int lastId = 100;
};

} // namespace game::battle
