#pragma once

#include "records/chat/Enums.h"
#include "shell/player/PlayerLogicPublic.h"

namespace game::statistics {

/// Feeds what happens in other features into the statistics: chat messages and shares are reported to the server, and
/// the growth of heroes drops the cached values that it may change.
class StatisticsWrapperClientLogic final : public PlayerLogicPublicSingleton<StatisticsWrapperClientLogic> {
public:
    static constexpr std::string_view repeatError =
        "Game.StatisticsWrapper.StatisticsWrapperClientLogic repeat s_singleton error!";

private:
    void Load() override;

    void ListenToHeroes();
    void ListenToGrowth();
    void OnMessageSent(chat::ChannelType channel);
    void ShardCallBack();

    template <class Data>
    void ReportOne();
};

} // namespace game::statistics
