#pragma once

namespace game::battle {

/// Tests and ranges on top of a source of rates. Each of them draws exactly one.
class RateSource {
public:
    static constexpr int MAXRATIO = 10000;

    virtual int GetRate() = 0;

    bool GetRateOk(int v) { return GetRate() <= v; }
    bool GetRateOk(float v) { return DrawFraction() <= v; }
    bool GetRateOk(double v) { return static_cast<double>(GetRate()) / MAXRATIO <= v; }

    // Neither ever reaches `max`.
    int GetRange(int min, int max);
    float GetRange(float min, float max) { return (max - min) * DrawFraction() + min; }

protected:
    ~RateSource() = default;

private:
    float DrawFraction() { return static_cast<float>(GetRate()) / MAXRATIO; }
};

/// The generator that is seeded per battle, so that a battle computed twice rolls the same damage. Its state is the
/// process's: a battle that is not seeded goes on where the last one stopped.
class RateManager final : public RateSource {
public:
    static RateManager& GetInstance();

    void SetRaidSeed(int value) { newSeed = raidInitSeed = value; }
    int Seed() const { return raidInitSeed; }

    /// Negative for a negative seed.
    int GetRate() override;

private:
    int newSeed = 0;
    int raidInitSeed = 0;
};

/// The same from BaseRandom, which cannot be replayed.
class RandomManager final : public RateSource {
public:
    static RandomManager& GetInstance();

    int GetRate() override;
};

} // namespace game::battle
