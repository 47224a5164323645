/*
 * Asks for a file through the system dialog, or takes the window's scripted answer in a headless
 * run, and keeps the path for GetPath.
 */
#include "core/OpenFileDialog.h"

#include "core/Model.h"
#include "platform/FileDialog.h"
#include "platform/Headless.h"

OpenFileDialog::OpenFileDialog(std::string title, std::string initialFolder,
                               std::vector<std::pair<std::string, std::string>> filters)
    : title_(std::move(title)), initialFolder_(std::move(initialFolder)), filters_(std::move(filters)) {}

bool OpenFileDialog::Show() {
    Window& window = Model::Instance()->GetWindow();
    if (IsHeadlessRun()) {
        return window.TakeDialogAnswer(path_);
    }
    window.ShowOsCursor();
    switch (RunFileDialog(title_, initialFolder_, filters_, path_)) {
    case FileDialogResult::Chosen:
        return true;
    case FileDialogResult::Cancelled:
        return false;
    case FileDialogResult::Unavailable:
        break;
    }
    // Only Unavailable gets here. The caller sees the same false as after a cancel, so the log
    // tells them apart.
    Model::Instance()->GetLogger().Log(true, 1, "No file dialog available: zenity cannot be started");
    return false;
}
