#pragma once

// One feature's share of the stand-in: its saved data, its canned answers and its pushes. It lives in
// standin/<feature>/, takes one line in standin/Features.cpp, and serves the tests and `doziv-standin` alike:
//
//     class GiftAnswers final : public Answers {
//     public:
//         explicit GiftAnswers(GameServer& server) : Answers(server) {
//             db->count = 3;
//             gate.On(IGiftServer::Claim, [this](int giftId) { return db->count-- > 0; });
//         }
//
//         void PushOnSelection() override { gate.Push(IGiftClient::CountChanged, db->count); }
//
//         const Ref<GiftData> db = Save<GiftData>(GiftLogicId);
//     };
//
// It keeps only the state that makes its answers consistent, and no rules of the game.

#include "standin/server/GameServer.h"

namespace game::standin {

class Answers : public Object {
public:
    /// Readies what the player's own record carries, before the selection sends it.
    virtual void BeforeSelection() {}
    /// Pushes what the client has to get after the saved data and before the end of the selection.
    virtual void PushOnSelection() {}
    /// The stand-in's clock has passed midnight: `today` is the new day.
    virtual void OnNewDay(DateTime today) {}
    /// The stand-in's clock has passed a time of that row of the refresh table. What one poll passed is told in the
    /// order in which it fell, a midnight before the rows of the same time; a row passed several times is told once,
    /// at its last time.
    virtual void OnRefresh(int refreshId) {}

protected:
    explicit Answers(GameServer& server) : server(server), gate(server.gate) {}

    /// A new block of the player's saved data, which is sent as it then stands at every selection.
    template <class Block>
    Ref<Block> Save(Guid logicId) {
        return server.Save<Block>(logicId);
    }

    GameServer& server;
    Gate& gate;
};

} // namespace game::standin
