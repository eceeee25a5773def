/*
 * Provides a fixture with a scene manager and sample scenes that note their own steps. Begin
 * starts a change of scene and returns the scene while it is still loading; Finish then steps
 * frames until its load is done. The creators and the scenes they make write into the fixture's
 * one list of notes, which must outlive them.
 */
#pragma once

#include "resources/audio/AudioHost.h"
#include "tests/ui/support/ScreenTest.h"
#include "ui/scenes/SceneBase.h"

namespace game {

/// A scene that writes down what happens to it.
class SampleScene final : public SceneBase {
public:
    explicit SampleScene(Action<std::string> note) : note(std::move(note)) {}

    void CollectResource(const Ref<ResourceCacheSet>& catchSet) override {
        note("collect " + name());
        SceneMgr::singleton()->Cache(catchSet);
    }

private:
    // The comma writes the note and then returns an empty task, so there is nothing to wait for.
    Task<> LoadSceneEndImp() override { return note("own end " + name()), Task<>(); }
    void DestroyImp() override { note("destroy " + name()); }

    Action<std::string> note;
};

/// The window layer with a scene manager, and the engine scenes "Home", "Field" and "Passage".
class SceneTest : public ScreenTest {
protected:
    struct Creater final : Object, ICreater {
        Creater(std::string type, std::vector<std::string>& notes) : type(std::move(type)), notes(notes) {}

        std::string typeName() const override { return type; }
        Ref<SceneBase> Create(const Ref<SceneDesc>&) override {
            // Captures the list itself and not the creator, so a scene does not depend on the
            // creator staying alive.
            return New<SampleScene>([&notes = notes](std::string text) { notes.push_back(std::move(text)); });
        }

        std::string type;
        std::vector<std::string>& notes;
    };

    SceneTest() : scenes(New<SceneMgr>(host->Get<AudioHost>())) {
        for (const std::string name : {"Home", "Field", "Passage"})
            Assets::Get().AddFile("Scenes/" + name + ".xml", "<Node/>");
        for (const char* type : {SceneMgr::MainSceneName, SceneMgr::BattleSceneName})
            scenes->RegCreator(New<Creater>(type, notes));
    }
    // The manager is a singleton, so a test must give up its own before the next fixture makes
    // another.
    ~SceneTest() override { scenes->ClearSingleton(); }

    Ref<SceneBase> Begin(const char* type, const char* scene, NullableString switchScene = nullptr) {
        const auto request = New<SceneAsyncData>();
        request->desc = New<SceneDesc>();
        request->desc->sceneType = type;
        request->desc->scene = scene;
        request->desc->switchScene = std::move(switchScene);
        return scenes->CreateScene(request);
    }

    // Call it while the load is running, as it waits for an event still to come. It gives up after
    // 600 frames and reports a failure, but returns the scene even then. The handler refers to a
    // local variable and must be removed before the return.
    Ref<SceneBase> Finish(const Ref<SceneBase>& scene) {
        bool finished = false;
        const EventToken token = scene->onLoadFinish.Add(scene, [&] { finished = true; });
        for (int frame = 0; frame < 600 && !finished; ++frame)
            Step();
        scene->onLoadFinish.Remove(token);
        EXPECT_TRUE(finished);
        return scene;
    }

    // Declared before the manager, and so destroyed after it.
    std::vector<std::string> notes;
    Ref<SceneMgr> scenes;
};

} // namespace game
