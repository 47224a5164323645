#pragma once

#include <string>
#include <utility>
#include <vector>

enum class FileDialogResult { Chosen, Cancelled, Unavailable };

// The desktop's open-file dialog (zenity), started without a shell. Filters
// are (name, pattern) pairs. A chosen file's absolute path goes to path.
FileDialogResult RunFileDialog(const std::string& title, const std::string& folder,
                               const std::vector<std::pair<std::string, std::string>>& filters, std::string& path);
