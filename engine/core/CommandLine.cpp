/*
 * Turns the argument list into CommandLineOptions, stopping at the first error. The argv overload
 * wraps the arguments in views and hands them to the span overload, which splits off inline
 * values, looks the name up in OPTIONS to learn whether a value is due, and lets Apply check and
 * store it. Conflicts between options are tested once all are read. A new option needs a row in
 * OPTIONS, a branch in Apply and a line in Usage.
 */
#include "engine/core/CommandLine.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <optional>
#include <vector>

namespace engine {

namespace {

// The longest frame delta worth asking for; anything longer is almost surely a typo (ms for s).
constexpr float MAX_FIXED_DELTA = 1.0f;

// Accepts digits that fill the whole text and fit T. The sign test matters for signed types, where
// from_chars would take "-5". Text such as "12abc" stops at the "a" and fails, though value has
// already become 12.
template <typename T>
bool ParseInteger(std::string_view text, T& value) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool ParseSeconds(std::string_view text, float& value) {
    if (text.empty() || text.front() == '+') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars also reads "inf" and "nan", which the isfinite test turns away. A negative number
    // passes here and is left to the caller's range check.
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

struct OptionSpec {
    std::string_view name;
    bool takesValue;
};

// takesValue decides whether Parse consumes a value or refuses one.
constexpr OptionSpec OPTIONS[] = {
    {"--headless", false}, {"--frames", true},     {"--fixed-dt", true},  {"--seed", true},
    {"--data-dir", true},  {"--screenshot", true}, {"--log-level", true}, {"--help", false},
    {"--assets-dir", true},
};

const OptionSpec* FindOption(std::string_view name) {
    for (const OptionSpec& spec : OPTIONS) {
        if (spec.name == name) return &spec;
    }
    return nullptr;
}

// Applies one option; returns the error message, or nothing on success.
std::optional<std::string> Apply(std::string_view name, std::string_view value, CommandLineOptions& options) {
    if (name == "--headless") {
        options.headless = true;
    } else if (name == "--help") {
        options.help = true;
    } else if (name == "--frames") {
        if (!ParseInteger(value, options.frames)) {
            return fmt::format("--frames expects a whole number of frames (0 or more), got '{}'", value);
        }
    } else if (name == "--fixed-dt") {
        float seconds = 0.0f;
        // Zero is refused because a stored 0 means the wall clock. 0.016 and 1 pass; 16, a likely
        // slip for milliseconds, does not.
        if (!ParseSeconds(value, seconds) || seconds <= 0.0f || seconds > MAX_FIXED_DELTA) {
            return fmt::format("--fixed-dt expects seconds per frame, above 0 and at most {}, got '{}'",
                               MAX_FIXED_DELTA, value);
        }
        options.fixedDeltaTime = seconds;
    } else if (name == "--seed") {
        if (!ParseInteger(value, options.seed)) {
            return fmt::format("--seed expects a non-negative whole number, got '{}'", value);
        }
        // Tells an explicit --seed 0 from no seed at all, since both leave seed at 0.
        options.hasSeed = true;
    } else if (name == "--data-dir") {
        if (value.empty()) return std::string("--data-dir expects a directory, got an empty path");
        options.dataDir = value;
    } else if (name == "--assets-dir") {
        if (value.empty()) return std::string("--assets-dir expects a directory, got an empty path");
        options.assetsDir = value;
    } else if (name == "--screenshot") {
        if (value.empty()) return std::string("--screenshot expects a file path, got an empty path");
        options.screenshot = value;
    } else if (name == "--log-level") {
        if (!Log::ParseLevel(value, options.logLevel)) {
            return fmt::format("--log-level expects debug, info, warning, error or none, got '{}'", value);
        }
    } else {
        // Parse has already looked the name up, so this is reached only by an option that has a
        // row in OPTIONS but no branch above.
        return fmt::format("unknown option '{}' (see --help)", name);
    }
    return std::nullopt;
}

} // namespace

bool CommandLine::Parse(int argc, const char* const* argv, CommandLineOptions& options, std::string& error) {
    std::vector<std::string_view> args;
    // A null entry becomes an empty view, because building a string_view from a null pointer is
    // undefined.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args, options, error);
}

bool CommandLine::Parse(std::span<const std::string_view> args, CommandLineOptions& options, std::string& error) {
    // Starting from defaults keeps values of an earlier parse out of a reused object.
    options = CommandLineOptions{};
    error.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view name = args[i];
        std::string_view value;
        bool inlineValue = false;
        if (!name.starts_with("--")) {
            error = fmt::format("unexpected argument '{}' (options start with --; see --help)", name);
            return false;
        }
        // Splits at the first equals sign, so "--data-dir=a=b" gives the value "a=b". inlineValue
        // tells "--frames=", an empty value, from "--frames", which takes the next argument.
        if (const std::size_t equals = name.find('='); equals != std::string_view::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            inlineValue = true;
        }
        const OptionSpec* spec = FindOption(name);
        if (!spec) {
            error = fmt::format("unknown option '{}' (see --help)", name);
            return false;
        }
        if (spec->takesValue) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) {
                    error = fmt::format("{} needs a value", name);
                    return false;
                }
                // The next argument is taken whatever it looks like: "--data-dir --help" names a
                // directory called "--help". Advancing i keeps the loop from reading it again as
                // an option.
                value = args[++i];
            }
        } else if (inlineValue) {
            error = fmt::format("{} takes no value, got '{}'", name, value);
            return false;
        }
        if (auto failure = Apply(name, value, options)) {
            error = std::move(*failure);
            return false;
        }
    }
    // Tested after the loop because the two options may come in either order. With --help the pair
    // is let through, so the request for the usage text still succeeds.
    if (options.headless && !options.screenshot.empty() && !options.help) {
        error = "--screenshot needs a renderer, but --headless draws nothing; drop one of them";
        return false;
    }
    return true;
}

// The joined literals form one fmt format string whose single placeholder is the program name; a
// literal brace added to the text would have to be doubled.
std::string CommandLine::Usage(std::string_view program) {
    return fmt::format(
        "usage: {} [options]\n"
        "  --headless          run without a window or audio device (nothing is drawn)\n"
        "  --frames N          quit after N frames (0, the default, runs until the window closes)\n"
        "  --fixed-dt S        advance every frame by S seconds instead of the wall clock\n"
        "  --seed N            seed the random numbers (a fixed seed and delta make runs repeatable)\n"
        "  --data-dir DIR      keep settings and saves in DIR (default $XDG_DATA_HOME/coilfray)\n"
        "  --assets-dir DIR    read the game's assets from DIR (default: beside the executable)\n"
        "  --screenshot FILE   write the last frame to FILE as PNG at exit (needs a window)\n"
        "  --log-level LEVEL   debug, info, warning, error or none (default info)\n"
        "  --help              print this text and exit\n",
        program);
}

} // namespace engine
