#pragma once

// Shared declarations of the control library Drelmo. The library depends on Qt only.

#include <QString>
#include <QtGlobal>
#include <stdexcept>

#if defined(DRELMO_LIBRARY)
#define DRELMO_EXPORT Q_DECL_EXPORT
#else
#define DRELMO_EXPORT Q_DECL_IMPORT
#endif

// The failure of a property or method call of the button, thrown to the caller; number() is the
// error number (13: a value of the wrong type).
class DRELMO_EXPORT DrelmoError : public std::runtime_error {
public:
    DrelmoError(quint32 number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number) {}
    quint32 number() const { return number_; }

private:
    quint32 number_;
};
