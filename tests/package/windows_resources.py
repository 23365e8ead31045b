#!/usr/bin/env python3
"""Reads a compiled Windows resource file (windres -O res) as Windows would:
  icons     the sizes of the icon group's entries, one a line, each entry
            checked against the image it names;
  manifest  what the application manifest declares, one fact a line:
            "supportedOS <id>", "dependency <name> <version>",
            "executionLevel <level>", "dpiAwareness <value>";
  version   the version resource's fixed numbers: "file <a.b.c.d>" and
            "product <a.b.c.d>".
Usage: windows_resources.py <file.res> icons|manifest|version"""
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_ICON, RT_VERSION, RT_GROUP_ICON, RT_MANIFEST = 3, 16, 14, 24


def fail(message):
    raise SystemExit(f"windows_resources.py: {message}")


def read_id(data, at):
    """A type or name: 0xFFFF and a number, or a zero-ended UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, at)
    if first == 0xFFFF:
        return struct.unpack_from("<H", data, at + 2)[0], at + 4
    end = at
    while struct.unpack_from("<H", data, end)[0]:
        end += 2
    return data[at:end].decode("utf-16-le"), end + 2


def resources(data):
    """(type, name) -> bytes, for each resource in the file."""
    found = {}
    at = 0
    while at + 8 <= len(data):
        size, header_size = struct.unpack_from("<II", data, at)
        kind, after = read_id(data, at + 8)
        name, _ = read_id(data, after)
        start = at + header_size
        found[(kind, name)] = data[start : start + size]
        at = (start + size + 3) & ~3
    return found


def image_size(image):
    if image[:8] == b"\x89PNG\r\n\x1a\n":
        return struct.unpack_from(">II", image, 16)
    width, height = struct.unpack_from("<ii", image, 4)  # a DIB: its height counts the mask too
    return width, height // 2


def icons(found):
    groups = [data for (kind, _), data in found.items() if kind == RT_GROUP_ICON]
    if len(groups) != 1:
        fail(f"{len(groups)} icon groups, not one")
    group = groups[0]
    _, _, count = struct.unpack_from("<HHH", group, 0)
    for i in range(count):
        width, height, _, _, _, _, _, image_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * i)
        width, height = width or 256, height or 256
        image = found.get((RT_ICON, image_id))
        if image is None:
            fail(f"the {width} px entry names icon image {image_id}, which is missing")
        if image_size(image) != (width, height):
            fail(f"the {width} x {height} entry's image is {image_size(image)}")
        if width != height:
            fail(f"the entry of {width} x {height} is not square")
        print(width)


def manifest(found):
    texts = [data for (kind, _), data in found.items() if kind == RT_MANIFEST]
    if len(texts) != 1:
        fail(f"{len(texts)} manifests, not one")
    root = ElementTree.fromstring(texts[0])
    for element in root.iter():
        tag = element.tag.split("}")[-1]
        if tag == "supportedOS":
            print("supportedOS", element.get("Id"))
        elif tag == "dependentAssembly":
            identity = next(e for e in element if e.tag.endswith("}assemblyIdentity"))
            print("dependency", identity.get("name"), identity.get("version"))
        elif tag == "requestedExecutionLevel":
            print("executionLevel", element.get("level"))
        elif tag in ("dpiAware", "dpiAwareness"):
            print("dpiAwareness", element.text.strip())


def version(found):
    blocks = [data for (kind, _), data in found.items() if kind == RT_VERSION]
    if len(blocks) != 1:
        fail(f"{len(blocks)} version resources, not one")
    # VS_FIXEDFILEINFO, after its signature: its own version, then the file's
    # and the product's, each as two numbers of two parts.
    at = blocks[0].find(struct.pack("<I", 0xFEEF04BD))
    if at < 0:
        fail("the version resource holds no fixed numbers")
    numbers = struct.unpack_from("<IIIIII", blocks[0], at + 4)
    for name, (high, low) in (("file", numbers[1:3]), ("product", numbers[3:5])):
        print(name, f"{high >> 16}.{high & 0xFFFF}.{low >> 16}.{low & 0xFFFF}")


def main(path, what):
    found = resources(open(path, "rb").read())
    {"icons": icons, "manifest": manifest, "version": version}[what](found)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[2] not in ("icons", "manifest", "version"):
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
