#pragma once

#include "records/keepsake/KeepsakeData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Keepsakes: two collect points, and Isolt's locket with its first two parts collected. A part is collected by
/// taking its items, or the next part by spending a point.
class KeepsakeAnswers final : public Answers {
public:
    static constexpr int HalfCollected = 9002;

    explicit KeepsakeAnswers(GameServer& server);
    void PushOnSelection() override;

    const Ref<keepsake::KeepsakeInitData> state = New<keepsake::KeepsakeInitData>();

private:
    void Mark(int keepsakeID, int index);
    int Collected(int keepsakeID) const;
    bool IsCollected(int keepsakeID, int index) const;
};

} // namespace game::standin
