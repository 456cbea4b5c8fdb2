#pragma once

namespace lumio {

// Gives the shell's own widgets the roles screen readers look for, which Qt cannot guess
// for a plain widget: the main window is a window (a frame on the desktop's bus, which
// they name the application's window by), and the notice bar a notification (spoken as it
// shows, without taking the keyboard; an alert is a dialog to them, read once focused), and
// a modal barrier a modal dialog (what has the keyboard inside it is read as the dialog's).
// Every line edit reads its text whole (see LineEditAccessible).
// Safe to call often.
void installShellAccessibility();

} // namespace lumio
