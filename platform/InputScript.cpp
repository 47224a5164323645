/*
 * Turns a text script of timed input into commands ordered by frame. ParseInputScript strips each
 * line, reads its frame number and command name, and passes the remainder to ParseCommand both as
 * words and as raw text. The first bad line ends the parse with its number and a message. The
 * caller's list is replaced only when the whole script is good.
 */
#include "platform/InputScript.h"

#include "platform/GamePadState.h"
#include "platform/KeyNames.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <locale>
#include <sstream>

namespace {

using Kind = ScriptCommand::Kind;

// Removes a comment: a "#" at the start of a word.
std::string StripComment(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        // A "#" inside a word is kept, so "shot a#1.png" survives whole while "tap A # jump" loses
        // its tail.
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
            return line.substr(0, i);
        }
    }
    return line;
}

std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

bool ParseInt(const std::string& text, int& value) {
    std::istringstream in(text);
    in >> value;
    // Reaching the end means the whole text was used: "12" passes, "12x" stops at the x and is
    // refused.
    return !in.fail() && in.eof();
}

bool ParseFloat(const std::string& text, float lowest, float highest, float& value) {
    std::istringstream in(text);
    // The decimal sign is a point whatever the global locale is.
    in.imbue(std::locale::classic());
    in >> value;
    return !in.fail() && in.eof() && std::isfinite(value) && value >= lowest && value <= highest;
}

bool ParseSide(const std::string& text, int& side) {
    if (text == "L" || text == "R") {
        // Left is 0 and right is 1; the stick and trigger commands carry this in code.
        side = text == "R" ? 1 : 0;
        return true;
    }
    return false;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    // Strictly longer, so a bare ".png" without a name does not pass.
    return text.size() > suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Parses the part after the frame number; returns an error text or "".
std::string ParseCommand(const std::string& name, const std::vector<std::string>& args, const std::string& rest,
                         ScriptCommand& command) {
    auto expect = [&args](std::size_t count) { return args.size() == count; };
    if (name == "down" || name == "up" || name == "tap") {
        // A tap is parsed as a press; ParseInputScript adds its release.
        command.kind = name == "up" ? Kind::KeyUp : Kind::KeyDown;
        // The count is tested first, so args[0] is read only when it exists. A negative code means
        // an unknown key.
        if (!expect(1) || (command.code = ScriptKeyCode(args[0])) < 0) {
            return "expected a key name or code";
        }
    } else if (name == "move") {
        command.kind = Kind::Move;
        if (!expect(2) || !ParseInt(args[0], command.x) || !ParseInt(args[1], command.y)) {
            return "expected move X Y";
        }
    } else if (name == "wheel") {
        command.kind = Kind::Wheel;
        if (!expect(1) || !ParseInt(args[0], command.x)) {
            return "expected wheel N";
        }
    } else if (name == "text" || name == "drop" || name == "dialog" || name == "shot") {
        command.kind = name == "text" ? Kind::Text : name == "drop" ? Kind::Drop : name == "dialog" ? Kind::Dialog : Kind::Shot;
        // The raw text keeps inner spacing, which the split words would lose: two spaces between
        // words stay two.
        command.text = rest;
        if (rest.empty()) {
            return "expected an argument";
        }
        if (command.kind == Kind::Shot && !EndsWith(rest, ".png")) {
            return "expected a .png file name";
        }
    } else if (name == "pad") {
        command.kind = Kind::PadConnect;
        if (!expect(1) || (args[0] != "on" && args[0] != "off")) {
            return "expected pad on|off";
        }
        command.code = args[0] == "on" ? 1 : 0;
    } else if (name == "pad-down" || name == "pad-up" || name == "pad-tap") {
        command.kind = name == "pad-up" ? Kind::PadButtonUp : Kind::PadButtonDown;
        if (!expect(1) || (command.code = GamePadBitFromName(args[0].c_str())) < 0) {
            return "expected a gamepad button name";
        }
    } else if (name == "stick") {
        command.kind = Kind::Stick;
        if (!expect(3) || !ParseSide(args[0], command.code) || !ParseFloat(args[1], -1.0f, 1.0f, command.valueX) ||
            !ParseFloat(args[2], -1.0f, 1.0f, command.valueY)) {
            return "expected stick L|R X Y with X and Y in -1..1";
        }
    } else if (name == "trigger") {
        command.kind = Kind::Trigger;
        if (!expect(2) || !ParseSide(args[0], command.code) || !ParseFloat(args[1], 0.0f, 1.0f, command.valueX)) {
            return "expected trigger L|R V with V in 0..1";
        }
    } else if (name == "quit") {
        command.kind = Kind::Quit;
        if (!expect(0)) {
            return "quit takes no argument";
        }
    } else {
        return "unknown command '" + name + "'";
    }
    return "";
}

} // namespace

bool ParseInputScript(std::istream& in, std::vector<ScriptCommand>& commands, ScriptError& error) {
    std::vector<ScriptCommand> parsed;
    std::string line;
    // Blank and comment lines are counted too, so an error number matches the line in the script.
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        const std::string record = Trim(StripComment(line));
        if (record.empty()) {
            continue;
        }
        std::istringstream words(record);
        std::string frameText;
        std::string name;
        // The frame is read as text so that ParseInt can refuse "5x". A line with only a frame
        // leaves the name empty and fails as an unknown command.
        words >> frameText >> name;
        ScriptCommand command;
        if (!ParseInt(frameText, command.frame) || command.frame < 0) {
            error = {lineNumber, "expected a frame number"};
            return false;
        }
        std::string rest;
        std::getline(words, rest);
        rest = Trim(rest);
        std::vector<std::string> args;
        std::istringstream argWords(rest);
        for (std::string word; argWords >> word;) {
            args.push_back(word);
        }
        const std::string problem = ParseCommand(name, args, rest, command);
        if (!problem.empty()) {
            error = {lineNumber, problem};
            return false;
        }
        parsed.push_back(command);
        if (name == "tap" || name == "pad-tap") {
            // "10 tap A" yields a press at frame 10 and a release at 12; the copied command keeps
            // the key code.
            command.frame += 2;
            command.kind = name == "tap" ? Kind::KeyUp : Kind::PadButtonUp;
            parsed.push_back(command);
        }
    }
    // Lines may be out of order, and a tap at 10 puts its release at 12 ahead of a following line
    // for 11. The stable sort keeps script order within a frame.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
    commands = std::move(parsed);
    return true;
}
