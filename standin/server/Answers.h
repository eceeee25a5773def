#pragma once

// One feature's share of the stand-in: its saved data, its canned answers and its pushes. It lives in
// standin/<feature>/, takes one line in standin/Features.cpp, and serves the tests and `doziv-standin` alike:
//
//     class BackPackAnswers final : public Answers { // the backpack's, shortened
//     public:
//         explicit BackPackAnswers(GameServer& server) : Answers(server) {
//             Stock(StartingBag);
//             gate.On(IBackPackServer::UseItem, std::bind_front(&BackPackAnswers::Use, this));
//         }
//
//         void PushOnSelection() override { gate.Push(IBackPackClient::Init, bag); }
//
//         const Ref<backpack::DBItemDatas> bag = New<backpack::DBItemDatas>();
//     };
//
// A feature whose block the server saves under its logic's id keeps it with Save, as the weapons' do:
// `const Ref<weapon::WeaponDatas> db = Save<weapon::WeaponDatas>(WeaponLogicId);`. It keeps only the state that makes
// its answers consistent, and no rules of the game.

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
    /// at its last time. A clock set back passes nothing, and passes no time a second time when it comes round again.
    virtual void OnRefresh(int refreshId) {}
    /// A table has been set again (`GameServer::SetTable`): an answer that works out rows of it ahead does so again.
    virtual void OnTableSet(const std::string& name) {}
    /// The character has just been named, at `named`, and has done nothing yet (`GameServer::MakeNewCharacter`): the
    /// answer drops whatever of its starting state stands for a past (claims, counts, purchases, climbs, dates before
    /// `named`). The head start that a new character is given (its level, heroes and their growth, purse and backpack)
    /// stays. Told before the first selection.
    virtual void OnNewCharacter(DateTime named) {}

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
