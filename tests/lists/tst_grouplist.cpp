#include <QTest>
class TestGroupList : public QObject {
    Q_OBJECT
};
QTEST_MAIN(TestGroupList)
#include "tst_grouplist.moc"
