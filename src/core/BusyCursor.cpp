/*
 * Counts live scopes, so only the outermost one switches the pointer.
 */
#include "BusyCursor.h"

#include "dialogs/Dialogs.h"

namespace {
int g_depth = 0;
}

BusyCursor::BusyCursor() {
    if (g_depth++ == 0) Dialogs::busyCursor();
}

BusyCursor::~BusyCursor() {
    if (--g_depth == 0) Dialogs::normalCursor();
}
