#pragma once

#include <string>
#include <vector>

class Logger;

// The console's copy of the engine log: it takes the lines logged since it last looked each time it is
// drawn, and its Clear empties only its own copies.
class ConsoleLog {
public:
    explicit ConsoleLog(const Logger& logger);

    void Clear();
    void Draw();
    // Copies the lines logged since the last call.
    void TakeNewLines();
    const std::vector<std::string>& Lines() const { return lines_; }

private:
    const Logger& logger_;
    std::vector<std::string> lines_;
    bool scrollToBottom_ = false;
    std::size_t copied_ = 0;
};
