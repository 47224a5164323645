#pragma once

#include "editor/GuiWindow.h"
#include "editor/ResourceListing.h"

// "Resources": a file browser over the game folder. The items of one folder show as a grid of tiles;
// pressing a folder enters it, a level file is loaded, any other file goes to the selected objects.
class ResourceWindow : public GuiWindow {
public:
    explicit ResourceWindow(Editor* editor);

    void DrawEditor(Editor* editor) override;

    const ResourceListing& Listing() const { return listing_; }

private:
    ResourceListing listing_;
};

// Tiles in a row of a window that wide (0 or 1: one tile per row).
unsigned TilesPerRow(float windowWidth);
