/*
 * Settles on a sound id and registers the graphic under it with SoundGraphicMgr, whose interface
 * reads back the id, depth and active state. In Auto mode the shown texture's name goes through
 * SetImgName and TryPlayImageSound to a table row, and its id to SetSound; Fix takes the id from
 * the view's window. OnCreate has to find the graphic and the view first, since the later steps
 * depend on both.
 */
#include "ui/pictures/UISoundGraphic.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "resources/audio/BackgroundAudioManager.h"
#include "tables/rows/media/Sounds.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {

void UISoundGraphic::Describe(Class<UISoundGraphic>& c) {
    c.Base<UIItemWidget>();
    c.Field<&UISoundGraphic::type>();
    c.Field<&UISoundGraphic::playMode>();
}

void UISoundGraphic::OnCreate() {
    targetGraphic = node()->Get<Graphic>();
    v = node()->GetAbove<View>();
    // Under a view the start waits for its camera event; without one, OnStart starts it.
    if (v)
        v->onViewCameraActivateEvent.Add<&UISoundGraphic::StartPlay>(this);
}

void UISoundGraphic::OnStart() {
    if (!v)
        StartPlay(true);
}

void UISoundGraphic::OnUpdate() {
    // The name is remembered even when the table has no row for it, so the warning comes once per
    // change and not on every update.
    if (AutoPlay() && ShownName() != mImgName)
        SetImgName(ShownName());
}

void UISoundGraphic::OnDestroy() {
    UIItemWidget::OnDestroy();
    // The manager may already be gone at this point, hence the check.
    if (const auto manager = SoundGraphicMgr::singleton())
        manager->RemoveGraphic(this);
}

std::string UISoundGraphic::ShownName() const {
    const Ref<Texture> texture = targetGraphic ? targetGraphic->texture() : nullptr;
    return texture ? texture->name : "";
}

int UISoundGraphic::Depth() const {
    return v ? v->Depth() : 0;
}

void UISoundGraphic::StartPlay(bool activate) {
    // Manual mode matches neither branch, and a call with false changes nothing.
    if (activate && AutoPlay())
        SetImgName(ShownName());
    else if (activate && playMode == SoundSetEnum::Fix && v && v->window())
        SetSound(v->window()->BgMusic());
}

void UISoundGraphic::SetImgName(std::string name) {
    mImgName = std::move(name);
    TryPlayImageSound();
}

void UISoundGraphic::TryPlayImageSound() {
    const auto table = SoundImageItemTable::singleton();
    // Without a row, soundId and the earlier registration stay as they were.
    if (const auto row = table ? table->GetSoundImage(type, mImgName) : nullptr)
        SetSound(row->soundId);
    else
        MyLog::LogWarning("soundImage with id " + mImgName + " not exist");
}

void UISoundGraphic::SetSound(int soundid) {
    soundId = soundid;
    SoundGraphicMgr::singleton()->AddOrUpdateGraphic(this);
}

void UISoundGraphic::SetSoundImage(int id) {
    const auto row = SoundImageItemTable::singleton()->GetItemByID(id);
    // An unknown id returns before the picture or the music is touched.
    if (!row)
        return MyLog::LogWarning("soundImage with id {0} not exist", id);
    SetMaskableGraphic(row->image);
    // The sound goes straight to the background music; soundId is not changed here.
    BackgroundAudioManager::singleton()->TrySetNextSound(row->soundId);
}

void UISoundGraphic::SetMaskableGraphic(const std::string& respath) {
    SetPicture(As<Image>(targetGraphic), respath);
    SetPicture(As<RawImage>(targetGraphic), respath);
}

} // namespace game
