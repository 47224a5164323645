/*
 * Ties each setting's name to the member that holds it, so the shared field code can reach the
 * values.
 */
#include "world/LevelSettings.h"

LevelSettings::LevelSettings() {
    // A name changed here no longer matches existing files: without Grid_WH, for instance, the
    // grid stays 137 by 80.
    AddField("Level_Zoom", &levelZoom, "");
    AddField("Grid_WH", &gridSize, "");
    AddField("Brightness", &brightness, "");
    AddField("Brightness_Draworder", &brightnessDrawOrder, "Anything with draworder below this will be affected by darkness.");
    AddField("Background_Color", &backgroundColor, "");
    AddField("Max_Camera", &maxCamera, "");
    AddField("Min_Camera", &minCamera, "");
    AddField("Start_CamOffset", &startCamOffset, "");
    AddField("Dynamic_Cam_Active", &dynamicCamActive, "Aspect ratio of camera with respect to player will be adjusted");
    AddField("Dynamic_Cam_Ratio", &dynamicCamRatio, "Will only be applied if cam_active is true");
}
