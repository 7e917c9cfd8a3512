#pragma once

#include <stop_token>

/// Raised inside long reads (folder walks, database walks) once their stop token has been asked to
/// stop. Not an error: whoever started the work asked for it, and catches it where the work began.
struct EStopped
{};

inline void ThrowIfStopped(const std::stop_token &stop)
{
    if (stop.stop_requested())
        throw EStopped();
}
