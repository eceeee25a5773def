/*
 * Builds, selects, starts and destroys the player, and passes server events on to its logics.
 * SelectStart clears the old player, creates the new one inactive, makes it current and loads its
 * logics; SelectEnd then tells those that listen, and Active attaches the entity and logs them in.
 * A private singleton owns the entities and the current player.
 */
#include "shell/player/Player.h"

#include "framework/calendar/RefreshMgr.h"
#include "framework/entity/Entity.h"
#include "framework/time/CalendarDays.h"
#include "framework/time/TimeMgr.h"
#include "net/targets/NetObjectComponant.h"
#include "records/player/PlayerAsyncData.h"
#include "records/player/Remote.h"
#include "shell/connection/AccountNet.h"
#include "shell/player/PlayerLogicPublic.h"
#include "shell/player/PlayerTemplateClientMgr.h"
#include "tables/TableMgr.h"
#include "tables/rows/calendar/PeriodTable.h"
#include "ui/messages/TipMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

namespace game {
namespace {

constexpr int PurchaseDone = 32009;

/// Owns the players' entities, which have no parent until they are active.
class Players final : public Singleton<Players> {
public:
    static Ref<Players> Get() {
        const Ref<Players> players = singleton();
        return players ? players : New<Players>();
    }

    void ClearSingleton() override {
        // The list is emptied before the loop, which runs over its own copy and is not disturbed
        // if a destruction touches the list.
        for (const Ref<Entity>& entity : std::exchange(entities, {}))
            entity->DestroyImmediately();
        me = nullptr;
        Singleton::ClearSingleton();
    }

    List<Ref<Entity>> entities;
    Ref<Player> me;
};

} // namespace

Ref<Player> Player::Me() {
    // Asks for the singleton without Get, so that a mere query does not create it.
    const Ref<Players> players = Players::singleton();
    return players ? players->me : nullptr;
}

void Player::_NotifyMe(const Ref<Player>& player) {
    Players::Get()->me = player;
}

void Player::ClearMe() {
    const Ref<Player> me = Me();
    if (!me)
        return;
    // Still current while its logics are destroyed, since they may look each other up.
    const Ref<Entity> entity = me->entity();
    entity->DestroyImmediately();
    Players::Get()->entities.Remove(entity);
    _NotifyMe(nullptr);
}

Ref<Player> Player::SelectStart(const Ref<PlayerAsyncData>& data) {
    ClearMe();
    MyLog::Log("Login start {0}", data->baseInfo->guid);
    const Ref<Player> player = Create(data);
    // The periods and the current player are both set before CreatePlugins, so a logic's Load can
    // use the periods and find its player through Me.
    TableMgr::singleton()->_Period_Table->InitPeriod(data->ServerOpenTime);
    _NotifyMe(player);
    player->CreatePlugins();
    return player;
}

void Player::SelectEnd() {
    MyLog::Log("Login end ");
    // Needs a current player, so SelectStart must have run.
    Me()->ForEachLogic([](PlayerLogicPublic& logic) {
        if (const Ref<ISelectPlayer> listener = As<ISelectPlayer>(&logic))
            listener->SelectEnd();
    });
}

Ref<Player> Player::Create(const Ref<PlayerAsyncData>& data) {
    const Ref<Entity> entity = New<Entity>(nullptr, data->baseInfo->name.str());
    Players::Get()->entities.Add(entity);
    // Switched off before the components are added; it stays so until Active.
    entity->SetActive(false);
    entity->AddComponent<NetObjectComponant>();
    const Ref<Player> player = entity->AddComponent<Player>(data);
    player->AddLogics();
    RefreshMgr::singleton()->onRefresh.Add<&Player::Refresh>(player);
    return player;
}

// Creates one logic per template and hands it its block of the player's data. The creators are
// listed in template order, so components[i] belongs to templates[i].
void Player::AddLogics() {
    const List<PlayerTemplate> templates = PlayerTemplateClientMgr::singleton()->templates();
    List<Entity::ComponentCreator> creators;
    for (const PlayerTemplate& logicTemplate : templates)
        creators.Add(logicTemplate.create);

    entity()->AddComponents(creators, [&](const List<Ref<Componant>>& components) {
        for (int i = 0; i < components.Count(); ++i) {
            const Ref<PlayerLogicPublic> logic = Cast<PlayerLogicPublic>(components[i]);
            // A logic whose template has no block in the data is still added, but its setters do
            // not run.
            if (const Ref<PlayerLogicDataBase> block = _data->logicDatas.Get(templates[i].guid))
                for (const auto& set : logic->dataSetters)
                    set(block);
            logic->player = this;
            _logics.Add(logic);
        }
    });
}

void Player::ForEachLogic(const Action<PlayerLogicPublic&>& visit) {
    // Keeps the player alive through the loop, even if a visited logic causes it to be cleared.
    const Ref<Player> self(this);
    for (const Ref<PlayerLogicPublic>& logic : _logics)
        visit(*logic);
}

void Player::CreatePlugins() {
    ForEachLogic(&PlayerLogicPublic::Load);
}

void Player::Active() {
    // The flag is set before any OnLogin runs, so a second call returns at once, even one made
    // from inside a logic's OnLogin.
    if (std::exchange(started, true))
        return;
    entity()->SetParent(Entity::root());
    entity()->SetActive(true);
    ForEachLogic(&PlayerLogicPublic::OnLogin);
}

Ref<PlayerInfo> Player::baseInfo() const {
    return _data->baseInfo;
}

int Player::CreateDayNumber() const {
    return DayNumber(baseInfo()->createTime, TimeMgr::singleton()->Now());
}

// Remembers the answer for each type, misses included, so the logics are scanned once per type. A
// search made before AddLogics has finished could therefore store a lasting miss. The stored
// pointers are raw; _logics keeps their objects alive. `part` may differ from `logic` when the
// type is an interface, so both are kept.
Player::Found Player::Find(const std::type_info& type, void* (*partOf)(Object*)) {
    if (const Found* known = logicDic.Find(&type))
        return *known;
    for (const Ref<PlayerLogicPublic>& logic : _logics)
        if (void* part = partOf(logic.object()))
            return logicDic.Add(&type, {logic.object(), part});
    return logicDic.Add(&type, {});
}

void Player::ThrowNoLogic(const std::type_info& type) {
    Throw(ErrorKind::MissingKey, "not find player logic by type:" + FullTypeName(type));
}

NetTargetSet& Player::netTargets() const {
    return netObject->targetSet;
}

void Player::BuyResult(bool suc, int rmb) {
    if (suc)
        TipMgr::singleton()->ShowItem(ClientText(PurchaseDone, rmb));
    // Sent after a failure as well, so that open windows learn of either outcome; the tip is for
    // success.
    UIMgr::singleton()->BoradCast("SendToServerOrderReturn");
}

void Player::Refresh(int refresh_id, int refreshCount, int64_t) {
    // Every created player subscribes to refreshes, so one that is not current must ignore them.
    if (Me() == this)
        ForEachLogic([=](PlayerLogicPublic& logic) { logic.OnRefreshData(refresh_id, refreshCount); });
}

void Player::PeriodStart(int period_id, int call_times) {
    // Outside listeners hear of the period before the logics do, so they may still see the logics'
    // earlier state; PeriodEnd keeps the same order.
    onPeriodStart.Raise(period_id, call_times);
    ForEachLogic([=](PlayerLogicPublic& logic) { logic.OnPeriodStart(period_id, call_times); });
}

void Player::PeriodEnd(int period_id) {
    onPeriodEnd.Raise(period_id);
    ForEachLogic([=](PlayerLogicPublic& logic) { logic.OnPeriodEnd(period_id); });
}

void Player::BindPushes(PushTable& pushes) {
    pushes.On<&Player::PeriodStart>(IPlayerClientNet::PeriodStart);
    pushes.On<&Player::PeriodEnd>(IPlayerClientNet::PeriodEnd);
}

void Player::SendImp(const Ref<IMessage>& msg) {
    AccountNet::singleton()->Send(msg);
}

void Player::SendRImp(const Ref<IMessage>& msg) {
    AccountNet::singleton()->SendR(msg);
}

} // namespace game
