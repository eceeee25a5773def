#pragma once

// The full-screen presentation of one hero: names, rarity, the illustration with its entry move, and a spoken line
// typed out. It moves from created (text hidden) to loaded (`isLoadOver`) to presenting (`doEffect`) to closable
// (`mayClose`) to closed: a tap on the background fades it out and then runs `clickCallBack`. A hero whose hero, text
// or model row is missing never loads: its text stays hidden until the space key, released, starts the presentation,
// as the key starts it again at any time.
// "GetCardMsgUI" wraps one in a window that the tap closes.

#include "ui/windows/View.h"

namespace game {
class AdjustTransformUtil;
class CardModel;
class RawImage;
class UINodeListTween;
} // namespace game

namespace game::summon {

class GetCardMsg final : public UIItemWidget {
public:
    static void Describe(Class<GetCardMsg>& c);

    /// Kept for the first frame.
    void SetData(int cardID, Action<> click, int query);
    void ShowData(int cardID, Action<> click, int query);
    Task<bool> LoadModel(std::string modelName);
    void CheckDoEffect(bool force);
    void DoEffect();
    void UiDoEffect();

    Ref<Label> m_real_nameTxt;
    Ref<Label> m_nameTxt;
    Ref<Label> m_cvTitleTxt;
    Ref<Label> m_cvTxt;
    Ref<Label> m_msgText;
    Ref<Label> m_jobText;
    Ref<Label> m_posText;
    Ref<Image> m_bgImg;
    Ref<Image> m_frontImg;
    Ref<Image> m_qualityImg;
    Ref<RawImage> m_lihuiImg;
    Ref<Node> m_shareTrans;
    Ref<AdjustTransformUtil> transformUtil;
    Ref<AdjustTransformUtil> transformUtil3D;
    Ref<CardModel> m_cardModel;
    Ref<UINodeListTween> listTween;
    Ref<Node> msgRoot;
    Ref<Node> m_editorRect;
    Ref<Node> shareUI; // not used

    float m_effectTime = 0.4f;
    float m_effectDelayTime = 0.1f; // not used
    bool showModelEffect = true;
    int cardTmpID = 0;
    Action<> clickCallBack;
    bool mayClose = false;
    bool addClick = false;
    bool isLoadOver = false;
    bool doEffect = false;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnClose(const Ref<Node>&);
    Routine SortModelDepth();

    int _cardID = 0;
    Action<> _click;
    int _query = 0;
};

class GetCardMsgUI final : public View {
public:
    static void Describe(Class<GetCardMsgUI>& c);

    /// Shows the hero; the tap that closes the message closes the window.
    void SetData(int cardID);

    Ref<GetCardMsg> cardMsg;

protected:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
};

} // namespace game::summon
