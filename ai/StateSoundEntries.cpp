/*
 * Turns a list of short texts into pairs of state and sound number, one pair per text and in the
 * same order, even for texts that are malformed.
 */
#include "ai/StateSoundEntries.h"

#include <cctype>

#include "core/Model.h"

namespace {

constexpr int kNoState = -1;
constexpr int kNoSound = -1;

int StateNamedIn(const std::string& text, const std::vector<StateSoundAction>& actions, int previous) {
    for (const StateSoundAction& action : actions) {
        if (text.find(action.word) != std::string::npos)
            return action.state;
    }
    return previous;
}

int SoundNamedIn(const std::string& text) {
    const std::size_t dash = text.find('-');
    // The cast matters because isdigit is undefined for negative char values.
    if (dash == std::string::npos || dash + 1 >= text.size() ||
        !std::isdigit(static_cast<unsigned char>(text[dash + 1]))) {
        Model::Instance()->GetLogger().Log(true, 1, "Wrong sound_array format! Please check your formatting!");
        return kNoSound;
    }
    // Only one digit is read: "IDLE-12" gives sound 1.
    return text[dash + 1] - '0';
}

} // namespace

std::vector<StateSound> ReadStateSounds(const std::vector<std::string>& texts,
                                        const std::vector<StateSoundAction>& actions) {
    std::vector<StateSound> sounds;
    int state = kNoState;
    for (const std::string& text : texts) {
        // The state carries over between texts: "IDLE-0" followed by "-2" gives Idle sounds 0 and
        // 2.
        state = StateNamedIn(text, actions, state);
        sounds.push_back(StateSound{state, SoundNamedIn(text)});
    }
    return sounds;
}
