#pragma once

// The small parts of the chat window: its channel tabs, the emotion panel's tabs and cells, and the common words.

#include "base/Callback.h"
#include "engine/scene/Component.h"
#include "records/chat/Enums.h"

namespace game {
class Image;
class Label;
class Toggle;
} // namespace game

namespace game::chat {

class IMTabBehaviour final : public Component {
public:
    static void Describe(Class<IMTabBehaviour>& c);

    void SetSelectedCallback(Action<const Ref<IMTabBehaviour>&, bool> callback) {
        tabSecletedCallback = std::move(callback);
    }
    void Active(bool active);
    void OnTabToogleChange(bool isOn) { Active(isOn); }
    Ref<Toggle> toggle() const;

    ChannelType type = ChannelType::world;
    Ref<Node> chatScrollRect;
    Action<const Ref<IMTabBehaviour>&, bool> tabSecletedCallback;

private:
    void OnCreate() override;
    void OnToggle(bool isOn);
};

class IMPrivateTabBehaviour final : public Component {
public:
    static void Describe(Class<IMPrivateTabBehaviour>& c);

    void Active(bool active);
    void OnTabToogleChange(bool isOn) { Active(isOn); }

    Ref<Node> chatScrollRect;
};

class IMEmotionTabBehaviour final : public Component {
public:
    static void Describe(Class<IMEmotionTabBehaviour>& c);

    /// Switches the tab on, and tells its listeners once more.
    void Open();

    int tabIndex = 0;
    Ref<Toggle> toggle;

private:
    void OnCreate() override;
};

class IMEmotionItem final : public Component {
public:
    static void Describe(Class<IMEmotionItem>& c);

    int EmotionID() const { return emotionId; }
    void SetEmotionID(int id);
    void SendEmotion();

    Ref<Image> emotionImage;

private:
    void OnCreate() override;

    int emotionId = 0;
};

class IMCommonUseItem final : public Component {
public:
    static void Describe(Class<IMCommonUseItem>& c);

    void SendCommonUseMessage();

    Ref<Label> label;
};

/// Fills the emotion panel: a cell per emotion, and the common words of value 4403 (or of the template).
class EmotionPanelsInit final : public Component {
public:
    static void Describe(Class<EmotionPanelsInit>& c);

    Ref<Node> emotionTemplate;
    Ref<Node> equipmentTemplate;
    Ref<Node> wordTemplate;
    Ref<Node> emotionContainer;
    Ref<Node> equipmentContainer;
    Ref<Node> mostUseWordsContainer;
    List<int> emotionList;
    List<int> equipmentList;
    List<std::string> mostUseWords;

private:
    void OnStart() override;
};

} // namespace game::chat
