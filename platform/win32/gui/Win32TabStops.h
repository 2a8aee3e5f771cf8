#pragma once
// Where the keyboard goes in a form: its usable controls that Tab stops at, in the order the
// page is read (rows from the top, each from the left; the controls of a panel or page where
// the panel stands), whatever order the windows were made in.

#include <windows.h>

#include <vector>

std::vector<HWND> TabStops(HWND form);
// The next (or previous) tab stop after the control, round the end; nullptr when there is none.
HWND NextTabStop(HWND form, HWND from, bool backward);
// Where the keyboard goes when its control is gone: the first field that is not a push button;
// else the usable default button, or the one control there is; else the form itself, so that
// Enter does not press a button the user has not chosen (Back or Cancel of a running step).
HWND KeyboardHome(HWND form);
// Gives the control the focus; an edit's text is selected, as a dialog selects it.
void FocusControl(HWND control);
