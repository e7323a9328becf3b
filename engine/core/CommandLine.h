#pragma once

#include "engine/log/Log.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// What the `coilfray` executable was asked to do. Every field has the value a plain start uses.
struct CommandLineOptions {
    bool headless = false;              // --headless: no window, no audio device, nothing drawn
    std::int64_t frames = 0;            // --frames N: quit after N frames; 0 runs until closed
    float fixedDeltaTime = 0.0f;        // --fixed-dt S: seconds per frame; 0 uses the wall clock
    std::uint64_t seed = 0;             // --seed N: the engine's random seed
    bool hasSeed = false;               // true when --seed was given (else the app picks one)
    std::string dataDir;                // --data-dir DIR: empty means $XDG_DATA_HOME/coilfray
    std::string assetsDir;              // --assets-dir DIR: empty means $COILFRAY_ASSETS or beside the executable
    std::string screenshot;             // --screenshot FILE: a PNG of the last frame, written at exit
    LogLevel logLevel = LogLevel::Info; // --log-level LEVEL
    bool help = false;                  // --help: print Usage() and exit successfully

    bool UsesFixedDelta() const { return fixedDeltaTime > 0.0f; }
};

// Parses the executable's options. Both "--name value" and "--name=value" are accepted; a later
// option overrides an earlier one.
class CommandLine {
public:
    // Parses argv (argv[0], the program name, is skipped). Returns false with `error` set to a
    // one-line message naming the offending option when an option is unknown, lacks its value,
    // has a bad value, or options conflict (--screenshot with --headless). `options` is only
    // meaningful when it returns true.
    static bool Parse(int argc, const char* const* argv, CommandLineOptions& options, std::string& error);
    // The same over the arguments alone (no program name).
    static bool Parse(std::span<const std::string_view> args, CommandLineOptions& options, std::string& error);
    // The text --help prints: one line per option.
    static std::string Usage(std::string_view program = "coilfray");
};

} // namespace engine
