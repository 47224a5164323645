// libFuzzer target over a whole level load from bytes, as far as it runs without a window: the
// parse, the entities and their components set up, the bodies registered with the physics world
// and the static ones in its quadtree, then a few fixed steps of the entities and the world. It
// runs in the game folder, so prefabs, notes and sounds named by the level are read as in a game.
#include <cstddef>
#include <cstdint>

#include <tinyxml2.h>

#include "core/GlobalState.h"
#include "core/LevelGrid.h"
#include "core/Model.h"
#include "physics/UPhysics.h"
#include "world/EntityList.h"

namespace {

constexpr int kSteps = 4;
constexpr float kStep = 1.0f / 60.0f;

// What one level leaves behind in the engine for the next: the grid size, the saved values and
// global variables, scene requests.
void ForgetTheLevel(Model& model) {
    model.GetPhysics().Clear();
    model.GetGlobalState() = GlobalState();
    CurrentLevelGrid() = LevelGridSize();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(reinterpret_cast<const char*>(data), size) != tinyxml2::XML_SUCCESS) {
        return 0;
    }
    Model& model = *Model::Instance();
    ForgetTheLevel(model);
    {
        EntityList level;
        level.SetLevelName("SaveFile/Fuzzed.xml");
        level.LoadLevel(document);
        level.SetupComponents();
        model.GetPhysics().BuildLevel(level.GetCollisionMatrix());
        for (int step = 0; step < kSteps; ++step) {
            level.Update(kStep);
            model.GetPhysics().Update(kStep);
        }
        model.GetPhysics().Clear();
    }
    ForgetTheLevel(model);
    return 0;
}
