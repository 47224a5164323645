/*
 * Layers three overloads: the wide ones convert the text, and the string one decides, logs and
 * empties.
 */
#include "core/GameFolder.h"

#include "core/BoundedCopy.h"
#include "core/GamePath.h"
#include "core/Model.h"

bool MakeRelativeToGameFolder(std::string& path) {
    std::string relative;
    // The game folder itself is refused too, since its relative path is just ".".
    if (RelativeToFolder(ToForwardSlashes(path), ".", relative)) {
        path = relative;
        return true;
    }
    Model::Instance()->GetLogger().Log(true, 1, "Cannot add from files outside of the game folder!");
    path.clear();
    return false;
}

bool MakeRelativeToGameFolder(const wchar_t* path, std::string& out) {
    out = WideToPath(path);
    // Text that could not be converted arrives here empty and is refused like an outside path.
    return MakeRelativeToGameFolder(out);
}

bool MakeRelativeToGameFolder(const wchar_t* path, char (&out)[kPathBufferSize]) {
    std::string relative;
    const bool inside = MakeRelativeToGameFolder(path, relative);
    CopyBounded(relative, out, kPathBufferSize);
    return inside;
}
