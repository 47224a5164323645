/*
 * Prepares the NotesC found through TargetID and opens it with either the messages or a lone
 * picture. OpenTextBox first applies the size and placement values that are not zero, then chooses
 * the content by whether both TargetID and the picture name are given. Content changes only in a
 * closed box, while size and placement are written to an open one too.
 */
#include "events/TextBoxEvent.h"

#include "events/EventTargets.h"
#include "gameplay/NotesC.h"
#include "render/MeshC.h"
#include "render/Texture.h"

namespace {

// World units per picture pixel: half a tile width.
constexpr float kPictureScale = 0.007295f;

void OpenForced(NotesC& box) { box.Open(ComponentMessage{NotesC::kOpenRequest, 1, nullptr}, true); }

void ShowPicture(NotesC& box, MeshC* mesh, const std::string& picture) {
    box.SetTexture(picture);
    if (mesh != nullptr) {
        const Texture* texture = mesh->GetMesh().texture;
        const Vector2D pixels = texture != nullptr ? texture->GetSize() : Vector2D();
        // A picture of 200 by 100 pixels gets a scale of 1.459 by 0.7295.
        mesh->GetMesh().SetScale(pixels * kPictureScale);
    }
    box.SetPictureOnly();
    OpenForced(box);
}

} // namespace

TextBoxEvent::TextBoxEvent(std::string targetId) : TargetID(std::move(targetId)) {
    AddField("Messages", &Messages, "Text that will appear when you activate this event.");
    AddField("TargetID", &TargetID, "ID of the text box to activate.");
    AddField("Chat_Window_Size", &Chat_Window_Size, "");
    AddField("Chat_Offset", &Chat_Offset, "");
    AddField("Chat_Text_Offset", &Chat_Text_Offset, "");
    AddField("Chat_Wrap_Position", &Chat_Wrap_Position, "");
}

void TextBoxEvent::OpenTextBox(const std::string& picture) {
    Entity* target = FindTarget(*this, TargetID);
    NotesC* box = RequireComponent<NotesC>(*this, target);
    MeshC* mesh = target != nullptr ? target->GetComponent<MeshC>() : nullptr;
    // A zero value means that the event gives none, so the box keeps its own; the same holds for
    // the three placement values below.
    if (Chat_Window_Size.IsNonZero() && mesh != nullptr) {
        mesh->GetMesh().SetScale(Chat_Window_Size);
    }
    if (box != nullptr) {
        if (Chat_Offset.IsNonZero()) {
            box->Offset = Chat_Offset;
        }
        if (Chat_Text_Offset.IsNonZero()) {
            box->TextOffset = Chat_Text_Offset;
        }
        if (Chat_Wrap_Position.IsNonZero()) {
            box->WrapPosition = Chat_Wrap_Position;
        }
    }
    // A missing box counts as not closed, which also guards the uses of box below.
    const bool closed = box != nullptr && !box->IsOpen();
    if (TargetID.empty() || picture.empty()) {
        if (!Messages.empty() && closed) {
            box->SetLines(Messages);
            if (!picture.empty()) {
                box->SetTexture(picture);
            }
            OpenForced(*box);
        }
        // The messages are dropped even if the box was missing or already open, so a second call
        // would find none.
        Messages.clear();
    } else if (closed) {
        ShowPicture(*box, mesh, picture);
    }
}
