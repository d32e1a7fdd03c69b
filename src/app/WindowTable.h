#pragma once

// Fills the main window's table of menu windows: which window each menu button opens.
void registerMenuWindows();
