/*
 * Sends each debug line to one process-wide destination: the installed sink, else standard error
 * while that switch is on, else nowhere. One mutex guards both settings, and each setter swaps in
 * the new value and returns the old one.
 */
#include "Plat.Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace plat {

namespace {

std::mutex SinkLock;
TDebugSink Sink;
bool ToStandardError = false;

}   // namespace

void DebugOutput(const std::string& text)
{
    TDebugSink sink;
    bool toStandardError = false;
    {
        std::lock_guard<std::mutex> lock(SinkLock);
        // The sink is copied under the lock and called after the lock is released, so a sink may
        // itself change the sink without deadlock.
        sink = Sink;
        toStandardError = ToStandardError;
    }
    if (sink)
        sink(text);
    else if (toStandardError)
        std::fputs((text + "\n").c_str(), stderr);
}

bool DebugSinkInstalled()
{
    std::lock_guard<std::mutex> lock(SinkLock);
    return static_cast<bool>(Sink);
}

TDebugSink SetDebugSink(TDebugSink sink)
{
    std::lock_guard<std::mutex> lock(SinkLock);
    std::swap(Sink, sink);
    return sink;
}

bool SetDebugToStandardError(bool on)
{
    std::lock_guard<std::mutex> lock(SinkLock);
    std::swap(ToStandardError, on);
    return on;
}

}   // namespace plat
