#pragma once
// The system's debug output: one line of text for whoever debugs the program. The text goes to the sink
// installed, else to standard error while that channel is on (the program turns it on when debugging is
// asked for), else nowhere: a user who did not ask never sees it.
#include <functional>
#include <string>

namespace plat {

using TDebugSink = std::function<void(const std::string& text)>;

// Writes the text and a line end to the debug output.
void DebugOutput(const std::string& text);
// Sends the debug output to the sink (an empty sink restores the default); returns the previous sink.
TDebugSink SetDebugSink(TDebugSink sink);
// Turns the standard-error channel on or off (off at start); returns its previous state.
bool SetDebugToStandardError(bool on);
// Debugging is on while a sink is installed: detail lines (one per element of a long pass) are written only
// then, never to standard error.
bool DebugSinkInstalled();

}   // namespace plat
