#!/usr/bin/env python3
"""Reads the resources and imports back from the built program file: the manifest, the version
record, the icon (against the text it is made from), and that the program needs no DLL but the
system's.

  resources_test.py OrvantheCalc.exe ICON.txt
"""
import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ET

import pefile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import icon  # noqa: E402  the icon's own reader of its text source

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
ASM1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM3 = "{urn:schemas-microsoft-com:asm.v3}"
# DLLs every Windows installation has; nothing else may be imported.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "comctl32.dll", "imm32.dll", "msvcrt.dll", "advapi32.dll"}

PE = None
ICON_SOURCE = None


def resource(type_id, name_id):
    for t in PE.DIRECTORY_ENTRY_RESOURCE.entries:
        if t.id == type_id:
            for n in t.directory.entries:
                if n.id == name_id:
                    data = n.directory.entries[0].data.struct
                    return PE.get_data(data.OffsetToData, data.Size)
    return None


class Manifest(unittest.TestCase):
    def setUp(self):
        data = resource(RT_MANIFEST, 1)
        self.assertIsNotNone(data, "no manifest 1")
        self.root = ET.fromstring(data)

    def test_identity(self):
        identity = self.root.find(ASM1 + "assemblyIdentity")
        self.assertEqual(identity.get("type"), "win32")
        self.assertEqual(identity.get("version"), "1.0.0.0")
        self.assertEqual(identity.get("processorArchitecture"), "*")
        self.assertTrue(identity.get("name"))

    def test_common_controls_6(self):
        deps = self.root.findall(f"{ASM1}dependency/{ASM1}dependentAssembly/{ASM1}assemblyIdentity")
        self.assertEqual(len(deps), 1)
        self.assertEqual(dict(deps[0].attrib), {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"})

    def test_as_invoker(self):
        level = self.root.find(f"{ASM3}trustInfo/{ASM3}security/{ASM3}requestedPrivileges/{ASM3}requestedExecutionLevel")
        self.assertEqual(dict(level.attrib), {"level": "asInvoker", "uiAccess": "false"})

    def test_per_monitor_dpi(self):
        settings = self.root.find(f"{ASM3}application/{ASM3}windowsSettings")
        aware = settings.find("{http://schemas.microsoft.com/SMI/2005/WindowsSettings}dpiAware")
        awareness = settings.find("{http://schemas.microsoft.com/SMI/2016/WindowsSettings}dpiAwareness")
        self.assertEqual(aware.text.strip().lower(), "true/pm")
        self.assertEqual(awareness.text.split(",")[0].strip(), "PerMonitorV2")


class Version(unittest.TestCase):
    def test_fixed_versions(self):
        fixed = PE.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x00010000, 0))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x00010000, 0))

    def test_one_string_table_with_only_the_file_version(self):
        tables = [st for fi in PE.FileInfo[0] if fi.Key == b"StringFileInfo" for st in fi.StringTable]
        self.assertEqual([(st.LangID, st.entries) for st in tables], [(b"080403A8", {b"FileVersion": b"1.0.0.0"})])

    def test_translation(self):
        vars_ = [v.entry for fi in PE.FileInfo[0] if fi.Key == b"VarFileInfo" for v in fi.Var]
        self.assertEqual(vars_, [{b"Translation": "0x0804 0x03a8"}])


class Icon(unittest.TestCase):
    def test_one_32_by_32_image_of_16_colours(self):
        group = resource(RT_GROUP_ICON, 1)
        self.assertIsNotNone(group, "no main icon 1")
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind, count), (0, 1, 1))
        width, height, colours, _, planes, bits, size, image_id = struct.unpack_from("<BBBBHHIH", group, 6)
        self.assertEqual((width, height, colours), (32, 32, 16))
        image = resource(RT_ICON, image_id)
        self.assertEqual(len(image), size)
        # The image itself: a 32 x (2 x 32) DIB of 4 bits per pixel with a 16-entry palette.
        header = struct.unpack_from("<IiiHHI", image)
        self.assertEqual(header[:5], (40, 32, 64, 1, 4))

    def test_the_picture_with_black_under_its_mask(self):
        # Windows draws (background AND mask) XOR colour: where the mask is set the colour must be
        # black, or the background shows tinted. Elsewhere each pixel is the source's colour.
        group = resource(RT_GROUP_ICON, 1)
        image = resource(RT_ICON, struct.unpack_from("<BBBBHHIH", group, 6)[7])
        palette = [struct.unpack_from("<BBBB", image, 40 + 4 * i)[2::-1] for i in range(16)]
        colours = image[40 + 64:40 + 64 + 32 * 16]
        mask = image[40 + 64 + 32 * 16:]
        source_palette, rows = icon.load(ICON_SOURCE)
        tinted, wrong = [], []
        for y in range(32):
            row = 31 - y  # bottom-up
            bits = struct.unpack_from(">I", mask, 4 * row)[0]
            for x in range(32):
                masked = bool(bits >> (31 - x) & 1)
                byte = colours[16 * row + x // 2]
                colour = palette[byte >> 4 if x % 2 == 0 else byte & 15]
                expected = source_palette[rows[y][x]]
                if masked and colour != (0, 0, 0):
                    tinted.append((x, y, colour))
                if masked != (expected is None) or (expected is not None and colour != expected):
                    wrong.append((x, y, masked, colour, expected))
        self.assertEqual(tinted, [], "masked pixels that are not black")
        self.assertEqual(wrong, [], "pixels unlike the source's")


class Imports(unittest.TestCase):
    def test_only_system_dlls(self):
        dlls = {e.dll.decode().lower() for e in PE.DIRECTORY_ENTRY_IMPORT}
        self.assertTrue(dlls <= SYSTEM_DLLS, f"not system DLLs: {sorted(dlls - SYSTEM_DLLS)}")
        self.assertIn("comctl32.dll", dlls)

    def test_windows_program(self):
        self.assertEqual(PE.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertEqual(PE.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])


if __name__ == "__main__":
    PE = pefile.PE(sys.argv.pop(1))
    ICON_SOURCE = sys.argv.pop(1)
    unittest.main(verbosity=1)
