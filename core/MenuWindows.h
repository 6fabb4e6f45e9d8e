#pragma once
// The small menu windows: one button per screen of a module, the line
// "Clique na opção desejada:" above them and a back picture button that closes the
// window. What each button opens, and with which permission, is the menu table's.

#include <QWidget>

class QPushButton;

class MenuWindow : public QWidget {
    Q_OBJECT
public:
    // The back button of this window.
    QPushButton *back() const { return m_back; }

protected:
    MenuWindow(const QString &name, const QString &title, const QString &backName, bool closesAfterOpening = false);
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_back;
};

class OPERA8 : public MenuWindow {
    Q_OBJECT
public:
    OPERA8();
};

class OPERA10 : public MenuWindow {
    Q_OBJECT
public:
    OPERA10();
};

class OPERA3 : public MenuWindow {
    Q_OBJECT
public:
    OPERA3();
};

class OPERA2 : public MenuWindow {
    Q_OBJECT
public:
    OPERA2();
};

class OPERA : public MenuWindow {
    Q_OBJECT
public:
    OPERA();
};

class operaimporta : public MenuWindow {
    Q_OBJECT
public:
    operaimporta();
};

// The chooser of the counter sale's search: it closes itself once a search opens.
class vendasmenu : public MenuWindow {
    Q_OBJECT
public:
    vendasmenu();
};
