#include "RegisterAction.h"

#include "Genel.h"
#include "Veritabani.h"

bool runStoreAction(const std::function<void(Store&)>& work) {
    try {
        Store& db = Baglanti();
        Transaction t(db);
        work(db);
        t.commit();
        return true;
    } catch (const StoreError& e) {
        HataGoster(e);
        return false;
    }
}

bool showStoreErrors(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const StoreError& e) {
        HataGoster(e);
        return false;
    }
}
