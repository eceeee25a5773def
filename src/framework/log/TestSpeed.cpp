/*
 * Times a scope on the current clock and logs it when it was slow. The destructor goes through
 * Dispose to EndAndAotuLog, so a scope needs no explicit stop. An explicit Log call beforehand
 * takes the place of the automatic line.
 */
#include "framework/log/TestSpeed.h"

#include "base/Log.h"
#include "framework/log/ILog.h"
#include "framework/log/MyLog.h"
#include "framework/time/Clock.h"

namespace game {

TestSpeed::TestSpeed(std::string name, double max_speed)
    : name(std::move(name)), MaxSpeed(max_speed), began(Clock::Current().Elapsed()) {}

TestSpeed TestSpeed::Begin(std::string name, double max_speed) {
    // Must stay a direct return of a temporary: copying is deleted, so a named local could not be
    // returned.
    return TestSpeed(std::move(name), max_speed);
}

TestSpeed::~TestSpeed() {
    RunGuarded("TestSpeed", [this] { Dispose(); });
}

double TestSpeed::elapsed() const {
    return use_time ? *use_time : (Clock::Current().Elapsed() - began).totalSeconds();
}

bool TestSpeed::End() {
    // elapsed gives back a stored time, so a second End, such as the destructor's, keeps the first
    // reading.
    use_time = elapsed();
    return *use_time >= MaxSpeed;
}

void TestSpeed::Log(std::string_view content) {
    hasWrite = true;
    const std::string line = content.empty()
                                 ? Format("test speed {0} use time:{1}", name, elapsed())
                                 : Format("test speed {0} use time:{1},content:{2}", name, elapsed(), content);
    const UnShowLogBlock quiet = MyLog::BeginUnShowBlock();
    if (const Ref<ILog> log = MyLog::DefaultLog())
        log->Log(line);
    else
        MyLog::Log(line);
}

bool TestSpeed::EndAndAotuLog(std::string_view content) {
    if (!End())
        return false;
    if (!hasWrite)
        Log(content);
    return true;
}

} // namespace game
