// The calculator window on a recording application, as every window test starts it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/Application.h"
#include "support/Recorder.h"
#include "ui/Unit1.h"

struct Form1Fixture : testing::Test {
    TRecordingBackend* backend = nullptr;
    std::unique_ptr<TApplication> app;
    TForm1* form = nullptr;

    void SetUp() override {
        auto recorder = std::make_unique<TRecordingBackend>();
        // Taken before the move, which hands the recorder to the application and leaves recorder
        // null.
        backend = recorder.get();
        app = std::make_unique<TApplication>(std::move(recorder));
        app->Initialize();
        app->SetTitle(ApplicationTitle);
        app->CreateForm(Form1);
        // Read only after CreateForm, which fills the program's variable.
        form = Form1;
    }

    TPeerLog& Peer(const char* name) { return backend->Peers[name]; }
    // Cast to int so that tests can compare it with plain literals.
    int Dialogs() const { return static_cast<int>(backend->Dialogs.size()); }
};
