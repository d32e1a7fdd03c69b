#pragma once

#include <QList>
#include <QString>

// A tool of the preview window's toolbar. The engine's own tools come first; a report adds its own
// after them at report start, told apart by their captions.
struct ReportTool {
    enum Action { Print, SavePdf, FirstPage, PreviousPage, NextPage, LastPage, Zoom, Custom };
    QString caption;
    Action action = Custom;
    int id = 0;  // a free number a report may set on a tool; the engine reads nothing of it
};

// The tool collection of a report's preview toolbar, rebuilt with the engine's own tools at every run.
class ReportTools {
public:
    ReportTools() { reset(); }

    int count() const { return int(tools_.size()); }
    ReportTool& tool(int index) { return tools_[index]; }
    const ReportTool& tool(int index) const { return tools_[index]; }
    // Adds a tool after the others; a click on it reaches the report's toolbarClick with its caption.
    void add(const QString& caption) { tools_.append(ReportTool{caption, ReportTool::Custom, 0}); }
    const QList<ReportTool>& all() const { return tools_; }

    // Back to the engine's own tools only.
    void reset();

private:
    QList<ReportTool> tools_;
};
