#pragma once

#include <string>

// Shows the system cursor and a modal warning box; returns once it is
// closed. Headless runs log "WARNING BOX: " + text instead.
void ShowWarningBox(const std::string& text);
