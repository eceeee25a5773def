#pragma once

// Puts pictures into images by folder and name. Each picture is loaded through the widget nearest above its image, and
// is released with that widget. While it loads the image is transparent; of overlapping loads the latest wins.

#include "base/Callback.h"
#include "base/Dict.h"
#include "base/Task.h"
#include "framework/Singleton.h"

namespace game {

class Image;
class Node;
class RawImage;
class ResourceSet;
class UIItemWidget;
class WebResource;

class UIResourceMgr final : public Singleton<UIResourceMgr> {
    using Icon = const Ref<Image>&;
    using Id = const std::string&;

public:
    static constexpr const char* ICON_PATH = "UI/Dynamic/Icon/";
    static constexpr const char* NUM_PATH = "UI/Dynamic/Num/";
    static constexpr const char* HEROHEAD_PATH = "UI/Dynamic/HeadIcon/";
    static constexpr const char* CAREERICON_PATH = "UI/Dynamic/ProfessionalIcon/";
    static constexpr const char* SKILLICON_PATH = "UI/Dynamic/SkillIcon/";
    static constexpr const char* CARDICON_PATH = "UI/Dynamic/CardIcon/";
    static constexpr const char* SCENEMAP_PATH = "UI/Dynamic/Scenemap/";
    static constexpr const char* LIHUI_PATH = "Texture/RoleImg/";
    static constexpr const char* BUFFICON_PATH = "UI/Dynamic/BuffIcon/";
    static constexpr const char* UIOTHER_PATH = "UI/Dynamic/UIother/";
    static constexpr const char* QUALITY_PATH = "UI/Dynamic/Quality/";
    static constexpr const char* HEROPUBLIC_PATH = "UI/Dynamic/HeroPublic/";
    static constexpr const char* NOTICE_PATH = "UI/Dynamic/Notice/";
    static constexpr const char* PLAYERICON_PATH = "UI/Dynamic/HeadIcon/";
    static constexpr const char* ACTIVITY_PATH = "Activity_Language/";
    static constexpr const char* GIFTICON_PATH = "UI/Dynamic/GiftIcon/";
    static constexpr const char* KEEPSAKEICON_PATH = "UI/Dynamic/KeepSakeIcon/";
    static constexpr const char* TALKMINIBG_PATH = "UI/Dynamic/TalkMiniBG/";
    static constexpr const char* HEROCONNECTION_PATH = "UI/Dynamic/HeroConnection_Icon/";
    static constexpr const char* CITYWALK_PATH = "UI/Dynamic/Citywalk1/";
    static constexpr const char* BATTLEICON_PATH = "UI/Dynamic/Battle_icon/";
    static constexpr const char* KEEPSAKE1_PATH = "UI/Dynamic/Keepsake1/";
    static constexpr const char* MAINICON_PATH = "UI/Dynamic/Main1/";
    static constexpr const char* HOLYMARK_PATH = "UI/Dynamic/Holymark/";
    static constexpr const char* LEVEL_PATH = "UI/Dynamic/Level/";
    static constexpr const char* MONEYICON_PATH = "UI/Dynamic/MoneyIcon/";
    static constexpr const char* QUALITY_HEROCARD_PATH = "UI/Dynamic/Quality_herocard/";
    static constexpr const char* DIXIACHENG_PATH = "UI/Dynamic/DiXiaCheng/";
    static constexpr const char* TEAM_PATH = "UI/Dynamic/Team/";
    static constexpr const char* HEROJOB_PATH = "UI/Dynamic/HeroJob/";
    static constexpr const char* STAGEEVALUATION_PATH = "UI/Dynamic/StageEvaluation/";
    static constexpr const char* PUBLIC_PATH = "UI/Dynamic/Public/";
    static constexpr const char* CHALLENGECOMMON_PATH = "UI/Dynamic/ChallengeCommon/";
    static constexpr const char* QUALITY_ITEM_PATH = "UI/Dynamic/Quality_item/";
    static constexpr const char* PREVIEWWAR_PATH = "UI/Dynamic/PreviewWar/";
    static constexpr const char* BATTLE_LANGUAGE = "Battle_Language/";
    static constexpr const char* CHAT_PATH = "UI/Dynamic/Chat/IMEmotions/";
    static constexpr const char* UI_ROOT = "UI/Dynamic/";
    static constexpr const char* UI_OTHER = "UI/Dynamic/UIother/";

    /// The folder of the pictures that have text in them.
    std::string LANGUAGE_PATH();
    /// `path` inside the language's folder; an empty path stays empty.
    static std::string GetLanguagePath(const std::string& path);
    /// The nearest widget at or above the node, which is given one, with a warning, if there is none.
    static Ref<UIItemWidget> GetResourceSet(const Ref<Node>& node);

    /// A missing picture leaves the image as it was. A picture that the image's widget holds loaded already is put on
    /// it at once, as the load would, and showing it again takes no memory.
    Task<> LoadImg(const Ref<Image>& icon, std::string_view path);
    Task<> LoadImg(Icon icon, std::string_view id, std::string_view prefix);
    void LoadSyncImg(Icon icon, Id id, const std::string& prefix);
    void LoadNumImg(Icon icon, Id id) { LoadSyncImg(icon, id, NUM_PATH); }
    void LoadLanguageImg(Icon icon, const std::string& prefix, Id id);
    void LoadLanguageImg(Icon icon, Id id) { LoadLanguageImg(icon, "", id); }

    void LoadIconImg(Icon icon, Id id) { LoadImg(icon, id, ICON_PATH); }
    void LoadQualityItemImg(Icon icon, Id id) { LoadImg(icon, id, QUALITY_ITEM_PATH); }
    void LoadChatEmotionImg(Icon icon, Id id) { LoadImg(icon, id, CHAT_PATH); }
    void LoadDiXiaChengImg(Icon icon, Id id) { LoadImg(icon, id, DIXIACHENG_PATH); }
    void LoadHolyMarkImg(Icon icon, Id id) { LoadImg(icon, id, HOLYMARK_PATH); }
    void LoadLevelImg(Icon icon, Id id) { LoadImg(icon, id, LEVEL_PATH); }
    void LoadMoneyIconImg(Icon icon, Id id) { LoadImg(icon, id, MONEYICON_PATH); }
    void LoadMainIconImg(Icon icon, Id id) { LoadImg(icon, id, MAINICON_PATH); }
    void LoadCityWalkImg(Icon icon, Id id) { LoadImg(icon, id, CITYWALK_PATH); }
    void LoadQualityHeroCardImg(Icon icon, std::string_view id) { LoadImg(icon, id, QUALITY_HEROCARD_PATH); }
    void LoadBattleIconImg(Icon icon, Id id) { LoadImg(icon, id, BATTLEICON_PATH); }
    void LoadGiftIconImg(Icon icon, Id id) { LoadImg(icon, id, GIFTICON_PATH); }
    void LoadHeroConnectionIconImg(Icon icon, Id id) { LoadImg(icon, id, HEROCONNECTION_PATH); }
    void LoadKeepSakeIconImg(Icon icon, Id id) { LoadImg(icon, id, KEEPSAKEICON_PATH); }
    void LoadKeepSake1Img(Icon icon, Id id) { LoadImg(icon, id, KEEPSAKE1_PATH); }
    void LoadTalkBGMiniImg(Icon icon, Id id) { LoadImg(icon, id, TALKMINIBG_PATH); }
    void LoadSceneMapImg(Icon icon, Id id) { LoadImg(icon, id, SCENEMAP_PATH); }
    void LoadCardIconImg(Icon icon, Id id) { LoadImg(icon, id, CARDICON_PATH); }
    void LoadOtherIconImg(Icon icon, Id id) { LoadImg(icon, id, UIOTHER_PATH); }
    void LoadCareerIconImg(Icon icon, Id id) { LoadImg(icon, id, CAREERICON_PATH); }
    void LoadQualityIconImg(Icon icon, Id id) { LoadImg(icon, id, HEROPUBLIC_PATH); }
    void LoadHeroPublicIconImg(Icon icon, Id id) { LoadImg(icon, id, HEROPUBLIC_PATH); }
    void LoadHeroHeadImg(Icon icon, Id id) { LoadImg(icon, id, HEROHEAD_PATH); }
    void LoadSkillImg(Icon icon, Id id) { LoadImg(icon, id, SKILLICON_PATH); }
    void LoadBuffImg(Icon icon, Id id) { LoadImg(icon, id, BUFFICON_PATH); }
    void LoadActivityImg(Icon icon, Id id) { LoadImg(icon, id, UI_ROOT); }
    void LoadActivitySideBgImg(Icon icon, Id id) { LoadImg(icon, id, UI_ROOT); }
    void LoadActivitySideTextImg(Icon icon, Id id) { LoadImg(icon, id, UI_ROOT); }
    void LoadNoticeImg(Icon icon, Id id) { LoadImg(icon, id, LANGUAGE_PATH() + "NoticeBanner/"); }
    void LoadPlayerHeadImg(Icon icon, const std::string& iconPath, Id id) { LoadImg(icon, id, iconPath); }
    void LoadImg_Path(Icon icon, Id id, const std::string& path) { LoadImg(icon, id, path); }

    // Large pictures, through a set of the caller's

    /// An empty raw image draws white: it is clear until its picture has come, and stays clear if none comes. One
    /// that shows a picture keeps it until the new one is there.
    void LoadRawImg(const Ref<RawImage>& image, const std::string& path, const Ref<ResourceSet>& res,
                    Action<> loadEnd = {});
    void LoadImg_Path(const Ref<RawImage>& image, Id id, const std::string& path, const Ref<ResourceSet>& res);
    /// A hero's portrait.
    void LoadLiHuiImg(Icon image, Id id, const Ref<ResourceSet>& res);
    void LoadLiHuiImg(const Ref<RawImage>& image, Id id, const Ref<ResourceSet>& res, Action<> LoadEnd = {});

    // Pictures that the server names

    void LoadWebImage(Icon icon, const Ref<WebResource>& url, const std::string& defaultImageUrl = {});
    void LoadWebRawImage(const Ref<RawImage>& image, const Ref<WebResource>& res,
                         const std::string& defaultImageUrl = {});

private:
    Task<> Load(Ref<Image> icon, std::string path);

    std::string _language;
    /// The number of the latest request of each image that is still loading.
    Dict<Weak<Image>, int> loadAsyncMsgs;
    static constexpr int MinSweep = 64;
    /// The number of entries at which the dead ones are next swept out.
    int sweepAt = MinSweep;
    int requestCount = 0;
};

} // namespace game
