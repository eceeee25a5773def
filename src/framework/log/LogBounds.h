#pragma once

// How much of the disk the log takes. Lines that quote a text from outside cut it (LogQuote.h), but the lines
// themselves come as often as the outside makes them: an index that lists a name a million times, a refusal retried
// each second. So the file of a run and the files kept together have bounds of their own.

#include <cstdint>

namespace game {

/// The most bytes that one run's file holds, with what it held already when it was opened to append. A start writes
/// about 7 KB up to the login, a tour of every screen 16 KB, and sixty rounds of the screens that load the most 44 KB
/// in five minutes: at that pace a whole day of play stays within this, which cuts only a flood.
constexpr int64_t RunLogBytes = int64_t{16} << 20;

/// The most bytes that the kept files take, the new run's bound among them: the oldest go at start until the rest and
/// the new run fit. It lies within the reserve that the update leaves free on the disk (BundleFiles::DiskReserve, 128
/// MiB), beside the copy of the version's index (at most 32 MiB) and the saves.
constexpr int64_t KeptLogBytes = int64_t{48} << 20;

} // namespace game
