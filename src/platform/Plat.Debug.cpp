#include "Plat.Debug.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace plat {

namespace {

std::mutex SinkLock;
TDebugSink Sink;

}   // namespace

void DebugOutput(const std::string& text)
{
    TDebugSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkLock);
        sink = Sink;
    }
    if (sink)
        sink(text);
    else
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

}   // namespace plat
