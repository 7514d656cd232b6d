#pragma once

namespace zorvex {

// What the embedded browser needs before the application object exists: shared GL contexts,
// and, for a program run as root (containers, CI), the browser sandbox turned off, which
// Chromium refuses to start with otherwise. A QTWEBENGINE_DISABLE_SANDBOX already set is kept.
namespace WebEngineSetup {
void beforeApplication();
} // namespace WebEngineSetup

} // namespace zorvex
