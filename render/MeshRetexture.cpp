/*
 * Changes a mesh's texture while the view that holds it is briefly made current. Both helpers
 * search the view list by index and return the view count when nothing matches. An unregistered
 * mesh, or a search without a match, gets a plain SetTexture.
 */
#include "render/MeshRetexture.h"

#include <algorithm>

#include "render/Graphics.h"
#include "render/Mesh.h"

namespace {

// The index of the view of the current list that draws the mesh, or the list's size.
unsigned ViewHolding(Graphics& graphics, const Mesh& mesh)
{
    unsigned index = 0;
    for (; index < graphics.ViewCount(); ++index) {
        const std::vector<Mesh*>& meshes = graphics.GetView(index)->meshes;
        if (std::find(meshes.begin(), meshes.end(), &mesh) != meshes.end())
            break;
    }
    return index;
}

unsigned CurrentViewIndex(Graphics& graphics)
{
    unsigned index = 0;
    while (index < graphics.ViewCount() && graphics.GetView(index) != graphics.GetCurrentView())
        ++index;
    return index;
}

} // namespace

void RetextureInItsView(Mesh& mesh, const std::string& name)
{
    Graphics* graphics = Graphics::Current();
    if (!graphics || !mesh.IsRegistered()) {
        mesh.SetTexture(name);
        return;
    }
    const unsigned holder = ViewHolding(*graphics, mesh);
    const unsigned current = CurrentViewIndex(*graphics);
    // An index equal to the count names no view, so there would be nothing to switch to or to
    // return to.
    if (holder == graphics->ViewCount() || current == graphics->ViewCount()) {
        mesh.SetTexture(name);
        return;
    }
    // SetTexture must run between the two switches; the second restores the caller's view.
    graphics->SetCurrentView(holder);
    mesh.SetTexture(name);
    graphics->SetCurrentView(current);
}
