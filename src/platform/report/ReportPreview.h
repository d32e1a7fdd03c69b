#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "ReportPage.h"

class QComboBox;
class QLabel;
class QScrollArea;
class QToolBar;
class QAction;
class Report;

// The preview window of a report: the toolbar (the engine's own tools, then those the report added),
// one page at a time with zoom and page navigation, printing through the print dialog and saving as
// PDF. It keeps its own copy of the pages, so it shows and prints what the report printed even when
// the report object is gone.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(Report* report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    // Takes the report's pages and tools anew (after a new run).
    void refresh();

    int pageCount() const { return int(pages_.size()); }
    int currentPage() const { return current_; }  // from 0
    void setCurrentPage(int index);
    // A percentage, or Report::FitWidth / Report::WholePage.
    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    // The scale from twips to screen pixels at the current zoom.
    double scale() const;

    // Clicks a toolbar tool by caption, as the user would (tests).
    bool clickTool(const QString& caption);
    // The captions of the toolbar's tools, in order.
    QStringList toolCaptions() const;
    const QList<ReportPage>& pages() const { return pages_; }

    // Forgets the report (it is being destroyed).
    void detachReport() { report_ = nullptr; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    class PageView;
    void buildToolbar();
    void toolTriggered(int index);
    void updatePage();
    void printPages();
    void savePdf();

    QPointer<Report> report_;
    QList<ReportPage> pages_;
    QList<QString> captions_;
    QList<int> actions_;
    int current_ = 0;
    int zoom_ = 100;
    QToolBar* toolbar_;
    QComboBox* zoomBox_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QScrollArea* scroll_;
    PageView* view_;
};
