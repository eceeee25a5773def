#pragma once

// Where the randomness of new Guids comes from, and how often the operating system's source was asked for it.
//
// Guid::NewGuid draws from a generator that each thread seeds once, at its first identity, with 128 bits of the
// device: asking the device costs up to tens of microseconds on a virtual machine. An identity that is a key, or that
// the installation keeps, is drawn from the device whole instead.

#include "base/Guid.h"

#include <cstdint>

namespace game::GuidSource {

/// A random Guid whose every random bit comes from the device, asked anew for each one.
Guid FromDevice();

/// How many times the device was asked for 32 bits: by the calling thread, and by all threads since the start.
int64_t DeviceDrawsOnThisThread();
int64_t DeviceDraws();
/// How many Guids Guid::NewGuid has made on the calling thread.
int64_t MadeOnThisThread();

} // namespace game::GuidSource
