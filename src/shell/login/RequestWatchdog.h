#pragma once

#include "base/Ref.h"
#include "base/Set.h"

namespace game {

class IEventHandle;
class MessgeBoxRequest;
class OverlayHandle;

enum class HttpMsgType { GetVersion, Login };

/// Shows that the login waits for its web service: first the connecting overlay, and after five seconds a box, whose OK
/// starts the wait anew. It never touches the request itself.
///
/// Only the first request of each kind is ever reported, and after one that was answered in time none is watched.
class RequestWatchdog final : public Object {
public:
    void ShowOverlay();
    void Watch(HttpMsgType type);
    void OnAnswer(HttpMsgType type);

private:
    void AddMsgEvent(HttpMsgType type);
    void OnTimeOut(HttpMsgType type);
    void HideOverlay();

    Set<HttpMsgType> answered;
    Ref<OverlayHandle> openLoadFlg;
    Ref<IEventHandle> timeHandle; // kept after it is cancelled
    Ref<MessgeBoxRequest> netMsg;
};

} // namespace game
