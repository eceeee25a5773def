#pragma once

#include "records/profile/PlayerInitData.h"
#include "standin/server/Answers.h"

namespace game::standin {

/// Level, experience, name and display model are those of the server's player; the rest of the profile is in `saved`.
/// Any name but one that is taken is accepted, and so is any portrait or frame.
class ProfileAnswers final : public Answers {
public:
    static constexpr const char* TakenName = "Brann";

    explicit ProfileAnswers(GameServer& server);

    void PushOnSelection() override;

    const Ref<profile::PlayerInitData> saved = New<profile::PlayerInitData>();
    int rank = 3;
    int loginDays = 2;
    int onlineSeconds = 1800;

private:
    void Rename(const std::string& name);
    bool Wear(int& worn, int id);
};

} // namespace game::standin
