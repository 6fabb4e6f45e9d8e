#pragma once
// The program's QApplication (main and the tests use it). Its last-resort guard:
// an error that escapes a window's handler ends only that action, never the
// program. The user sees "Operação não realizada." with the cause in Portuguese,
// and the program goes on; the technical text goes to the error log.

#include <QApplication>

class Application : public QApplication {
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
