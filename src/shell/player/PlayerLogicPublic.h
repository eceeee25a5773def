#pragma once

// Every feature keeps the player's state and its rules in one logic component on the player's entity. The backpack's,
// shortened:
//
//     class BackPackClientLogic final : public PlayerLogicPublicSingleton<BackPackClientLogic>, public IBackPackLogic {
//         void BindPushes(PushTable& pushes) override {
//             pushes.On<&BackPackClientLogic::Init>(IBackPackClient::Init);
//             pushes.On<&BackPackClientLogic::AddItem>(IBackPackClient::AddItem);
//         }
//         void AddItem(const Ref<ItemData>& data); // files the item and raises the interface's events
//
//         Ref<DBItemDatas> dbData = New<DBItemDatas>();
//     };
//
// When a player is selected, all components are constructed, get their saved data, and then run Awake and Load, each
// pass in plugin order. Pushes arrive from then on. When the main scene has loaded they run OnStart and OnLogin, and
// at the next selection, a relogin or the quit OnDestroy. Every hook does nothing by default.
//
// Two logics must not hold each other strongly: look the other up where it is needed, which is cheap, or keep a Weak.

#include "base/Callback.h"
#include "framework/Singleton.h"
#include "framework/log/MyLog.h"
#include "net/targets/NetComponant.h"
#include "net/targets/PushTable.h"
#include "records/player/PlayerLogicDataBase.h"
#include "shell/connection/AppSenderHelper.h"
#include "shell/player/Player.h"

namespace game {

class TimerBase;

class PlayerLogicPublic : public NetComponant, public ISenderR {
public:
    /// Null during the constructor.
    Ref<Player> ply() const { return player.Lock(); }
    Ref<PlayerInfo> baseInfo() const { return ply()->baseInfo(); }
    Guid guid() const { return ply()->guid(); }
    ObjectNetGuid netID() const { return ply()->netID(); }

    /// Throws when the player has no such logic.
    template <class T>
    Ref<T> GetPlayerLogic() const {
        return ply()->GetPlayerLogic<T>();
    }

    /// Null when the player has no such logic.
    template <class T>
    Ref<T> FindPlayerLogic() const {
        return ply()->FindPlayerLogic<T>();
    }

    /// The sender for another server application: `co_await ToApp(id).SendAsync(...)`.
    static AppSenderHelper ToApp(int app_id) { return AppSenderHelper(app_id); }

    /// Null for an unknown period.
    static Ref<TimerBase> GetPeriodTimer(int period_id);
    static bool IsPeriodTimerRunning(int period_id);

    // Like those of MyLog, with the logic's name in front.
    void Log(std::string_view format, const auto&... args) const { MyLog::Log(Line(format, args...)); }
    void LogWarning(std::string_view format, const auto&... args) const { MyLog::LogWarning(Line(format, args...)); }
    void LogError(std::string_view format, const auto&... args) const { MyLog::LogError(Line(format, args...)); }
    void LogDebug(std::string_view format, const auto&... args) const { MyLog::LogDebug(format, args...); }
    /// Silent until it is switched on.
    void LogTemp(std::string_view format, const auto&... args) const {
        if (isTempLogOpen)
            Log(format, args...);
    }
    void SetTempLogOpenState(bool open) { isTempLogOpen = open; }

    std::string ToString() const override;

protected:
    virtual void Load() {}
    virtual void OnLogin() {}
    /// That many points of a row of the refresh table have passed.
    virtual void OnRefreshData(int refresh_id, int refreshCount) {}
    // As the server announces them.
    virtual void OnPeriodStart(int period_id, int call_times) {}
    virtual void OnPeriodEnd(int period_id) {}

private:
    friend Player;
    template <class T>
    friend class SavedData;

    void SendImp(const Ref<IMessage>& msg) final;
    void SendRImp(const Ref<IMessage>& msg) final;

    std::string Line(std::string_view format, const auto&... args) const {
        return ToString() + (sizeof...(args) == 0 ? std::string(format) : Format(format, args...));
    }

    Weak<Player> player;
    List<Action<const Ref<PlayerLogicDataBase>&>> dataSetters;
    bool isTempLogOpen = false;
};

/// A member of a logic that receives the block which the server saved under the logic's template. When the server sends
/// none, as for a new player, it keeps its initial value, as the sign-in's does:
/// `SavedData<SignInPublicDatas> db{this, New<SignInPublicDatas>()};`.
template <class T>
class SavedData : public Ref<T> {
public:
    explicit SavedData(PlayerLogicPublic* logic, Ref<T> initial = nullptr) : Ref<T>(std::move(initial)) {
        logic->dataSetters.Add([this](const Ref<PlayerLogicDataBase>& block) { *this = Cast<T>(block); });
    }
    SavedData(const SavedData&) = delete;

    using Ref<T>::operator=;
};

/// A logic that is also reached as `T::singleton()`. `Base` is for one that extends another logic class.
template <class T, class Base = PlayerLogicPublic>
using PlayerLogicPublicSingleton = Singleton<T, Base>;

/// A logic that wants to know when the server has sent all that belongs to the selected player.
class ISelectPlayer {
public:
    virtual ~ISelectPlayer() = default;
    virtual void SelectEnd() = 0;
};

} // namespace game
