#pragma once

#include <QDateEdit>

// The date picker: a date without a time, shown as "dd.MM.yyyy", with a drop-down calendar in
// Turkish (month and day names, weeks from Monday). Starts on today's date (Clock::today());
// dateChanged() is its change event. A click in the day, month or year selects that part, so
// that the number typed next replaces it.
class DatePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);
    // The date as the short date text "dd.MM.yyyy".
    QString dateText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
