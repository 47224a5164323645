#pragma once

#include "editor/GuiWindow.h"

class MeshObject;

// "Mesh_Properties": the selected decoration meshes' fields and the Update, Move, Delete and Fit to texture
// ratio actions; it outlines the selection and takes the M and Delete keys.
class MeshProperties : public GuiWindow {
public:
    explicit MeshProperties(Editor* editor) : GuiWindow(editor, "Mesh_Properties") {}

    void UpdateEditor(Editor* editor) override;
    void DrawEditor(Editor* editor) override;

    // The mesh's height follows its width in its texture's ratio; a texture not loaded keeps the scale.
    static void FitToTextureRatio(MeshObject& mesh);

private:
    static void DrawSelected(Editor& editor, MeshObject& mesh);
};
