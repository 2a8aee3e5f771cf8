#pragma once
// Where the keyboard goes in a form: its usable controls that Tab stops at, in the order the
// page is read (rows from the top, each from the left; the controls of a panel or page where
// the panel stands), whatever order the windows were made in.

#include <windows.h>

#include <vector>

std::vector<HWND> TabStops(HWND form);
// The next (or previous) tab stop after the control, round the end; nullptr when there is none.
HWND NextTabStop(HWND form, HWND from, bool backward);
// Gives the control the focus; an edit's text is selected, as a dialog selects it.
void FocusControl(HWND control);
