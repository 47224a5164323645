/*
 * Checks components before a save and stops at the first placeholder, so one refusal gives one log
 * line.
 */
#include "world/SaveGuard.h"

#include "core/Model.h"
#include "world/Component.h"

namespace {

void Refuse(const std::string& file, std::string_view name) {
    Model::Instance()->GetLogger().Log(true, 1, "Not saving ", file, ": the ", std::string(name),
                                       " component is not built yet and would lose its fields.");
}

} // namespace

// An empty list may be saved. Call this before opening the file for writing, as it only answers
// and blocks nothing itself.
bool MaySaveOver(const std::string& file, const std::vector<const Component*>& components) {
    for (const Component* component : components) {
        if (component->IsPlaceholder()) {
            Refuse(file, ComponentName(component->GetType()));
            return false;
        }
    }
    return true;
}
