/*
 * Drives one VideoSurface for the callers of IVideoControl. Play first makes sure that the control
 * hears the surface finish and that the film has a picture to draw into, and only then starts it.
 * The calls that take an address set it on the surface and stop the old film before the new one
 * plays.
 */
#include "resources/video/VideoItem.h"

#include "base/File.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Device.h"
#include "engine/render/VideoSurface.h"
#include "engine/scene/Node.h"
#include "resources/video/VideoManager.h"

#include <cmath>

namespace game {

void VideoItem::Describe(Class<VideoItem>& c) {
    c.Base<Component>();
    c.Field<&VideoItem::m_mediaPlayer>();
    c.Field<&VideoItem::movieImg>();
}

void VideoItem::OnStart() {
    ListenToPlayer();
    if (const auto data = node()->Get<VideoData>(); data && !data->m_id.empty()) {
        // Kept apart from `m_id`, so that OnDestroy takes out the same key even if the VideoData
        // has been changed since.
        registeredId = data->m_id;
        VideoManager::singleton()->AddVideoControl(registeredId, this);
    }
}

void VideoItem::OnDestroy() {
    // A newer control may have taken the id.
    if (!registeredId.empty() && VideoManager::singleton()->GetIVideoControl(registeredId) == this)
        VideoManager::singleton()->RemoveVideoControl(registeredId);
}

void VideoItem::ListenToPlayer() {
    // Play comes here again because the surface may be assigned after OnStart; without the
    // Contains test one finish would be announced twice.
    if (m_mediaPlayer && !m_mediaPlayer->onFinished.Contains<&VideoItem::OnFinished>(this))
        m_mediaPlayer->onFinished.Add<&VideoItem::OnFinished>(this);
}

void VideoItem::Play(const std::string& url) {
    // With `pause` on, Rewind only stops, so the film is started once, by the next line.
    Rewind(true, url);
    Play();
}

void VideoItem::PlayStreamingVideo(const std::string& url) {
    Play(Path::Combine(Device::Current().shippedFolder(), url));
}

void VideoItem::Play() {
    ListenToPlayer();
    ShowInImage();
    if (m_mediaPlayer)
        m_mediaPlayer->Play();
}

void VideoItem::ShowInImage() {
    // By the time a film plays the layout has given the image its size.
    if (!movieImg || !m_mediaPlayer || m_mediaPlayer->target)
        return;
    const Vector2 size = movieImg->node()->size();
    // The size is rounded to whole pixels: 639.6 by 360.4 gives 640 by 360.
    movieImg->SetTexture(
        m_mediaPlayer->MakeTarget(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))));
}

void VideoItem::Pause() {
    if (m_mediaPlayer)
        m_mediaPlayer->Pause();
}

void VideoItem::Stop() {
    if (m_mediaPlayer)
        m_mediaPlayer->Stop();
}

void VideoItem::Rewind(bool pause) {
    // Asked before Stop, which ends the very playing that is asked about.
    const bool playOn = !pause && m_mediaPlayer && m_mediaPlayer->isPlaying();
    Stop();
    if (playOn)
        Play();
}

void VideoItem::Rewind(bool pause, const std::string& url) {
    // Set before rewinding, which may go straight on to Play.
    if (m_mediaPlayer)
        m_mediaPlayer->url = url;
    Rewind(pause);
}

} // namespace game
