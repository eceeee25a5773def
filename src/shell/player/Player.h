#pragma once

// The selected player: an entity with this component and one logic component for each registered template. Windows
// and managers reach a feature's logic, by its class or by an interface, with the two functions at the end.

#include "base/Dict.h"
#include "base/Event.h"
#include "net/calls/Sender.h"
#include "net/targets/NetComponant.h"
#include "records/player/PlayerInfo.h"
#include "shell/connection/AppSenderHelper.h"

#include <typeinfo>

namespace game {

class NetTargetSet;
class PlayerAsyncData;
class PlayerLogicPublic;

class Player final : public NetComponant, public ISenderR {
public:
    /// Null while none is selected.
    static Ref<Player> Me();

    /// The server's two selection pushes. The first replaces the current player by a loaded one that is not active yet.
    static Ref<Player> SelectStart(const Ref<PlayerAsyncData>& data);
    static void SelectEnd();

    /// A player that is neither current nor loaded nor active.
    static Ref<Player> Create(const Ref<PlayerAsyncData>& data);
    static void _NotifyMe(const Ref<Player>& player);
    /// Destroys the current player, if any.
    static void ClearMe();

    explicit Player(Ref<PlayerAsyncData> data) : _data(std::move(data)) {}

    /// Loads every logic.
    void CreatePlugins();
    /// Starts every logic and logs it in, once.
    void Active();
    bool hasStarted() const { return started; }

    const Ref<PlayerAsyncData>& data() const { return _data; }
    Ref<PlayerInfo> baseInfo() const;
    Guid guid() const { return baseInfo()->guid; }
    ObjectNetGuid netID() const { return baseInfo()->netID(); }
    static bool IsVip() { return true; }
    /// The day of the character's life by the game's clock: 1 on the date it was created.
    int CreateDayNumber() const;

    /// In the order of their templates.
    const List<Ref<PlayerLogicPublic>>& logics() const { return _logics; }

    /// The first logic that is a T, or null.
    template <class T>
    Ref<T> FindPlayerLogic() {
        const Found found = Find(typeid(T), [](Object* logic) -> void* { return dynamic_cast<T*>(logic); });
        detail::Lifetime::Retain(found.logic);
        return Ref<T>::Adopt(static_cast<T*>(found.part), found.logic);
    }

    /// The same, but throws when there is none.
    template <class T>
    Ref<T> GetPlayerLogic() {
        Ref<T> logic = FindPlayerLogic<T>();
        if (logic.IsNull())
            ThrowNoLogic(typeid(T));
        return logic;
    }

    static AppSenderHelper ToApp(int app_id) { return AppSenderHelper(app_id); }
    /// The receivers of the pushes that concern the player.
    NetTargetSet& netTargets() const;

    /// Tells the player, and the open windows, how a purchase ended.
    static void BuyResult(bool suc, int rmb);

    // As the server announces them.
    Event<int /*period_id*/, int /*call_times*/> onPeriodStart;
    Event<int /*period_id*/> onPeriodEnd;

private:
    struct Found {
        Object* logic = nullptr;
        void* part = nullptr;
    };

    Found Find(const std::type_info& type, void* (*partOf)(Object* logic));
    [[noreturn]] static void ThrowNoLogic(const std::type_info& type);

    void AddLogics();
    void ForEachLogic(const Action<PlayerLogicPublic&>& visit);
    void Refresh(int refresh_id, int refreshCount, int64_t time);
    void PeriodStart(int period_id, int call_times);
    void PeriodEnd(int period_id);

    void BindPushes(PushTable& pushes) override;
    void SendImp(const Ref<IMessage>& msg) override;
    void SendRImp(const Ref<IMessage>& msg) override;

    const Ref<PlayerAsyncData> _data;
    List<Ref<PlayerLogicPublic>> _logics;
    Dict<const std::type_info*, Found> logicDic;
    bool started = false;
};

/// A logic of the current player. Throws when there is no player or no such logic.
template <class T>
Ref<T> GetPlayerLogic() {
    return Player::Me()->GetPlayerLogic<T>();
}

/// The same, but null: for a step that is skipped without that feature.
template <class T>
Ref<T> FindPlayerLogic() {
    const Ref<Player> me = Player::Me();
    return me ? me->FindPlayerLogic<T>() : nullptr;
}

} // namespace game
