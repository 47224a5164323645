#pragma once

#include <string>

// Shows the open-file dialog titled "Browse for file" in the game folder's subfolder (none when empty),
// with the filters All, XML and Text. A chosen file inside the game folder gives its relative path in out
// and true; one outside is logged, empties out and gives false; a cancelled dialog leaves out and gives false.
bool BrowseForFile(std::string& out, const std::string& subfolder = "");
