#pragma once

#include "records/explore/Enums.h"
#include "records/explore/ExploreData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// The exploration: the storehouse at group 3, groups 1 and 2 filled and the first item of group 3 found. An
/// exploration spends 1 or 5 of the chapter's currency and brings that many results, each its chapter's shown rewards,
/// with a special reward every third one; every result finds the next storehouse item of the newest group, and a
/// result that fills the newest group opens the next one, as the storehouse's tip asks a group filled before the next.
/// A chapter whose system the player does not have is not explored, nor one whose results would show a reward below 0.
class ExploreAnswers final : public Answers {
public:
    explicit ExploreAnswers(GameServer& server);
    /// Nothing explored yet: the storehouse at its first group, with nothing found.
    void OnNewCharacter(DateTime named) override;

    const Ref<explore::ExplorePublicDatas> db;
    /// The next answer is a refusal.
    bool refuseNext = false;

private:
    Ref<explore::ExploreResultData> Explore(int chapter, explore::ExploreTypeEnum type);
    void Find(int group, Dict<int, Ref<explore::StoreHouseGroupData>>& changed);
    /// Whether every storehouse item of the group has been found.
    bool Filled(int group) const;

    int results = 0;
};

} // namespace game::standin
