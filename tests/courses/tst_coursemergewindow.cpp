/*
 * Builds a standalone Qt Test program around one QObject test class.
 */
#include <QtTest>
class TestCourseMergeWindow : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestCourseMergeWindow)
#include "tst_coursemergewindow.moc"
