#pragma once
// Three small windows that no menu opens: the note-model chooser, the on-line
// support page and the tip of the day.

#include <QDialog>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Menu Modelos": three service-note models; the advance button leads nowhere.
class modnf : public QWidget {
    Q_OBJECT
public:
    modnf();
    QRadioButton *Option1, *Option2, *Option3;
    QPushButton *Command1, *Command5;
};

// "Suporte On-Line": opens the maker's support-chat page in the default browser.
class msn : public QWidget {
    Q_OBJECT
public:
    msn();
    QLineEdit *Text1;      // the page's address
    QPushButton *Command1; // connect
    void connectSupport();
};

// "Dicas": one tip, chosen at random from dica.txt of the program folder.
class frmTip : public QDialog {
    Q_OBJECT
public:
    frmTip();
    QLabel *lblTipText;
    QCheckBox *chkLoadTipsAtStartup;
    QPushButton *cmdOK;
    // False when the user asked not to see tips: the box closes as soon as it shows.
    bool wanted() const { return m_wanted; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_wanted = true;
};
