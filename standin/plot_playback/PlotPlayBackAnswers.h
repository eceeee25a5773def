#pragma once

#include "records/plot/PlotBackData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The dialogues watched again: at first the start dialogue of 1001. A replay of a new one is recorded, so that a
/// relogin shows it as seen.
class PlotPlayBackAnswers final : public Answers {
public:
    explicit PlotPlayBackAnswers(GameServer& server);

    void PushOnSelection() override;

    const Ref<plot::PlotPlayBackPublicDatas> db = New<plot::PlotPlayBackPublicDatas>();
};

} // namespace game::standin
