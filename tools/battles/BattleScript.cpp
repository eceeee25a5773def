#include "tools/battles/BattleScript.h"

#include "base/File.h"
#include "base/Json.h"
#include "base/Text.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/codec/Serializer.h"
#include "standin/battle/FightRules.h"
#include "standin/battle/ServerFight.h"

namespace game::tool {
namespace {

using namespace battle;

constexpr int Seed = 20241;

standin::FighterSetup Fighter(const ScriptFighter& at) {
    return {.slot = at.slot, .card = at.card, .level = at.level, .rarity = at.rarity, .pros = at.pros};
}

/// The fight the script orders, as the stand-in computes fights: the script only names the fighters and their
/// attacks, and the rules compute the rest.
Ref<PlaceFightData> Compute(const BattleScript& script) {
    standin::FightSetup setup;
    setup.stageID = script.stage;
    setup.sceneType = script.sceneType;
    // The seed depends on the stage alone, so the same script starts from the same seed on each
    // run: stage 3 gives 20244.
    setup.seed = Seed + script.stage;
    for (const Ref<ScriptFighter>& hero : script.heroes)
        setup.team.Add(Fighter(*hero));
    for (const Ref<ScriptFighter>& hero : script.enemyHeroes)
        setup.opponents.Add(Fighter(*hero));
    for (const Ref<ScriptWave>& wave : script.waves) {
        standin::WaveSetup& added = setup.waves.Add({.startType = wave->startType});
        for (const Ref<ScriptFighter>& monster : wave->monsters)
            added.monsters.Add(Fighter(*monster));
    }
    // The script is made present even when there are no rounds, and must exist before the loop
    // adds to it.
    setup.script.emplace();
    for (const List<Ref<ScriptAttack>>& line : script.rounds) {
        List<standin::ScriptedAttack> attacks;
        for (const Ref<ScriptAttack>& attack : line)
            attacks.Add({attack->kind, attack->attacker, attack->skill, attack->target, attack->connect});
        setup.script->Add(std::move(attacks));
    }
    return standin::ComputeFight(setup);
}

} // namespace

void ScriptFighter::Describe(Class<ScriptFighter>& c) {
    c.Field<&ScriptFighter::slot>();
    c.Field<&ScriptFighter::card>();
    c.Field<&ScriptFighter::level>();
    c.Field<&ScriptFighter::rarity>();
    c.Field<&ScriptFighter::pros>();
}

void ScriptWave::Describe(Class<ScriptWave>& c) {
    c.Field<&ScriptWave::startType>();
    c.Field<&ScriptWave::monsters>();
}

void ScriptAttack::Describe(Class<ScriptAttack>& c) {
    c.Field<&ScriptAttack::kind>();
    c.Field<&ScriptAttack::attacker>();
    c.Field<&ScriptAttack::skill>();
    c.Field<&ScriptAttack::target>();
    c.Field<&ScriptAttack::connect>();
}

void BattleScript::Describe(Class<BattleScript>& c) {
    c.Field<&BattleScript::stage>();
    c.Field<&BattleScript::sceneType>();
    c.Field<&BattleScript::heroes>();
    c.Field<&BattleScript::enemyHeroes>();
    c.Field<&BattleScript::waves>();
    c.Field<&BattleScript::rounds>();
}

Dict<std::string, Bytes> ComputeBattles(const std::string& scripts, const std::string& content) {
    standin::FightRules rules(content);
    // The rules are made ready before the first fight is computed, and stay in scope until the
    // last one is done.
    rules.Ready();
    Dict<std::string, Bytes> records;
    for (const std::string& name : Directory::Files(scripts)) {
        if (Path::Extension(name) != ".json")
            continue;
        const std::string path = Path::Combine(scripts, name);
        try {
            const auto script = FromJson<Ref<BattleScript>>(File::ReadText(path), {.strict = true});
            // A script duel.json gives the record duel.rec.
            records.Add(Path::Stem(name) + ".rec", Serializer::ToBuff(Compute(*script)));
        } catch (const std::exception& error) {
            // The path is put in front, so the message tells which script failed. One bad script
            // ends the whole run, and the records computed before it are not returned.
            throw Error(path + ": " + error.what());
        }
    }
    return records;
}

} // namespace game::tool
