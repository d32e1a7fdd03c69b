/*
 * Runs a callback inside a transaction; only StoreError becomes false, any other exception reaches
 * the caller.
 */
#include "CalendarAction.h"

#include "Genel.h"
#include "Veritabani.h"

bool runStoreAction(const std::function<void(Store&)>& work) {
    try {
        Store& db = Baglanti();
        Transaction t(db);
        work(db);
        t.commit();
    } catch (const StoreError& e) {
        HataGoster(e);
        return false;
    }
    return true;
}
