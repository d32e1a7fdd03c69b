#include "UserAction.h"

#include <exception>

#include "Genel.h"
#include "Veritabani.h"
#include "store/Store.h"

bool runAction(const std::function<void(Store&)>& work) {
    return runAction(Baglanti(), work);
}

bool runAction(Store& store, const std::function<void(Store&)>& work) {
    try {
        Transaction transaction(store);
        work(store);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        // The transaction is rolled back by now, so the box waits on no open write.
        HataGoster(e);
        return false;
    }
}

bool showStoreErrors(const std::function<void()>& read) {
    try {
        read();
        return true;
    } catch (const std::exception& e) {
        HataGoster(e);
        return false;
    }
}
