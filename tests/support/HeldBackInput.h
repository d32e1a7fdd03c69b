#pragma once

#include <QString>
#include <functional>

class QWidget;
class QWindow;
class Store;

// The user's input as the window system hands it to a shown window (spontaneous, through the
// platform), and input the window system holds back while the program is busy: it reaches the
// program the next time the program's message loop runs.
namespace UserInput {
// Types into whatever has the keyboard in `window`: "\n" is Enter, "\b" Backspace, "\t" Tab, "\x1b"
// Escape; every other character as the keyboard gives it (Turkish letters too).
void type(QWindow* window, const QString& text);
// A left click in the middle of `widget`, through its window.
void click(QWidget* widget);
// Does `act` the next time the program's message loop runs, as input held back until then.
void later(std::function<void()> act);
}  // namespace UserInput

// Runs `act` once, at the first statement the store runs after a commit: while a window refills its
// lists after its write.
class AfterCommit {
public:
    AfterCommit(Store& store, std::function<void()> act);
    ~AfterCommit();
    AfterCommit(const AfterCommit&) = delete;
    AfterCommit& operator=(const AfterCommit&) = delete;
    bool happened() const { return done_; }

private:
    static int traced(unsigned, void* self, void*, void* sql);
    Store& store_;
    std::function<void()> act_;
    bool committed_ = false;
    bool done_ = false;
};

// A user typing at a steady speed into a box that saves as it is typed: each save (a commit on the
// store) lasts as long as `keysPerSave` keys, which the window system holds back meanwhile and hands
// over once the program takes input again.
class SteadyTypist {
public:
    SteadyTypist(Store& store, QWindow* window, const QString& text, int keysPerSave);
    ~SteadyTypist();
    SteadyTypist(const SteadyTypist&) = delete;
    SteadyTypist& operator=(const SteadyTypist&) = delete;

    // Types the first key; the others follow the saves.
    void start();
    // Every key was typed (handed to the program).
    bool typedAll() const { return next_ >= text_.size(); }

private:
    static int traced(unsigned, void* self, void*, void* sql);
    void holdBackNextKeys();

    Store& store_;
    QWindow* window_;
    QString text_;
    int keysPerSave_;
    int next_ = 0;
};
