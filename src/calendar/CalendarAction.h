#pragma once

#include <functional>

class Store;

// Runs the store work of one user action in one transaction on the program's connection: committed
// when it ends normally; on a store failure rolled back, the standard error box shown and false returned.
bool runStoreAction(const std::function<void(Store&)>& work);
