#include "battle/replay/fighter/FighterMotion.h"
#include "battle/stage/fighters/FightConst.h"

#include <gtest/gtest.h>

namespace game::replay {
namespace {

/// A motion whose clips all last a second, playing `first` once.
FighterMotion Playing(const std::string& first) {
    battle::FightConst::InitData();
    FighterMotion motion;
    motion.clipLength = [](const std::string&) { return 1.0f; };
    motion.SetAction(first, false);
    return motion;
}

// What the model takes after a fall, the motion takes, and nothing else: a hit that lands in the frame of the blow
// that fells its target does not stand it up again, neither at once nor when the fall ends.
TEST(MotionTest, AFallTakesOnlyWhatTheModelLetsFollowIt) {
    struct Case {
        const char* playing;
        const char* asked;
        bool onceThenLoop;
        const char* then;       // what plays at once
        const char* afterwards; // a second and a half later
    };
    const Case cases[] = {
        {"dead", "hurt1", false, "dead", "dead"},
        {"dead", "stand", false, "dead", "dead"},
        {"dead", "born_up", true, "dead", "dead"},
        {"injury", "hurt2", false, "injury", "injury"},
        {"injury", "stand", false, "injury", "injury"},
        {"injury", "hurt1", true, "injury", "injury"}, // its loop does not take the fall's place at its end either
        {"injury", "injury_stand", false, "injury_stand", "injury_stand"},
        {"injury", "walk", false, "walk", "stand"},
        {"injury_stand", "stand", false, "injury_stand", "injury_stand"},
        {"injury_stand", "walk", false, "walk", "stand"},
        {"hurt1", "dead", false, "dead", "dead"}, // anything follows what is not a fall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.playing) + " then " + c.asked + (c.onceThenLoop ? " once" : ""));
        FighterMotion motion = Playing(c.playing);
        const int serial = motion.actionSerial;
        if (c.onceThenLoop)
            motion.SetOneceLoopAction(c.asked, "injury_stand");
        else
            motion.SetAction(c.asked, false);
        EXPECT_EQ(motion.action, c.then);
        EXPECT_EQ(motion.actionSerial > serial, motion.action != c.playing) << "the model is told only of a change";
        for (int i = 0; i < 6; ++i)
            motion.Step(0.25f);
        EXPECT_EQ(motion.action, c.afterwards);
    }
}

} // namespace
} // namespace game::replay
