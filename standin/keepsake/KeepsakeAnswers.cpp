#include "standin/keepsake/KeepsakeAnswers.h"

#include "records/keepsake/Remote.h"
#include "standin/backpack/BackPackAnswers.h"

#include <optional>
#include <string>

namespace game::standin {
namespace {

using keepsake::IKeepSakeClient;
using keepsake::IKeepSakeServer;
using keepsake::KeepsakeData;
using ItemType = backpack::BackPackEnum::ItemType;

constexpr int Groups = 5;

/// A part of a keepsake: its item and the count that it asks for.
struct Part {
    int item, count;
};

/// The part at that index: the parts are the row's column groups whose item is not below 0, in column order, as the
/// client lists them, so that an index names the same part at both ends; none past them.
std::optional<Part> PartOf(const SampleTable& rows, int id, int index) {
    for (int group = 1; group <= Groups && index >= 0; ++group) {
        const std::string n = std::to_string(group);
        if (const int item = rows.Int(id, "item" + n + "_id"); item >= 0 && index-- == 0) {
            // What the part takes, read checked: a count of no number would read as 0, a part for nothing.
            const std::optional<int> count = rows.Number(id, "item" + n + "_num");
            return count ? std::optional(Part{item, *count}) : std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

KeepsakeAnswers::KeepsakeAnswers(GameServer& server) : Answers(server) {
    state->CollectPoints = 2;
    Mark(HalfCollected, 0);
    Mark(HalfCollected, 1);

    gate.On(IKeepSakeServer::Collect, [this](int id, int index) {
        const SampleTable& rows = this->server.Table("Keepsake");
        // A part not yet collected, of a keepsake that the player's level reaches.
        if (!rows.HasRow(id) || IsCollected(id, index) ||
            this->server.player->baseInfo->level < rows.Int(id, "need_playerlv"))
            return false;
        // The client counts the part's item over all its stacks, and the bag weighs and takes it so; a count below
        // 0, from the row, refuses the part.
        const std::optional<Part> part = PartOf(rows, id, index);
        if (!part || !this->server.Get<BackPackAnswers>()->Take({{ItemType::Item_Normal, part->item, part->count}}))
            return false;
        Mark(id, index);
        return true;
    });
    gate.On(IKeepSakeServer::CollectUseCollectPoints, [this](int id) {
        const SampleTable& rows = this->server.Table("Keepsake");
        const int next = Collected(id);
        if (state->CollectPoints <= 0 || !rows.HasRow(id) || !PartOf(rows, id, next))
            return false;
        --state->CollectPoints;
        Mark(id, next);
        return true;
    });
}

void KeepsakeAnswers::PushOnSelection() {
    gate.Push(IKeepSakeClient::SetAllInitData, state);
}

void KeepsakeAnswers::Mark(int keepsakeID, int index) {
    Ref<KeepsakeData>& data = state->CollectKeepsakesDic.GetOrAdd(keepsakeID);
    if (!data)
        data = New<KeepsakeData>();
    data->CollectStateDic.Set(index, true);
}

bool KeepsakeAnswers::IsCollected(int keepsakeID, int index) const {
    const Ref<KeepsakeData>* data = state->CollectKeepsakesDic.Find(keepsakeID);
    const bool* collected = data && *data ? (*data)->CollectStateDic.Find(index) : nullptr;
    return collected && *collected;
}

int KeepsakeAnswers::Collected(int keepsakeID) const {
    const Ref<KeepsakeData>* data = state->CollectKeepsakesDic.Find(keepsakeID);
    int count = 0;
    if (data && *data)
        for (const auto& [index, collected] : (*data)->CollectStateDic)
            count += collected ? 1 : 0;
    return count;
}

} // namespace game::standin
