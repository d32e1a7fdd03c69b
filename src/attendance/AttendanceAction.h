#pragma once

#include "Genel.h"
#include "Veritabani.h"
#include "store/Store.h"

// One user action's store work in one transaction: committed when the work returns, rolled back and
// shown with the standard error box when it throws. True when it was committed.
template <class Work>
bool runStoreAction(Work&& work) {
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
