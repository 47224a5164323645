#!/usr/bin/env python3
"""Writes the seeds of the level-load fuzz target: one small level per distinct object of the
game's scene files (SaveFile/ and its subfolders but Prefabs/), with that file's level settings and
collision matrix, and of its prefabs, and one per scene file's decoration layers.

Usage: tools/level_seeds.py <game folder> <corpus folder>
"""
import hashlib
import os
import sys
import xml.etree.ElementTree as ET

# A cell inside the default 137 x 80 grid, for prefabs, which carry no cell of their own.
PREFAB_CELL = "5000"


def text(element):
    return ET.tostring(element, encoding="unicode")


def write_seed(folder, body, written):
    key = hashlib.sha1(body.encode()).hexdigest()[:16]
    if key in written:
        return
    written.add(key)
    with open(os.path.join(folder, key + ".xml"), "w") as seed:
        seed.write(body)


def level(windows, *objects):
    return "<Root>" + windows + "".join(objects) + "</Root>\n"


def main(game, corpus):
    os.makedirs(corpus, exist_ok=True)
    written = set()
    save_file = os.path.join(game, "SaveFile")
    prefabs = os.path.join(save_file, "Prefabs")
    scenes = sorted(os.path.relpath(os.path.join(folder, name), save_file)
                    for folder, subfolders, names in os.walk(save_file)
                    if not folder.startswith(prefabs)
                    for name in names if name.endswith(".xml"))
    default_windows = ""
    for name in scenes:
        root = ET.parse(os.path.join(save_file, name)).getroot()
        gridboxes = root.findall("Gridbox")
        if not gridboxes:
            continue
        windows = root.find("Windows")
        windows_text = text(windows) if windows is not None else ""
        if name == "Level0.xml":
            default_windows = windows_text
        # The same object in many cells is one seed.
        distinct = {}
        for gridbox in gridboxes:
            number = gridbox.get("Number", "0")
            gridbox.attrib.pop("Number", None)
            distinct.setdefault(text(gridbox), number)
        for gridbox, number in distinct.items():
            write_seed(corpus, level(windows_text, gridbox.replace("<Gridbox", '<Gridbox Number="%s"' % number, 1)),
                       written)
        layers = root.find("EditorLayers")
        if layers is not None:
            write_seed(corpus, level(windows_text, text(layers), '<Gridbox Number="0"/>'), written)
    for name in sorted(os.listdir(prefabs)):
        prefab = ET.parse(os.path.join(prefabs, name)).getroot().find("*")
        if prefab is None:
            continue
        components = "".join(text(component) for component in prefab)
        write_seed(corpus, level(default_windows, '<Gridbox Number="%s">%s</Gridbox>' % (PREFAB_CELL, components)),
                   written)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
