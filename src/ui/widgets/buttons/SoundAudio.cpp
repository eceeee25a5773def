/*
 * Plays one sound on a configurable trigger. OnCreate settles the sound and trigger first, from
 * the table if asked, and only then subscribes to clicks, since the row may be what selects them.
 * Start and enable go through PlayOn, which needs the Auto mode; a click subscription calls Play
 * directly. Delayed plays are kept as timer handles, which OnDisable cancels.
 */
#include "ui/widgets/buttons/SoundAudio.h"

#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "resources/audio/AudioManager.h"
#include "tables/TableMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/buttons/AClickWidget.h"

namespace game {

void SoundAudio::Describe(Class<SoundAudio>& c) {
    c.Base<Component>();
    c.Field<&SoundAudio::audioId>();
    c.Field<&SoundAudio::playMode>();
    c.Field<&SoundAudio::autoPlayMode>();
    c.Field<&SoundAudio::audioModel>();
    c.Field<&SoundAudio::mDelay>();
    c.Field<&SoundAudio::CloseAudio>();
}

void SoundAudio::OnCreate() {
    if (playMode == AudioPlayMode::Template)
        TakeFromTable();
    if (autoPlayMode == AutoPlayMode::OnPointClick)
        ListenToClicks();
}

void SoundAudio::TakeFromTable() {
    // The first screens are shown before the tables are read.
    const Ref<SoundAudioItemTable> table = SoundAudioItemTable::singleton();
    const Ref<SoundAudioItem> row = table && table->itemCount() > 0 ? table->GetSoundAudio(audioModel) : nullptr;
    // Without a row the mode stays Template, so PlayOn plays nothing.
    if (!row)
        return;
    playMode = AudioPlayMode::Auto;
    audioId = row->soundId;
    autoPlayMode = static_cast<AutoPlayMode>(row->playmode);
    // These two kinds follow the list's own animation; without a tween on the node they play at
    // start instead.
    if (audioModel != SoundAudioModelEnum::ListUnFold && audioModel != SoundAudioModelEnum::ListShow)
        return;
    if (const Ref<UINodeBaseTween> tween = node()->Get<UINodeBaseTween>())
        tween->startEvent.Add<&SoundAudio::OnListAnimation>(this);
    else
        autoPlayMode = AutoPlayMode::OnStart;
}

void SoundAudio::ListenToClicks() {
    if (node()->Get<IPointerClickHandler>())
        node()->GetOrAdd<AClickWidget>()->clickCallBack.Add(this, [this] { Play(); });
    else
        MyLog::LogWarning("{0} is set to play a sound on click, but has no click handler", node()->name());
}

// Both timers are dropped, so a node hidden during the delay does not sound late.
void SoundAudio::OnDisable() {
    for (Ref<IEventHandle>* pending : {&delayPlayEvt, &delayPlayEvt2})
        if (const Ref<IEventHandle> timer = std::exchange(*pending, nullptr))
            timer->Cancle();
}

void SoundAudio::PlayOn(AutoPlayMode trigger) {
    if (playMode == AudioPlayMode::Auto && autoPlayMode == trigger)
        Play();
}

void SoundAudio::Play() {
    if (mDelay > 0)
        delayPlayEvt2 = TimeMgr::singleton()->AddOnceEvent(mDelay, Bind(this, [this] { Play(audioId); }));
    else
        Play(audioId);
}

// CloseAudio is read when the sound is due, so closing it during a delay still silences it.
void SoundAudio::Play(int audioID) const {
    if (const Ref<AudioManager> audio = AudioManager::singleton(); audio && !CloseAudio)
        audio->PlayAudio(audioID);
}

void SoundAudio::OnListAnimation(const Ref<UINodeBaseTween>& tween) {
    const Ref<UINodeChildsTween> list = As<UINodeChildsTween>(tween);
    if (!list)
        return;
    if (list->m_delay > 0 || list->m_showDelay > 0) {
        // mDelay is already in the sum below, which is why this plays without a further wait: 0.1
        // + 0.2 + 0.3 gives one delay of 0.6 seconds. The children are counted when it ends, as
        // the list may fill meanwhile.
        const auto playIfFilled = [this, list] {
            if (list && list->ChildsCount() > 0)
                Play(audioId);
        };
        delayPlayEvt =
            TimeMgr::singleton()->AddOnceEvent(list->m_delay + list->m_showDelay + mDelay, Bind(this, playIfFilled));
    } else if (list->ChildsCount() > 0) {
        Play();
    }
}

} // namespace game
