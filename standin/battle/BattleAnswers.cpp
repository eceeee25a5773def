#include "standin/battle/BattleAnswers.h"

#include "base/File.h"
#include "records/battle/Remote.h"
#include "records/codec/Serializer.h"
#include "standin/money/MoneyAnswers.h"

#include <algorithm>

namespace game::standin {
namespace {

constexpr const char* RecordsFolder = "standin/battle/records";
// The record of a test raid's stage, when there is one, is "show-raid-<stage>"; it fills no stage's place, so the
// modes keep the stage's own record. Nor does a mode's own record ("oracle-win", "dungeon-boss-win"), asked for by
// its name.
constexpr std::string_view ShowRaidPrefix = "show-raid-";
constexpr std::string_view ModeRecordPrefixes[] = {"oracle-", "dungeon-"};

} // namespace

BattleAnswers::BattleAnswers(GameServer& server) : Answers(server) {
    const std::string folder = Path::Combine(Path::Folder(server.contentFolder), RecordsFolder);
    for (const std::string& name : Directory::Files(folder)) {
        if (Path::Extension(name) != ".rec")
            continue;
        const Bytes bytes = File::ReadBytes(Path::Combine(folder, name));
        const Ref<battle::PlaceFightData> record = Serializer::FromBuff<battle::PlaceFightData>(bytes);
        const std::string stem = Path::Stem(name);
        scripts.Set(stem, record);
        const bool modeRecord =
            std::ranges::any_of(ModeRecordPrefixes, [&](std::string_view prefix) { return stem.starts_with(prefix); });
        if (!stem.starts_with(ShowRaidPrefix) && !modeRecord && !records.ContainsKey(record->stageID))
            records.Add(record->stageID, record);
    }
    if (const Ref<MoneyAnswers> money = server.Get<MoneyAnswers>())
        money->Record(money::MoneyEnum::TypeEnum::JumpFightNum)->count = StartingSkips;

    gate.On(battle::IBattleServerNet::InTestRaid, [this](const Ref<battle::BattleRaidData>& data, bool) {
        if (!data)
            return Ref<battle::PlaceFightData>();
        Ref<battle::PlaceFightData> show = Record(std::string(ShowRaidPrefix) + std::to_string(data->stageID));
        if (!show)
            return Record(data->stageID, battle::PlaceSceneType::Main);
        show->sceneType = battle::PlaceSceneType::Main;
        return show;
    });
}

Ref<battle::PlaceFightData> BattleAnswers::Record(int stageID, battle::PlaceSceneType sceneType) const {
    const Ref<battle::PlaceFightData>* found = records.Find(stageID);
    if (!found)
        return nullptr;
    const Ref<battle::PlaceFightData> copy = Serializer::DeepCopy(*found);
    copy->sceneType = sceneType;
    return copy;
}

Ref<battle::PlaceFightData> BattleAnswers::Record(const std::string& script) const {
    const Ref<battle::PlaceFightData>* found = scripts.Find(script);
    return found ? Serializer::DeepCopy(*found) : nullptr;
}

} // namespace game::standin
