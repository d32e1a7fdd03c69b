#pragma once

#include <QStringList>

// The names the course calendar is built on, exactly as the windows head their rows and columns and as
// the store keeps them.

// The seven days, Monday first: "PAZARTESİ" ... "PAZAR".
const QStringList& gunAdlari();
// The six two-lesson blocks, first to last: "1-2. DERS" ... "11-12. DERS".
const QStringList& dersSaatleri();
