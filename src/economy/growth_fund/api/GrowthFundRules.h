#pragma once

// The growth fund's rules: how long its package is sold, and whether a step of its ladder may be fetched. Each is a
// function of the day number since the player's creation, the values, and what the player holds, so that the page asks
// it to offer a step or tip why not, the fund's logic to light its dot, and the server before it sells the package or
// pays a step:
//
//     const Ref<fund_ITEM> row = fund_Table::Find(id);
//     return RefusalOf(StepFetch{.stepExists = row != nullptr, .grade = row ? row->grade : 0, .level = PlayerLevel(),
//                                .bought = ..., .fetched = ...});   // the page's tip, or the server's refusal
//
// What only the server can tell (what the player bought, which steps it paid) it checks with its own records.

namespace game::growth_fund {

/// Days of the sale left after today, of a sale of `totalDays` on day `dayNumber` (the creation day is day 1);
/// negative once the sale is over.
inline int LeftDays(int totalDays, int dayNumber) {
    return totalDays - dayNumber;
}

/// Whether the package is sold on that day.
inline bool IsOnSale(int totalDays, int dayNumber) {
    return LeftDays(totalDays, dayNumber) >= 0;
}

// The fetch of one step of the ladder.

struct StepFetch {
    /// The fund's table has the step, which asks for that player level.
    bool stepExists = false;
    int grade = 0;
    int level = 0;
    /// The package is bought (bought at least once); the step is fetched already.
    bool bought = false;
    bool fetched = false;
};

enum class FetchRefusal {
    None,
    /// No such step.
    NoStep,
    /// The package is not bought.
    NotBought,
    /// The player's level is below the step's.
    LevelTooLow,
    /// The step has been fetched.
    Fetched,
};

/// Why the step may not be fetched, in the order in which the page asks; None when it may.
inline FetchRefusal RefusalOf(const StepFetch& s) {
    if (!s.stepExists)
        return FetchRefusal::NoStep;
    if (!s.bought)
        return FetchRefusal::NotBought;
    if (s.level < s.grade)
        return FetchRefusal::LevelTooLow;
    if (s.fetched)
        return FetchRefusal::Fetched;
    return FetchRefusal::None;
}

} // namespace game::growth_fund
