// A Qt generic plugin that only tests load into the real program (through Qt's own
// QT_QPA_GENERIC_PLUGINS). It acts as the user: once the main window is shown it asks the window
// system to close it (as the title bar's close button does), and answers the close question with
// "Evet". The question's text goes to the standard error so that the test can check it came.
#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

class User : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show) return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            answer(box);
        } else if (auto* main = qobject_cast<QMainWindow*>(watched); main && !closeAsked_ && main->isWindow()) {
            closeAsked_ = true;
            QPointer<QMainWindow> window(main);
            QTimer::singleShot(200, this, [window] {
                if (window && window->windowHandle()) window->windowHandle()->close();
            });
        }
        return false;
    }

private:
    void answer(QMessageBox* box) {
        std::fprintf(stderr, "soru: %s\n", box->text().toUtf8().constData());
        std::fflush(stderr);
        QPointer<QMessageBox> guarded(box);
        QTimer::singleShot(100, this, [guarded] {
            if (!guarded) return;
            for (QAbstractButton* b : guarded->buttons())
                if (b->text() == QStringLiteral("Evet")) {
                    b->click();
                    return;
                }
            std::fprintf(stderr, "Evet düğmesi yok\n");
            guarded->reject();
        });
    }

    bool closeAsked_ = false;
};

}  // namespace

class CloserPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "closer.json")
public:
    QObject* create(const QString&, const QString&) override {
        auto* user = new User;
        QCoreApplication::instance()->installEventFilter(user);
        return user;
    }
};

#include "CloserPlugin.moc"
