#!/usr/bin/env python3
"""Reads the resources and imports back from the built program file: the manifest, the version
record, the icon (against the text it is made from), that the program needs no DLL but the
system's and no function that Windows 7 lacks, and that its header admits Windows 7. The version
is the project's, as the build states it (four numbers, such as 1.0.0.0).

  resources_test.py OrvantheCalc.exe ICON.txt x86_64|i686 VERSION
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
# Every function the program may import, by DLL: each is in Windows 7 SP1 (most far older). The
# DLLs are the system's own; anything newer is looked up at run time instead.
WINDOWS7 = {
    "comctl32.dll": "InitCommonControlsEx",
    "gdi32.dll": """CombineRgn CreateCompatibleDC CreateDIBSection CreateFontIndirectW CreateRectRgn
        CreateSolidBrush DeleteDC DeleteObject ExtSelectClipRgn GdiFlush GetDeviceCaps GetObjectW GetStockObject
        GetTextMetricsW SelectObject SetBkColor SetBkMode SetTextColor""",
    "imm32.dll": "ImmGetCompositionStringW ImmGetContext ImmReleaseContext",
    "kernel32.dll": """AddVectoredExceptionHandler CloseHandle CreateEventA CreateSemaphoreA DeleteCriticalSection
        DuplicateHandle EnterCriticalSection FreeLibrary GetCurrentProcess GetCurrentProcessId GetCurrentThread
        GetCurrentThreadId GetHandleInformation GetLastError GetModuleHandleA GetModuleHandleW GetProcAddress
        GetProcessAffinityMask GetStartupInfoA GetSystemTimeAsFileTime GetThreadContext GetThreadPriority
        GetTickCount64 InitializeCriticalSection IsDBCSLeadByteEx IsDebuggerPresent LeaveCriticalSection
        LoadLibraryA LoadLibraryExW LoadLibraryW MulDiv MultiByteToWideChar OpenProcess OutputDebugStringA
        RaiseException ReleaseSemaphore RemoveVectoredExceptionHandler ResetEvent ResumeThread RtlCaptureContext
        RtlLookupFunctionEntry RtlUnwindEx RtlVirtualUnwind SetEvent SetLastError SetProcessAffinityMask
        SetThreadContext SetThreadPriority SetUnhandledExceptionFilter Sleep SuspendThread TlsAlloc TlsGetValue
        TlsSetValue TryEnterCriticalSection VirtualProtect VirtualQuery WaitForMultipleObjects
        WaitForSingleObject WideCharToMultiByte __C_specific_handler lstrcpynW""",
    "msvcrt.dll": """___lc_codepage_func ___mb_cur_max_func __getmainargs __initenv __iob_func __mb_cur_max
        __p__acmdln __p__commode __p__fmode __set_app_type __setusermatherr _acmdln _amsg_exit _beginthreadex
        _cexit _close _commode _endthreadex _errno _fmode _initterm _iob _onexit _read _setjmp _setjmp3 _strdup
        _ultoa abort atoi calloc exit fprintf fputc fputs free fwrite localeconv longjmp malloc memchr memcmp
        memcpy memmove memset printf realloc setlocale signal strchr strcmp strerror strlen strncmp vfprintf
        wcslen""",
    "user32.dll": """AdjustWindowRectEx BeginPaint CallWindowProcW CreateWindowExW DefWindowProcW DestroyWindow
        DialogBoxIndirectParamW DispatchMessageW DrawTextW EndDialog EndPaint FillRect GetClientRect GetDC GetDlgItem
        GetFocus GetMessageW GetMonitorInfoW GetSysColor GetSysColorBrush GetSystemMetrics GetWindowLongPtrW
        GetWindowLongW GetWindowRect GetWindowRgn GetWindowTextLengthW GetWindowTextW InvalidateRect IsChild IsDialogMessageW
        IsWindow LoadCursorW LoadIconW LoadImageW MessageBoxW MonitorFromWindow NotifyWinEvent PostQuitMessage RedrawWindow
        RegisterClassExW
        ReleaseDC SendMessageW SetFocus SetWindowLongPtrW SetWindowLongW SetWindowPos SetWindowRgn SetWindowTextW ShowWindow
        SystemParametersInfoW TranslateMessage UpdateWindow""",
}
WINDOWS7 = {dll: set(names.split()) for dll, names in WINDOWS7.items()}
MACHINES = {"x86_64": "IMAGE_FILE_MACHINE_AMD64", "i686": "IMAGE_FILE_MACHINE_I386"}

PE = None
ICON_SOURCE = None
CPU = None
VERSION = None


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
        self.assertEqual(identity.get("version"), VERSION)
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
        # Before Windows 8.1 "true/pm" reads as system DPI awareness; from 8.1 on as per-monitor;
        # Windows 10 (1607) reads dpiAwareness first.
        self.assertEqual(aware.text.strip().lower(), "true/pm")
        self.assertEqual([a.strip() for a in awareness.text.split(",")], ["PerMonitorV2", "PerMonitor"])


class Version(unittest.TestCase):
    def test_fixed_versions(self):
        # The four numbers, 16 bits each, in two 32-bit words.
        major, minor, patch, tweak = (int(n) for n in VERSION.split("."))
        halves = (major << 16 | minor, patch << 16 | tweak)
        fixed = PE.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), halves)
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), halves)

    def test_one_string_table_with_only_the_file_version(self):
        tables = [st for fi in PE.FileInfo[0] if fi.Key == b"StringFileInfo" for st in fi.StringTable]
        self.assertEqual([(st.LangID, st.entries) for st in tables],
                         [(b"080403A8", {b"FileVersion": VERSION.encode()})])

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
        self.assertTrue(dlls <= WINDOWS7.keys(), f"not system DLLs: {sorted(dlls - WINDOWS7.keys())}")
        self.assertIn("comctl32.dll", dlls)

    def test_only_functions_windows_7_has(self):
        newer = []
        for entry in PE.DIRECTORY_ENTRY_IMPORT:
            dll = entry.dll.decode().lower()
            for function in entry.imports:
                name = function.name.decode() if function.name else f"ordinal {function.ordinal}"
                if name not in WINDOWS7.get(dll, set()):
                    newer.append(f"{dll}!{name}")
        self.assertEqual(newer, [], "imports not on the list of Windows 7's functions")

    def test_windows_program_for_windows_7_on(self):
        self.assertEqual(PE.OPTIONAL_HEADER.Subsystem, pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])
        self.assertEqual(PE.FILE_HEADER.Machine, pefile.MACHINE_TYPE[MACHINES[CPU]])
        header = PE.OPTIONAL_HEADER
        # Windows 7 is 6.1: the loader refuses a program that asks for a later system.
        self.assertLessEqual((header.MajorSubsystemVersion, header.MinorSubsystemVersion), (6, 1))
        self.assertLessEqual((header.MajorOperatingSystemVersion, header.MinorOperatingSystemVersion), (6, 1))


if __name__ == "__main__":
    PE = pefile.PE(sys.argv.pop(1))
    ICON_SOURCE = sys.argv.pop(1)
    CPU = sys.argv.pop(1)
    VERSION = sys.argv.pop(1)
    unittest.main(verbosity=1)
