/*
 * Locks a button when it starts and unlocks it when its system is announced as unlocked. OnStart
 * decides once and calls Lock, which mutes the node, hides its red points, adds the frame and
 * applies the look. OnSystemOpen undoes these through the same helpers, called with the opposite
 * flag. That works only while systemLockType keeps the value it had when the look was applied.
 */
#include "social/system_open/ui/SystemOpenClient.h"

#include "base/Class.h"
#include "engine/canvas/CanvasGroup.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "social/system_open/Tables.h"
#include "social/system_open/api/ISystemOpenLogic.h"
#include "social/system_open/ui/SystemOpenUIItem.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game::system_open {
namespace {

constexpr std::string_view LockFrame = "UI/SystemOpen/mengkuang";

void SetMuted(const Ref<Node>& node, bool muted) {
    if (const Ref<SoundAudio> sound = node->Get<SoundAudio>())
        sound->SetAudioCloseState(muted);
}

} // namespace

void SystemOpenClient::Describe(Class<SystemOpenClient>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SystemOpenClient::systemOpenID>();
    c.Field<&SystemOpenClient::onlyConditionCheck>();
    c.Field<&SystemOpenClient::WithConfig>();
    c.Field<&SystemOpenClient::systemLockType>();
    c.Field<&SystemOpenClient::targetAlpha>();
    c.Field<&SystemOpenClient::LockHideObj>();
    c.Field<&SystemOpenClient::LockShowObj>();
}

bool SystemOpenClient::IsOpen() const {
    // Also shown without a player, and then nothing is locked.
    const auto systems = FindPlayerLogic<ISystemOpenClinetLogic>();
    return systems && systems->GetIsOpen(systemOpenID);
}

void SystemOpenClient::OnCreate() {
    // The AlphaType look uses this group without a null check, so one is added where the node has
    // none.
    canvasGroup = node()->GetOrAdd<CanvasGroup>();
    // Also shown without a player, and then nothing is locked.
    if (const auto systems = FindPlayerLogic<ISystemOpenClinetLogic>())
        systems->OnSystemOpenEvent.Add<&SystemOpenClient::OnSystemOpen>(this);
}

void SystemOpenClient::OnStart() {
    // Also shown without a player, and then nothing is locked.
    const auto systems = FindPlayerLogic<ISystemOpenClinetLogic>();
    // Unless onlyConditionCheck is set, a system that is unlocked but outside its window is locked
    // here as well.
    if (systems && !(onlyConditionCheck ? IsOpen() : systems->GetOpenState(systemOpenID)))
        Lock();
}

void SystemOpenClient::Lock() {
    SetMuted(node(), true);
    ShowRedPoint(false);
    // With WithConfig set and no row for the system, the node stays muted and without red points
    // but gets neither frame nor look.
    if (WithConfig && !TakeStyleFromTable())
        return;
    // The look depends on the frame: a button that cannot get one is not greyed, hidden or faded.
    if (AddFrame())
        ShowStyle(true);
}

// Called for each system unlocked during play, hence the id test. It also runs on a button that
// was never locked; systemOpenUI is then null and there is no frame to delete.
void SystemOpenClient::OnSystemOpen(int systemID) {
    if (systemID != systemOpenID)
        return;
    SetMuted(node(), false);
    ShowStyle(false);
    ShowRedPoint(true);
    // The member is emptied as the frame is taken, so the widget keeps no reference to a deleted
    // frame.
    if (const Ref<SystemOpenUIItem> frame = std::exchange(systemOpenUI, nullptr))
        DeleteInstance(frame->node(), true);
}

bool SystemOpenClient::TakeStyleFromTable() {
    const Ref<Menus_TableItem> row = MenusTable::singleton()->GetItemByID(systemOpenID);
    if (row)
        systemLockType = static_cast<ESystemLockType>(row->show_tpye);
    return static_cast<bool>(row);
}

bool SystemOpenClient::AddFrame() {
    const Ref<Node> frame = AddGameInstance(LockFrame, node());
    if (!frame) {
        MyLog::LogError("SystemOpenClient-SystemOpenLogic:systemid{0}load mengkuang == null", systemOpenID);
        return false;
    }
    SetMuted(frame, true);
    if (!frame->Get<Button>()) {
        MyLog::LogError("SystemOpenClient-SystemOpenLogic:systemid{0}GetComponent<button> == null", systemOpenID);
        return false;
    }
    systemOpenUI = frame->Get<SystemOpenUIItem>();
    // The frame needs the id to ask about the right system when it is tapped.
    if (systemOpenUI)
        systemOpenUI->id = systemOpenID;
    // Only the frame's children start hidden; the frame's own node is left as it is.
    for (const Ref<Node>& child : frame->children())
        child->SetActive(false);
    return true;
}

// Applies or lifts the look with one switch, so a new lock type needs both directions in its case.
void SystemOpenClient::ShowStyle(bool locked) {
    switch (systemLockType) {
    case ESystemLockType::Mask_Grey:
        UIEffectMgr::singleton()->ShowLockGray(node(), locked);
        break;
    case ESystemLockType::Hidden:
        // This switches off the whole node, including the frame added below it.
        node()->SetActive(!locked);
        break;
    case ESystemLockType::SwitchHideObj:
        SetActive(LockHideObj, !locked);
        SetActive(LockShowObj, locked);
        break;
    case ESystemLockType::AlphaType:
        // With the default targetAlpha a locked button shows at 0.625, and unlocking sets it to 1.
        canvasGroup->SetAlpha(locked ? targetAlpha : 1);
        break;
    }
}

// Switches the nodes that carry the anchors. The two anchor types are searched for separately.
void SystemOpenClient::ShowRedPoint(bool isOpen) {
    for (const Ref<RedPointParent>& anchor : node()->GetAllBelow<RedPointParent>(Search::All))
        anchor->node()->SetActive(isOpen);
    for (const Ref<RedPointParentID>& anchor : node()->GetAllBelow<RedPointParentID>(Search::All))
        anchor->node()->SetActive(isOpen);
}

} // namespace game::system_open
