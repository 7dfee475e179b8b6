/*
 * Reads a playtest script line by line and turns each line into a call on the driver, the walker
 * or the game's data. The table kSteps is both the list of steps and their grammar: RunScriptLine
 * finds the step by the first word of its usage text, ReadArguments fills a Call according to the
 * remaining words, and the step's function then reads that Call. A new step thus needs just a
 * table row, as long as its function uses only what its usage text makes ReadArguments fill in.
 */
#include "playtest/Script.h"

#include <istream>
#include <ostream>
#include <vector>

#include "base/json/JsonWriter.h"
#include "base/text/ParseNumber.h"
#include "base/text/Strings.h"
#include "model/save/SaveData.h"
#include "playtest/Driver.h"
#include "playtest/GameState.h"
#include "playtest/Login.h"
#include "playtest/developer/DevData.h"
#include "playtest/walk/Walker.h"

namespace vask {
namespace {

/// A step's arguments, sorted by kind, and what it acts on.
struct Call {
    Driver& driver;
    std::ostream& output;
    std::string text;
    // In the order of the usage text: for "stick X Y SECONDS" the tilt is at 0 and 1 and the time
    // at 2.
    std::vector<float> numbers;
    // Stays 0 when the optional entry is left out.
    int entry = 0;

    // Valid only for steps whose usage begins its numbers with X and Y; otherwise the indices are
    // out of range.
    Vec2 point() const { return {numbers[0], numbers[1]}; }
};

struct ScriptStep {
    /// The name, then the arguments. `X`, `Y` and `SECONDS` are numbers; `TEXT` and `FILE` take the rest of the line.
    std::string_view usage;
    // A plain function pointer, so the lambdas in the table cannot capture; all they need comes
    // through the Call.
    Status (*run)(Call& call);
};

Status Print(Call& call, const std::string& line) {
    // Flushed, since whoever drives the script may wait for the line.
    call.output << line << '\n' << std::flush;
    return {};
}

// Names in capitals other than the number kinds, such as SLOT or WIDGET, arrive as a single word
// in `text`. That is why login parses its slot itself.
constexpr ScriptStep kSteps[] = {
    {"login SLOT", [](Call& call) { return LogIn(call.driver, ParseInt(call.text).value_or(-1)); }},
    {"wait SECONDS", [](Call& call) { return call.driver.Wait(call.numbers[0]); }},
    {"until SCENE", [](Call& call) { return call.driver.WaitForScene(call.text); }},
    {"tap WIDGET", [](Call& call) { return call.driver.Tap(call.text); }},
    {"touch X Y", [](Call& call) { return call.driver.Touch(call.point()); }},
    {"hold WIDGET SECONDS", [](Call& call) { return call.driver.Hold(call.text, call.numbers[0]); }},
    {"stick X Y SECONDS", [](Call& call) { return call.driver.Stick(call.point(), call.numbers[2]); }},
    {"back", [](Call& call) { return call.driver.Back(); }},
    {"type TEXT", [](Call& call) { return call.driver.Type(call.text); }},
    {"walk OBJECT", [](Call& call) { return WalkTo(call.driver, call.text); }},
    {"goto SCENE [ENTRY]", [](Call& call) { return call.driver.GoTo(call.text, call.entry); }},
    {"give NAME", [](Call& call) { return SetDevData(call.text); }},
    {"shot FILE", [](Call& call) { return call.driver.Screenshot(call.text); }},
    {"save", [](Call& call) { return Print(call, SaveData::GetJson()); }},
    {"state", [](Call& call) { return Print(call, ToJson(ObserveGame())); }},
};

// Cuts the first word off `text` and trims the rest, so the next call starts on a word again:
// "hold ok 2" gives "hold" and leaves "ok 2". Text that starts with a blank would give an empty
// word, so callers trim first.
std::string_view TakeWord(std::string_view& text) {
    const std::string_view word = text.substr(0, text.find_first_of(" \t"));
    text = Trim(text.substr(word.size()));
    return word;
}

/// False when the arguments do not fit the parameters.
bool ReadArguments(std::string_view parameters, std::string_view arguments, Call& call) {
    while (!parameters.empty()) {
        const std::string_view kind = TakeWord(parameters);
        const bool takesRest = kind == "TEXT" || kind == "FILE";
        // TEXT and FILE keep their inner blanks and leave nothing over, so they work only as the
        // last parameter.
        const std::string_view word = takesRest ? std::exchange(arguments, {}) : TakeWord(arguments);
        // The arguments have run out. That is fine only for a parameter in square brackets: "goto
        // Town" passes with entry 0, while "hold ok" fails for want of SECONDS.
        if (word.empty()) return kind.starts_with('[');

        if (kind == "[ENTRY]") {
            const std::optional<int> entry = ParseInt(word);
            if (!entry) return false;
            call.entry = *entry;
        } else if (kind == "X" || kind == "Y" || kind == "SECONDS") {
            const std::optional<float> number = ParseFloat(word);
            if (!number || (kind == "SECONDS" && *number < 0)) return false;
            call.numbers.push_back(*number);
        } else {
            call.text = word;
        }
    }
    // Words left over are an error, so "goto Town 2 3" is refused and not run with the 3 ignored.
    return arguments.empty();
}

}  // namespace

Status RunScriptLine(Driver& driver, std::string_view line, std::ostream& output) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return {};

    const std::string_view name = TakeWord(line);
    for (const ScriptStep& step : kSteps) {
        std::string_view parameters = step.usage;
        // TakeWord also removes the name from `parameters`, which leaves just the parameters for
        // ReadArguments.
        if (TakeWord(parameters) != name) continue;
        Call call{driver, output};
        return ReadArguments(parameters, line, call) ? step.run(call) : Fail("expected \"{}\"", step.usage);
    }
    return Fail("no such step");
}

Status RunScript(Driver& driver, std::istream& script, std::ostream& output) {
    std::string line;
    // Blank lines and comments are counted too, so the number in an error matches the line in the
    // script.
    for (int number = 1; std::getline(script, line); ++number) {
        const Status done = RunScriptLine(driver, line, output);
        if (!done) return Fail("line {}, \"{}\": {}", number, Trim(line), done.error().message);
    }
    return {};
}

}  // namespace vask
