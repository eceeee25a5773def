/*
 * On each update, gives linked nodes the active flag of their base node, either as it is or
 * inverted.
 */
#include "ui/widgets/layout/GameObjectMutexVisible.h"

#include "engine/scene/Node.h"

namespace game {

void GameConnect::Describe(Class<GameConnect>& c) {
    c.Field<&GameConnect::m_base>();
    c.Field<&GameConnect::m_mutexs>();
    c.Field<&GameConnect::m_sameFlage>();
}

void GameObjectMutexVisible::Describe(Class<GameObjectMutexVisible>& c) {
    c.Base<Component>();
    c.Field<&GameObjectMutexVisible::m_mutexs>();
}

void GameObjectMutexVisible::OnUpdate() {
    // Links run in list order, so a node that follows two bases ends up with the later link's
    // answer.
    for (const GameConnect& link : m_mutexs)
        for (const Ref<Node>& follower : link.m_mutexs)
            if (link.m_base && follower)
                follower->SetActive(link.m_base->active() == link.m_sameFlage);
}

} // namespace game
