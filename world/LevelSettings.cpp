#include "world/LevelSettings.h"

LevelSettings::LevelSettings() {
    AddField("Level_Zoom", &levelZoom, "");
    AddField("Grid_WH", &gridSize, "");
    AddField("Brightness", &brightness, "");
    AddField("Brightness_Draworder", &brightnessDrawOrder, "");
    AddField("Background_Color", &backgroundColor, "");
    AddField("Max_Camera", &maxCamera, "");
    AddField("Min_Camera", &minCamera, "");
    AddField("Start_CamOffset", &startCamOffset, "");
    AddField("Dynamic_Cam_Active", &dynamicCamActive, "");
    AddField("Dynamic_Cam_Ratio", &dynamicCamRatio, "");
}
