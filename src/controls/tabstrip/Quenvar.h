#pragma once

// Shared declarations of the control library Quenvar (the tab strip ucSSTab, the frame ucFrame and
// the helpers they share). The library depends on Qt only.

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <stdexcept>

#if defined(QUENVAR_LIBRARY)
#define QUENVAR_EXPORT Q_DECL_EXPORT
#else
#define QUENVAR_EXPORT Q_DECL_IMPORT
#endif

namespace Quenvar {

// An OLE colour: 0x00BBGGRR (red in the low byte), or a system colour 0x800000NN (NN = the Windows
// colour index, shown with the widget's palette). kNoColor (-1) means "no fill" where a control allows it.
using OleColor = quint32;
constexpr OleColor kNoColor = 0xFFFFFFFFu;

// Public sizes are given in twips; the controls draw in pixels.
constexpr int kTwipsPerPixel = 15;

// Persisted properties, in the order they were written. Keys match without regard to case when read.
using PropertyBag = QList<QPair<QString, QVariant>>;

// Whether the bag holds the key (any case), and its value (fallback when missing).
QUENVAR_EXPORT bool bagContains(const PropertyBag& bag, const QString& key);
QUENVAR_EXPORT QVariant bagValue(const PropertyBag& bag, const QString& key, const QVariant& fallback = {});

// Rounds halves to the even neighbour, as the controls' pixel arithmetic does.
QUENVAR_EXPORT int roundHalfEven(double value);

}  // namespace Quenvar

// The failure of a property or method call, thrown to the caller. number() is the error number the
// controls give: 5 (invalid argument), 9 (index out of range) or 0x80040000 (an error of the library's own).
class QUENVAR_EXPORT QuenvarError : public std::runtime_error {
public:
    enum Number : quint32 { InvalidArgument = 5, SubscriptOutOfRange = 9, LibraryError = 0x80040000u };
    QuenvarError(quint32 number, const QString& description);
    quint32 number() const { return number_; }
    QString description() const { return QString::fromUtf8(what()); }

private:
    quint32 number_;
};
