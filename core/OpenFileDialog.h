#pragma once

#include <string>
#include <utility>
#include <vector>

// The open-file dialog: a title, a start folder and (name, pattern) filters.
// Headless runs take the answer from the input script.
class OpenFileDialog {
public:
    OpenFileDialog(std::string title, std::string initialFolder,
                   std::vector<std::pair<std::string, std::string>> filters);

    // Shows the system cursor and the dialog; true when a file was chosen.
    bool Show();
    // The chosen file's path (absolute unless the script gave another).
    const std::string& GetPath() const { return path_; }

private:
    std::string title_;
    std::string initialFolder_;
    std::vector<std::pair<std::string, std::string>> filters_;
    std::string path_;
};
