#pragma once

#include "base/Callback.h"
#include "base/Guid.h"
#include "heroes/hero/api/IHero.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Image;
class SoundAudio;
class UINodeFadeTween;
} // namespace game

namespace game::factor {

struct factor_ITEM;
struct factor_s_ITEM;

/// One slot of the factor board. A lit slot shows its factor in colour; an unlit one in grey, with a mark when the
/// bag holds the factor or can build it. A tap opens the slot tip.
class YinZiItem final : public UIItemWidget {
public:
    static void Describe(Class<YinZiItem>& c);

    static constexpr const char* Path = "UI/Factor/YinZiItem";

    /// `bLoad`: the slot is lit.
    void Init(int index, int id, bool bLoad, const Ref<hero::IHero>& hero);
    /// False, after a log line, when a row is missing.
    bool InitData(int id);
    void DestroyEffect();
    void OnClick();
    /// The slot's flight to the section item after a combine; `onComplete` gets the index when it lands.
    Routine PlayCombinSuccessEffAsync(bool result, int index, Ref<Node> target, Action<int> onComplete);

    Ref<Image> qualityBgImg;
    Ref<Image> stateBgImg;
    Ref<Image> iconImg;
    Ref<Image> addImg;
    Ref<Node> effectRoot;
    Ref<Node> flyEffectRoot;
    float flyEffectTime = 0.5f;
    float combineEffectTime = 0.2f;
    float combineScale = 0.8f;
    Ref<UINodeFadeTween> nodeTween;
    Ref<SoundAudio> soundAudio;
    Ref<SoundAudio> clickSoundAudio;

    int factor_id = 0;
    int index = 0;
    Ref<hero::IHero> hero;
    Ref<factor_ITEM> factor_item;
    Ref<factor_s_ITEM> factor_s_item;
    bool oldHasFactor = false;
    Guid oldHeroId;

private:
    void OnStart() override;

    bool lit = false;
};

} // namespace game::factor
