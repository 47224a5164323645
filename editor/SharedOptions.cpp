/*
 * Offers shader and texture reloads, shows the loading state and frame time, and searches XML
 * files for a phrase. The file list is gathered once at construction and read again by each
 * search, whose results stay on show until the next one.
 */
#include "editor/SharedOptions.h"

#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/GamePath.h"
#include "core/Model.h"
#include "render/Graphics.h"

namespace {

// Every ".xml" file below folder, depth first and sorted within each folder; items without an extension
// are searched as folders.
void GatherXmlFiles(const std::string& folder, std::vector<std::string>& files) {
    for (const std::string& name : ListFolder(folder)) {
        const std::string path = folder + "/" + name;
        const std::string extension = GetExtension(name);
        if (extension == ".xml") {
            files.push_back(path);
        } else if (extension.empty()) {
            // A file without an extension is passed over here, and a failed query counts as not a
            // folder instead of throwing. A folder with an extension in its name is not entered.
            std::error_code error;
            if (std::filesystem::is_directory(path, error)) {
                GatherXmlFiles(path, files);
            }
        }
    }
}

std::vector<std::string> XmlFilesBelowSaveFile() {
    std::vector<std::string> files;
    GatherXmlFiles("SaveFile", files);
    return files;
}

} // namespace

SharedOptions::SharedOptions(Editor* editor) : GuiWindow(editor, "Options"), xmlFiles_(XmlFilesBelowSaveFile()) {}

// Leaves xmlFiles_ empty, so a search made from this variant finds nothing.
SharedOptions::SharedOptions(EntityList* list) : GuiWindow(list, "Options") {}

void SharedOptions::Search(const std::string& phrase) {
    results_.clear();
    for (const std::string& path : xmlFiles_) {
        std::ifstream file(path);
        std::string line;
        // Lines count from 0 and the first match ends the file, so a phrase on the third line is
        // reported as 2. An empty phrase matches the first line of any file that has one, and a
        // file that cannot be opened is skipped.
        for (int number = 0; file && std::getline(file, line); ++number) {
            if (line.find(phrase) != std::string::npos) {
                results_.emplace_back(path, number);
                break;
            }
        }
    }
}

void SharedOptions::Draw() {
    Graphics* graphics = Graphics::Current();
    // The button comes first in the condition so that it is drawn even when there is no Graphics.
    if (ImGui::Button("Recompile shaders") && graphics != nullptr) {
        graphics->LoadShaders();
    }
    if (ImGui::Button("Reload Textures") && graphics != nullptr) {
        graphics->ReloadTextures();
    }
    const bool loading = graphics != nullptr && graphics->TextureInFlight() != nullptr;
    ImGui::TextWrapped("%s", loading ? "Textures are currently being loaded." : "Textures have finished loading.");
    std::ostringstream deltaTime;
    deltaTime << "Current deltatime: " << Model::Instance()->GetDeltaTime();
    ImGui::TextWrapped("%s", deltaTime.str().c_str());
    ImGui::InputText("Search Phrase", phrase_.data(), phrase_.size());
    if (ImGui::Button("Search for xml")) {
        Search(phrase_.data());
    }
    for (const auto& [path, number] : results_) {
        ImGui::TextWrapped("%s", path.c_str());
        ImGui::TextWrapped("Line number: %d", number);
    }
}
