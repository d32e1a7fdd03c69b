#pragma once

#include <QList>
#include <QString>

#include "LetterLayout.h"
#include "ReportRows.h"

// Where the three blocks of a letter's signature area printed, from the left margin: the principal's
// name and title, the branch manager's four labels, the district director's four labels. A block
// whose labels do not all stand at one left edge gives -2 (a label that printed nothing stands at -1).
inline QList<double> signatureLefts(const ReportPage& page) {
    using namespace LetterLayout;
    const auto blockLeft = [&](std::initializer_list<QString> names) {
        const double left = leftOf(page, *names.begin());
        for (const QString& name : names)
            if (leftOf(page, name) != left) return -2.0;
        return left;
    };
    return {blockLeft({kOkulMuduru, kOkulMuduruUnvani}),
            blockLeft({kSubeUygun, kSubeTarih, kSubeMuduru, kSubeMuduruUnvani}),
            blockLeft({kIlceUygun, kIlceTarih, kIlceMEM, kIlceMuduruUnvani})};
}
