/*
 * Drives the shared HeroSoundMgr and checks which voice line it picks, which subtitle it returns,
 * what it leaves in playingSoundID and whether the voice source really plays. The fixture opens
 * the voice after entering the game, and its helpers step the game before they look at the sound.
 * Where a test replaces tables, it does so before EnterGame. The length of a clip serves as its
 * fingerprint, so a line can be recognised without knowing its sound ID.
 */
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "framework/BaseRandom.h"
#include "heroes/hero_widgets/api/HeroSoundMgr.h"
#include "resources/audio/AudioManager.h"
#include "shell/main/GameMain.h"

#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"

namespace game::hero_widgets {
namespace {

class HeroSoundTest : public HeroWidgetsTest {
protected:
    // Runs the base's entry first, so whatever that leaves in voiceOpen is overwritten with true.
    void EnterGame() {
        HeroWidgetsTest::EnterGame();
        GameMain::singleton()->voiceOpen = true;
    }

    /// Whether the voice channel plays.
    bool Playing() {
        // Asking moves the game on: the two steps give a start or stop requested just before time
        // to reach the voice source.
        Step(2);
        return GameMain::singleton()->voiceSource()->isPlaying();
    }
    /// The length of the clip that a line started, which tells the sample clips apart; 0 when none started.
    float Started(const std::function<std::string(Action<float>)>& play, std::string& text) {
        // The callback may run inside play or during the two steps after it; length is read last,
        // so both are seen.
        float length = 0;
        text = play([&](float seconds) { length = seconds; });
        Step(2);
        return length;
    }

    const Ref<HeroSoundMgr> sounds = HeroSoundMgr::Get();
};

// The sample clips have lengths of their own: greeting 0.5 s, daily 0.6, mutual 0.7, cheer 0.8, story 1.
constexpr float Daily = 0.6f, Mutual = 0.7f, Story = 1.0f;

TEST_F(HeroSoundTest, ALineComesWithTheSubtitleOfTheVoiceItStarts) {
    EnterGame();
    std::string text;
    // A daily line is drawn by chance, so either subtitle is right, but both belong to sound 2503
    // and its 0.6 s clip.
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(
            Started([&](Action<float> c) { return sounds->PlayHeroSound(Brann, HeroSoundType::Daily, c); }, text),
            Daily, 0.01);
        EXPECT_THAT(text, testing::AnyOf("The road is long today.", "My boots need mending."));
        EXPECT_EQ(sounds->playingSoundID, 2503);
        sounds->StopPlayHeroSound();
        EXPECT_FALSE(Playing());
    }

    int played = -1;
    // The greeting isn't known beforehand, so the expected text follows from the sound ID that the
    // call writes to played.
    const std::string greeting = sounds->PlayHeroSound(Brann, HeroSoundType::Greet, played);
    EXPECT_EQ(greeting, played == 2501 ? "Brann, at your side." : "Shields up, friend.");
    // The expected words are joined by no-break spaces (U+00A0); the same sentence with plain
    // spaces would not match.
    EXPECT_EQ(sounds->PlayHeroSoundByIndex(Brann, HeroSoundType::Story, 0),
              "Brann\u00A0grew\u00A0up\u00A0where\u00A0the\u00A0river\u00A0splits\u00A0in\u00A0two.");
    EXPECT_EQ(sounds->playingSoundID, 2505);
    EXPECT_TRUE(Playing());
    EXPECT_EQ(sounds->GetSoundTextByIndex(Brann, HeroSoundType::Mutually, 1), "I would follow you anywhere.");
}

TEST_F(HeroSoundTest, AMutualLineBeyondTheListIsTheFirst) {
    EnterGame();
    // The relation counts from 0, so 2 asks for a third line. Brann has two, and the choice falls
    // back to the first.
    ASSERT_EQ(heroes()->GetHeroSound(Brann), 2) << "the stand-in's Brann stands at the top relation";
    std::string text;
    EXPECT_NEAR(
        Started([&](Action<float> c) { return sounds->PlayHeroSound(Brann, HeroSoundType::Mutually, c); }, text),
        Mutual, 0.01);
    EXPECT_EQ(text, "You kept your word.") << "Brann has two lines";
}

TEST_F(HeroSoundTest, TheRelationChoosesTheMutualLine) {
    // Relation 2 picks the third column, whose sound 2505 is the 1 s story clip, so the length
    // alone proves the column.
    SetTable("hero_sound", "id|mutually_sound1|mutually_sound2|mutually_sound3\n1001|2504|2503|2505\n");
    SetTable("en/hero_sound_s", "id|mutually_des1|mutually_des2|mutually_des3\n1001|one|two|three\n");
    EnterGame();
    std::string text;
    EXPECT_NEAR(
        Started([&](Action<float> c) { return sounds->PlayHeroSound(Brann, HeroSoundType::Mutually, c); }, text), Story,
        0.01);
    EXPECT_EQ(text, "three");
}

// Only a line of chance draws from the shared generator: the relation's line leaves its sequence as it was.
TEST_F(HeroSoundTest, OnlyALineOfChanceDrawsARandomNumber) {
    EnterGame();
    constexpr uint64_t Seed = 7;
    const auto firstDraw = [] {
        const BaseRandom::Seeded seeded(Seed);
        return BaseRandom::Next(0, 1'000'000);
    };
    for (const auto& [type, draws] :
         {std::pair{HeroSoundType::Mutually, false}, std::pair{HeroSoundType::Daily, true}}) {
        const BaseRandom::Seeded seeded(Seed);
        sounds->PlayHeroSound(Brann, type);
        // If PlayHeroSound drew nothing, the next number equals the first one of the same seed;
        // one draw shifts the sequence.
        EXPECT_EQ(BaseRandom::Next(0, 1'000'000) != firstDraw(), draws) << static_cast<int>(type);
    }
}

TEST_F(HeroSoundTest, NoLineNoSoundOrNoTextGivesNothingOrOnlyTheText) {
    EnterGame();
    int played = -1;
    // played starts at -1, so the 0 in the first round shows that the call writes it even when no
    // line is found.
    for (const int id : {Wren, 2001, 0}) {
        EXPECT_EQ(sounds->PlayHeroSound(id, HeroSoundType::Daily), "") << id;
        EXPECT_EQ(sounds->PlayHeroSound(id, HeroSoundType::Story, played), "") << id;
        EXPECT_EQ(played, 0);
    }
    // Brann's one story line has index 0; these lie just below and just above it.
    for (const int index : {-1, 1})
        EXPECT_EQ(sounds->PlayHeroSoundByIndex(Brann, HeroSoundType::Story, index), "") << index;
    EXPECT_EQ(sounds->playingSoundID, -1);
    EXPECT_FALSE(Playing());

    // Corvin's lines have texts but no sounds.
    EXPECT_EQ(sounds->PlayHeroSoundByIndex(Corvin, HeroSoundType::Greet, 1), "Keep your head down.");
    EXPECT_EQ(sounds->playingSoundID, -1);
    EXPECT_FALSE(Playing());
}

TEST_F(HeroSoundTest, ALineWithNeitherSoundNorTextIsLogged) {
    // Sound 0 in the second column gives index 1 an entry that is within the list but has nothing
    // to play.
    SetTable("hero_sound", "id|daily_sound1|daily_sound2\n1002|2503|0\n");
    SetTable("en/hero_sound_s", "id|daily_des1|daily_des2\n1002|My lantern needs oil.|\n");
    EnterGame();
    EXPECT_EQ(sounds->PlayHeroSoundByIndex(Isolt, HeroSoundType::Daily, 1), "");
    EXPECT_TRUE(log.Saw("PlayHeroSoundImpl:heroId-1002,herosoundtype-6,soundID-0,playIndex-1"));
}

TEST_F(HeroSoundTest, StoppingLeavesAnotherFeaturesVoicePlaying) {
    EnterGame();
    sounds->PlayHeroSoundByIndex(Brann, HeroSoundType::QualityUp, 0);
    EXPECT_TRUE(Playing());
    // This voice bypasses HeroSoundMgr, which still holds the ID of its own line when it is told
    // to stop.
    AudioManager::singleton()->PlayVoice(2505);
    EXPECT_TRUE(Playing());
    sounds->StopPlayHeroSound();
    EXPECT_TRUE(Playing()) << "the other voice";
    EXPECT_EQ(sounds->playingSoundID, -1);

    // The counterpart: with its own line playing, the same call does silence the channel.
    sounds->PlayHeroSoundByIndex(Brann, HeroSoundType::Greet, 1);
    EXPECT_TRUE(Playing());
    sounds->StopPlayHeroSound();
    EXPECT_FALSE(Playing());
}

} // namespace
} // namespace game::hero_widgets
