// The calculator's window created in the test's own process on the real Win32 backend, with the
// native handles the in-process tests reach it through.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32Form.h"
#include "ui/Unit1.h"

struct InProcessWindow : testing::Test {
    TApplication app{CreateBackend()};
    HWND window = nullptr;

    void SetUp() override {
        app.Initialize();
        app.SetTitle(ApplicationTitle);
        app.CreateForm(Form1);
        auto* peer = dynamic_cast<TWin32FormPeer*>(Form1->Peer());
        ASSERT_NE(peer, nullptr);
        window = peer->Handle();
    }

    static HWND HandleOf(TControl* c) { return static_cast<TWin32ControlPeer*>(c->Peer())->Handle(); }
};
