/*
 * Builds a standalone Qt Test program around one QObject test class.
 */
#include <QtTest>
class TestStudentCoursesWindow : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestStudentCoursesWindow)
#include "tst_studentcourseswindow.moc"
