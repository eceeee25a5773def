/*
 * Sets up the battle rules over the sample content and turns short arguments into definitions. The
 * text builders nest: an impact goes into an action, an action into a buff action or a skill, and
 * Parse makes the object. The ids they give out come from the one counter lastId, while a skill's
 * id is the caller's. Fighters placed in the field then meet these definitions through Apply, Cast
 * or their own rules.
 */
#include "tests/battle/rules/RulesTest.h"

#include "records/Records.h"
#include "records/codec/Serializer.h"
#include "tables/rows/battle/SkillRules.h"
#include "tests/paths/Paths.h"

namespace game::battle {
namespace {

// The comma is written just when there is something to follow it, so leaving out the extra fields
// still gives valid JSON.
std::string Members(const std::string& always, const std::string& more) {
    return "{" + always + (more.empty() ? "" : ", " + more) + "}";
}

} // namespace

Bytes TestFiles::LoadBytes(const std::string& fileName) {
    // Noted before the lookup, so a replaced file counts as asked for too.
    asked.Add(fileName);
    return replaced.ContainsKey(fileName) ? replaced[fileName] : FolderFileSystem::LoadBytes(fileName);
}

RulesTest::RulesTest() : files(New<TestFiles>(ContentDir())), tables(New<TableMgrClient>()) {
    RegisterRecords(Serializer::Defualt());
    tables->SetLanguage("en");
    tables->CollectClientLoginTables();
    tables->LoadTables();

    const auto plugin = New<BattlePublic>();
    // Tables load in two rounds: the login tables before the plugin exists, the rest between its
    // ReadyResources and its Create.
    tables->CollectClientTables();
    plugin->ReadyResources();
    tables->LoadTables();
    plugin->Create();
    store = New<FightSkillData>(); // without the skills that the hero table has asked for
    // Forgets what the set-up has read, so that a test finds just its own requests here.
    files->asked.Clear();
}

Ref<FakeFighter> RulesTest::Place(int camp, int slot, const PropertySet& pros) {
    // A given value replaces its default and leaves the others: {HP_Current, 400} makes a fighter
    // with 400 of 1000 HP.
    PropertySet start{{HP_Max, 1000}, {HP_Current, 1000}, {Attack, 100}, {MP_Max, 100}};
    for (const auto& [type, value] : pros)
        start.Set(type, value);
    return field.Add(New<FakeFighter>(field, server, camp, slot, start));
}

void RulesTest::StartReplay() {
    field.Clear();
    // Fighters get this flag when they are placed, and it stays false for the rest of the test.
    server = false;
}

std::string RulesTest::Impact(const std::string& kind, const std::string& fields) {
    return Members(Format("'class': 'Impact{0}', 'm_ID': {1}", kind, ++lastId), fields);
}

std::string RulesTest::Damage(int amount, const std::string& fields) {
    return Impact("Damage", Format("'m_MinDamage': {0}, 'm_MinDamageScale': 100", amount) +
                                (fields.empty() ? "" : ", " + fields));
}

std::string RulesTest::Action(const std::string& impacts, const std::string& fields) {
    return Members(Format("'class': 'ImpactActionData', 'm_ID': {0}, 'm_ImpactList': [{1}]", ++lastId, impacts),
                   fields);
}

std::string RulesTest::BuffAction(const std::string& impacts, const std::string& fields) {
    // Kept out of the call below: both raise lastId, and C++ does not fix the order in which
    // arguments are evaluated.
    const std::string action = Action(impacts);
    return Members(Format("'class': 'BuffActionData', 'm_ID': {0}, 'm_ActionList': [{1}]", ++lastId, action), fields);
}

Ref<BuffActionData> RulesTest::Buff(const std::string& impacts, const std::string& fields) {
    return Parse<BuffActionData>(BuffAction(impacts, fields));
}

Ref<BuffTriggerActionData> RulesTest::Trigger(const std::string& event, const std::string& impacts,
                                              const std::string& fields) {
    const std::string action = Action(impacts, "'m_TargetData': {'m_TargetType': 'Self'}");
    const auto trigger = Parse<BuffTriggerActionData>(
        Members(Format("'m_triggerConditionType': '{0}', 'm_ActionList': [{1}]", event, action), fields));
    // For the first trigger of a test with one impact: impact 101, action 102, trigger 202, and
    // the next id is 203.
    trigger->m_ID = lastId += 100; // so that the keys of its rolls stay clear of the next one's
    // Set after parsing, so these values win over the same fields given in the text.
    trigger->m_BuffType = BuffType::Trigger;
    trigger->m_Percent = 100;
    trigger->m_CastTime = trigger->m_OneRoundMaxNum = trigger->m_AllMaxNum = trigger->m_ConditionMaxNum = 99;
    return trigger;
}

Ref<SkillData> RulesTest::Skill(int id, const std::string& actions, const std::string& fields) {
    SyncSkilldDatas added;
    added.skills.Add(Parse<SkillData>(Members(Format("'m_ID': {0}, 'm_ActionList': [{1}]", id, actions), fields)));
    store->SyncData(added);
    return store->GetSkill(id);
}

std::string RulesTest::Condition(int kind, List<int> parameters, bool required) {
    // The loop below reads exactly six entries, however many the caller gave.
    parameters.Resize(6);
    const auto row = New<ConditionItem>();
    row->id = ++lastId;
    row->cType = kind;
    row->andOr = required;
    int index = 0;
    for (int* parameter : {&row->P1, &row->P2, &row->P3, &row->P4, &row->P5, &row->P6})
        *parameter = parameters[index++];
    row->Init(TableInitType::Client);
    tables->_Condition->Add(row);
    return Members(Format("'m_I': {0}", row->id), {});
}

bool RulesTest::Apply(const std::string& impact, const Ref<FakeFighter>& from, const Ref<FakeFighter>& to) {
    return to->engine().AddImpact(Parse<ImpactData>(impact), from->rules, nullptr);
}

void RulesTest::Cast(const Ref<BuffActionData>& buff, const Ref<FakeFighter>& from, const Ref<FakeFighter>& to) {
    to->rules->AddBuff(buff, from->rules, true, false);
}

} // namespace game::battle
