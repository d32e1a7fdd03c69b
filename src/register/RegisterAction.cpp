/*
 * Catches std::exception alone, passes it to HataGoster and returns false; other throws pass
 * through.
 */
#include "RegisterAction.h"

#include <exception>

#include "Genel.h"

bool showStoreErrors(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        HataGoster(e);
        return false;
    }
}
