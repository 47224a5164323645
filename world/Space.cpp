/*
 * Runs one layer of a scene: loading parses a level file, then fills the entity list and links it
 * to the layer's camera. Updates pass through to that list while the layer is active. Camera and
 * entity work happens after the layer's own graphics view is selected.
 */
#include "world/Space.h"

#include <tinyxml2.h>

#include "core/GamePath.h"
#include "core/Model.h"
#include "render/Camera.h"
#include "render/Graphics.h"
#include "world/ReadingFile.h"
#include "world/XmlError.h"

Space::Space(int id) : entityList_(std::make_unique<EntityList>()), id_(id) {}

Space::~Space() {
    SelectView();
    camera_.reset();
    entityList_.reset();
}

void Space::SelectView() const {
    if (Graphics* graphics = Graphics::Current()) {
        graphics->SetCurrentView(static_cast<unsigned>(id_));
    }
}

bool Space::Load(const std::string& path, const std::string& levelName) {
    SelectView();
    Graphics* graphics = Graphics::Current();
    if (graphics != nullptr) {
        // Destroys the old camera before the new one is constructed; assignment alone would do it
        // afterwards.
        camera_.reset();
        camera_ = std::make_unique<Camera>();
    }
    const ReadingFile reading(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    const tinyxml2::XMLError error = document.LoadFile(ResolveGamePath(path).c_str());
    if (error != tinyxml2::XML_SUCCESS) {
        Model::Instance()->GetLogger().Log(true, 1, "Error loading xml(", path, "): ", DescribeXmlError(document));
        return false;
    }
    if (graphics != nullptr) {
        graphics->SetCamera(camera_.get());
    }
    // Null without a renderer. Camera and level name are set before LoadLevel, and components are
    // set up once the level is loaded.
    entityList_->SetCamera(camera_.get());
    entityList_->SetLevelName(levelName);
    entityList_->LoadLevel(document);
    entityList_->SetupComponents();
    entityList_->CreateTitleText("Fonts/AdobeGothicStd-Bold.otf");
    return true;
}

void Space::Update(float dt) {
    if (!active) {
        return;
    }
    SelectView();
    entityList_->Update(dt);
}
