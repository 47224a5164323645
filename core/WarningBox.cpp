/*
 * Sends a warning to a modal box, or to the log in headless runs.
 */
#include "core/WarningBox.h"

#include "core/Model.h"
#include "platform/Headless.h"
#include "platform/WarningMessage.h"

void ShowWarningBox(const std::string& text) {
    if (IsHeadlessRun()) {
        Model::Instance()->GetLogger().Log(true, 0, "WARNING BOX: ", text);
        return;
    }
    // The window hides the cursor over its client area, where the box may open.
    Model::Instance()->GetWindow().ShowOsCursor();
    ShowWarningMessage(text);
}
