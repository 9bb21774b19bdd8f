#pragma once
// The system's debug output: one line of text for whoever watches the program (standard error by default).
#include <functional>
#include <string>

namespace plat {

using TDebugSink = std::function<void(const std::string& text)>;

// Writes the text and a line end to the debug output.
void DebugOutput(const std::string& text);
// Sends the debug output to the sink (an empty sink restores standard error); returns the previous sink.
TDebugSink SetDebugSink(TDebugSink sink);
// Debugging is on while a sink is installed: detail lines (one per element of a long pass) are written only
// then, never to standard error.
bool DebugSinkInstalled();

}   // namespace plat
