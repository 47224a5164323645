/*
 * Draws the editing controls for event lists and applies each edit to the field's cache at once.
 * In one frame the size input and the clipboard buttons settle a wanted count, the list is resized
 * to it, and the events are then drawn in turn. Edits that destroy cached events also drop the
 * armed pick targets; moving and appending do not, since the event objects themselves survive.
 * Clones and fresh events are checked for null before they enter a list, so the drawing code can
 * dereference entries directly.
 */
#include "world/EventListEditor.h"

#include <imgui.h>

#include <string>
#include <utility>

#include "core/EditorGui.h"
#include "core/Model.h"
#include "events/Event.h"
#include "world/CallableField.h"
#include "world/EditorIcons.h"
#include "world/EventListField.h"
#include "world/Factories.h"
#include "world/GeneralCallableFunction.h"
#include "world/ListFieldEditor.h"
#include "world/NameChoices.h"

namespace {

constexpr float kEventIconSize = 13.0f;

// Destroyed events may hold what a pick was armed on.
void ForgetPicks() { Model::Instance()->GetConfig().ClearPickTargets(); }

// A new event of the type with its editor type set and its caches refreshed; null without a factory.
std::unique_ptr<Event> FreshEvent(EventType type) {
    std::unique_ptr<Event> event = CreateEvent(type);
    if (event != nullptr) {
        event->SetEditorType(type);
        event->Pull();
    }
    return event;
}

// Keeps count in step with the list, because DrawEvents resizes the list to count right
// afterwards. After cutting 4 events, a count left at 4 would make ResizeEventList fill the
// emptied list with 4 new ones.
void DrawClipboardButtons(EventList& list, int& count) {
    EventList& clipboard = Model::Instance()->GetConfig().GetEventClipboard();
    {
        const EditorIdScope id(0);
        if (ImGui::Button("Cut")) {
            clipboard.clear();
            AppendEventClones(list, clipboard);
            list.clear();
            count = 0;
            ForgetPicks();
        }
    }
    ImGui::SameLine();
    {
        const EditorIdScope id(0);
        if (ImGui::Button("Copy")) {
            clipboard.clear();
            AppendEventClones(list, clipboard);
        }
    }
    ImGui::SameLine();
    {
        const EditorIdScope id(0);
        // An empty clipboard leaves the list untouched instead of clearing it.
        if (ImGui::Button("Paste") && !clipboard.empty()) {
            list.clear();
            AppendEventClones(clipboard, list);
            count = static_cast<int>(list.size());
            ForgetPicks();
        }
    }
    ImGui::SameLine();
    const EditorIdScope id(0);
    if (ImGui::Button("Append to back") && !clipboard.empty()) {
        AppendEventClones(clipboard, list);
        count = static_cast<int>(list.size());
    }
}

void ResizeEventList(EventList& list, int count) {
    const std::size_t wanted = EditedListSize(count, list.size());
    while (list.size() < wanted) {
        std::unique_ptr<Event> event = FreshEvent(EventTypes::ActivateFunction);
        // Stops when no event can be made: the list would not grow and the loop would not end.
        if (event == nullptr) {
            return;
        }
        list.push_back(std::move(event));
    }
    // Shrinking drops events from the end: going from 5 to 3 destroys events 3 and 4.
    if (list.size() > wanted) {
        list.resize(wanted);
        ForgetPicks();
    }
}

// The up, down and delete buttons of event i. True when one was pressed: the list is drawn no
// further this frame, whether or not anything moved.
bool DrawMoveButtons(EventList& list, std::size_t i) {
    ImGui::SameLine();
    const bool up = DrawIconButton(EditorIcon::UpArrow, kEventIconSize);
    ImGui::SameLine();
    const bool down = DrawIconButton(EditorIcon::DownArrow, kEventIconSize);
    ImGui::SameLine();
    const bool remove = DrawIconButton(EditorIcon::Delete, kEventIconSize);
    // Acts only after all three buttons are drawn, so the row is complete in the frame of a press.
    // Up on the first event and down on the last change nothing.
    if (up && i > 0) {
        std::swap(list[i], list[i - 1]);
    } else if (down && i + 1 < list.size()) {
        std::swap(list[i], list[i + 1]);
    } else if (remove) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        ForgetPicks();
    }
    return up || down || remove;
}

void DrawTypeChoice(EventList& list, std::size_t i) {
    int choice = list[i]->GetEditorType();
    const int before = choice;
    {
        const EditorIdScope id(0);
        const std::string label = "Event " + std::to_string(i);
        ImGui::Combo(label.c_str(), &choice, NameChoices<EventName, 0, EventTypes::Count>().data(), EventTypes::Count,
                     EventTypes::Count);
    }
    if (choice != before) {
        // Without a factory for the chosen type the old event stays in place, and the drop-down
        // shows its type again next frame.
        if (std::unique_ptr<Event> fresh = FreshEvent(choice)) {
            list[i] = std::move(fresh);
            ForgetPicks();
        }
    }
}

// "Settings", followed by "(<function name>)" for an Activate_Function event holding a function.
std::string SettingsLabel(const Event& event) {
    std::string label = "Settings";
    if (event.GetType() != EventTypes::ActivateFunction) {
        return label;
    }
    for (const std::unique_ptr<ObjectField>& field : event.GetFields().callables) {
        const std::unique_ptr<GeneralCallableFunction>& function = *static_cast<const CallableField&>(*field).member;
        if (function != nullptr) {
            return label + "(" + function->GetName() + ")";
        }
    }
    return label;
}

void DrawSettings(Event& event) {
    const EditorIdScope id(2);
    // The fixed "Settings" id keeps the node open when its label changes with the function name,
    // and "%s" keeps a percent sign in that name from being read as a format.
    if (ImGui::TreeNode("Settings", "%s", SettingsLabel(event).c_str())) {
        event.DrawEditor();
        ImGui::TreePop();
    }
}

void DrawEvents(EventListField& field) {
    EventList& list = field.cache;
    int count = static_cast<int>(list.size());
    // The node id is the name alone, so a changed count does not collapse the node.
    if (!ImGui::TreeNode(field.name.c_str(), "%s(%d)", field.name.c_str(), count)) {
        return;
    }
    {
        const EditorIdScope id(0);
        ImGui::InputInt("Size", &count, 1, 100);
        ShowTooltip(field.help);
    }
    DrawClipboardButtons(list, count);
    ResizeEventList(list, count);
    for (std::size_t i = 0; i < list.size(); ++i) {
        ImGui::Separator();
        ImGui::TextUnformatted("Component Type");
        // Indices may have shifted, so drawing stops here; leaving by break still reaches the
        // TreePop that closes the node.
        if (DrawMoveButtons(list, i)) {
            break;
        }
        DrawTypeChoice(list, i);
        DrawSettings(*list[i]);
    }
    ImGui::TreePop();
}

} // namespace

// Each field must really be an EventListField, as the cast is not checked.
void DrawEventList(bool& /*changed*/, std::vector<std::unique_ptr<ObjectField>>& fields) {
    for (const std::unique_ptr<ObjectField>& field : fields) {
        DrawEvents(static_cast<EventListField&>(*field));
    }
}
