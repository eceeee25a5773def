#include "engine/input/ScriptPlayer.h"
#include "tests/engine/support/EngineTest.h"

namespace game {
namespace {

using State = ScriptPlayer::State;
using testing::HasSubstr;

class ScriptPlayerTest : public EngineTest {
protected:
    /// Frames of `frameSeconds`, each followed by a step of the script, until it stops or `seconds` have passed.
    State PlayFor(ScriptPlayer& player, double frameSeconds, double seconds) {
        backend.frameSeconds = frameSeconds;
        State state = State::Running;
        for (int frame = 0; frame < seconds / frameSeconds && state == State::Running; ++frame) {
            Step();
            state = player.Step();
        }
        return state;
    }

    static ScriptPlayer Read(const std::string& script) {
        return ScriptPlayer(script, [](const std::string&) {});
    }
};

// A loaded machine runs fewer frames than the seconds would give, and a stalled one hardly any: the first waits for the
// frames, the second gives up at the bound that seconds alone set.
TEST_F(ScriptPlayerTest, AWaitGivesUpOnceBothItsSecondsAndItsFramesHavePassedOrItsFramesStall) {
    const std::pair<double, std::string> cases[] = {
        {1.0 / 64, "gave up after 40 s and 2560 frames"},
        {1.0 / 32, "gave up after 75 s and 2400 frames"},
        {1, "gave up after 300 s and 300 frames"},
        {8, "gave up after 304 s and 38 frames"},
    };
    for (const auto& [frameSeconds, words] : cases) {
        ScriptPlayer player = Read("wait Nothing\nquit");
        EXPECT_EQ(PlayFor(player, frameSeconds, 400), State::Failed) << frameSeconds;
        EXPECT_EQ(player.error(), "line 1 (wait Nothing): " + words + ": there is no such active node");
    }

    // The frames of one wait are not those of the next.
    ScriptPlayer player = Read("wait Late\nwait Never\nquit");
    PlayFor(player, 1.0 / 32, 74);
    Build("<Node name='Late'/>");
    EXPECT_EQ(PlayFor(player, 1.0 / 32, 74), State::Running);
    EXPECT_EQ(PlayFor(player, 1.0 / 32, 2), State::Failed);
    EXPECT_THAT(player.error(), HasSubstr("line 2 (wait Never): gave up after 75 s and 2400 frames"));
}

// Counted, not copied: a count of an int's range costs nothing until the bound on a file's steps refuses it.
TEST_F(ScriptPlayerTest, ARepeatIsCountedAndAFilePlaysAtMostItsStepLimit) {
    std::string nested;
    for (int depth = 0; depth < 40; ++depth)
        nested += "repeat 2\n";
    nested += "back\n";
    for (int depth = 0; depth < 40; ++depth)
        nested += "end\n";
    std::string plain;
    for (int line = 0; line <= ScriptPlayer::StepLimit; ++line)
        plain += "back\n";
    const std::pair<std::string, std::string> cases[] = {
        {"repeat 2147483647\nsleep 0\nend", "line 1 (repeat 2147483647): the file would play more than 100000 steps"},
        {"repeat 2147483648\nsleep 0\nend", "line 1 (repeat 2147483648): not a number of times from 1"},
        {nested, "line 24 (repeat 2): the file would play more than 100000 steps"}, // 2 to the 17th
        {"repeat 100000\nback\nend", ""},
        {"repeat 50000\nback\nspace\nend\nquit", "line 5 (quit): the file would play more than 100000 steps"},
        {plain, "line 100001 (back): the file would play more than 100000 steps"},
        {"back\nrepeat 2\nend", "line 2 (repeat 2): there is nothing to repeat"},
        {"repeat 3\nback\nrepeat 2\n# only a comment\nend\nend", "line 3 (repeat 2): there is nothing to repeat"},
    };
    for (const auto& [script, error] : cases) {
        const ScriptPlayer player = Read(script);
        EXPECT_EQ(player.error(), error) << script.substr(0, 40);
    }

    int shots = 0;
    ScriptPlayer player("repeat 99999\nshot a.png\nend\nquit", [&](const std::string&) { ++shots; });
    for (int step = 0; step < 99999; ++step)
        ASSERT_EQ(player.Step(), State::Running) << step;
    EXPECT_EQ(player.Step(), State::Quit);
    EXPECT_EQ(shots, 99999);
}

// Saved in the shots folder, and nowhere else: no folder, nothing that leads out.
TEST_F(ScriptPlayerTest, AShotIsAPlainFileNameOfItsFolder) {
    const std::string longest(ScriptPlayer::ShotNameBytes, 'x');
    for (const std::string& name : {std::string("a.png"), std::string("a b.png"), std::string("..a.png"), longest}) {
        std::string taken;
        ScriptPlayer player("shot " + name + "\nquit", [&](const std::string& file) { taken = file; });
        EXPECT_EQ(PlayFor(player, 1.0 / 64, 1), State::Quit) << player.error();
        EXPECT_EQ(taken, name);
    }
    const std::string names[] = {"/tmp/a.png", "../x.png", "a/b.png",   ".",
                                 "..",         "a\\b.png", "a\x01.png", longest + "x"};
    for (const std::string& name : names) {
        const ScriptPlayer player = Read("back\nshot " + name + "\nquit");
        EXPECT_THAT(player.error(), HasSubstr("not a plain file name of at most 242 bytes")) << name;
        EXPECT_TRUE(player.error().starts_with("line 2 (shot ")) << player.error();
    }
}

// A sleep ends within the bound that a wait has, and NaN, which no time reaches, is no number of seconds.
TEST_F(ScriptPlayerTest, ASleepIsANumberOfSecondsUpToItsLimit) {
    for (const char* seconds : {"NaN", "Infinity", "300.001", "-0.5", "1e9"}) {
        const ScriptPlayer player = Read(std::string("back\nsleep ") + seconds + "\nquit");
        EXPECT_EQ(player.error(), "line 2 (sleep " + std::string(seconds) + "): not a number of seconds from 0 to 300");
    }
    ScriptPlayer player = Read("sleep 300\nquit");
    EXPECT_EQ(PlayFor(player, 1, 299), State::Running) << player.error();
    EXPECT_EQ(PlayFor(player, 1, 3), State::Quit);
}

// A file that anyone may write can have a line of megabytes: a failure quotes the head of it.
TEST_F(ScriptPlayerTest, AFailureQuotesABoundedPartOfItsLine) {
    const std::string huge(2 << 20, 'x');
    const std::string cases[] = {"jump " + huge, "pick Tabs " + huge, "shot " + huge + ".png"};
    for (const std::string& script : cases) {
        ScriptPlayer player = Read(script);
        EXPECT_EQ(PlayFor(player, 8, 400), State::Failed); // frames that stall, for fewer looks at the long text
        EXPECT_LT(player.error().size(), 2 * ScriptPlayer::QuotedBytes + 50) << player.error();
        EXPECT_TRUE(player.error().starts_with("line 1 (" + script.substr(0, 20))) << player.error();
    }
}

// A line past the bound fails the file before a step, whatever it holds: a tap would otherwise wait its whole patience
// for a node of that name. One at the bound plays.
TEST_F(ScriptPlayerTest, ALineOfMoreThanItsBoundFailsTheFileAtOnce) {
    const size_t bound = ScriptPlayer::LineBytesLimit;
    const auto padded = [](const std::string& head, size_t bytes) {
        return head + std::string(bytes - head.size(), 'x');
    };
    const std::pair<std::string, std::string> cases[] = {
        {padded("tap ", bound + 1), "line 2 (tap xxx"},
        {padded("# ", bound + 1), "line 2 (# xxx"},
        {std::string(bound + 1, ' '), "line 2 ()"},
        {padded("tap ", 2 << 20), "line 2 (tap xxx"},
    };
    for (const auto& [line, quoted] : cases) {
        ScriptPlayer player = Read("back\n" + line + "\nquit");
        EXPECT_EQ(player.Step(), State::Failed) << line.size();
        EXPECT_TRUE(player.error().starts_with(quoted)) << player.error();
        EXPECT_TRUE(player.error().ends_with(": a line has more than 1024 bytes")) << player.error();
        EXPECT_LT(player.error().size(), ScriptPlayer::QuotedBytes + 80) << player.error();
    }

    for (const std::string& line : {padded("# ", bound), "sleep 0" + std::string(bound - 7, ' ')}) {
        ScriptPlayer player = Read("back\n" + line + "\nquit");
        EXPECT_EQ(PlayFor(player, 1.0 / 64, 1), State::Quit) << player.error();
    }
}

} // namespace
} // namespace game
