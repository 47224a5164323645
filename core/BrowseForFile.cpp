/*
 * Joins the dialog to the game folder's path rules.
 */
#include "core/BrowseForFile.h"

#include "core/GameFolder.h"
#include "core/GamePath.h"
#include "core/OpenFileDialog.h"

#include <filesystem>

bool BrowseForFile(std::string& out, const std::string& subfolder) {
    std::string folder = std::filesystem::current_path().string();
    if (!subfolder.empty()) {
        folder = ResolveGamePath(folder + "/" + subfolder);
    }
    OpenFileDialog dialog("Browse for file", folder, {{"All", "*.*"}, {"XML", "*.xml"}, {"Text", "*.TXT"}});
    if (!dialog.Show()) {
        return false;
    }
    std::string chosen = dialog.GetPath();
    // Rewrites chosen in place, so out receives the result whether or not the file lies inside;
    // only a cancelled dialog leaves out untouched.
    const bool inside = MakeRelativeToGameFolder(chosen);
    out = chosen;
    return inside;
}
