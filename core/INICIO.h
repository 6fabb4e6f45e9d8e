#pragma once
// The main window: the shop's name, phone and document on the banner, the
// logged-in user, the user's permissions (hidden), the menus, the module
// pictures and the function keys. Closing it ends the program.

#include <QMainWindow>

class QLabel;
class QLineEdit;
class QTableWidget;
class PictureButton;

class INICIO : public QMainWindow {
    Q_OBJECT
public:
    INICIO();

    // Shows the session's user and granted permissions in nomeuse and Grid1.
    void showUser();
    // Shows colour theme 1..4 (green, blue, black, pink) in Image1 and Image3:
    // the program folder's "topoN.jpg" and "baseN.jpg", or pictures of our own.
    void showTheme(int number);

    QLabel *NOME, *fone, *doc, *nomeuse;
    QTableWidget *Grid1;
    // Web-shop fields: hidden and always empty.
    QLineEdit *ID, *txtHost, *txtLogin, *txtSenha, *txtbase;
    QLabel *Image6, *Image2;  // banner and bottom bar
    PictureButton *Image12, *Image5, *Image13, *Image14, *Image15, *Image16;  // module pictures
    PictureButton *Image1, *Image3, *Image7, *Image4, *Image8, *Image9;       // their captions
    PictureButton *Image11, *img_menu2, *Image10, *Image17;                    // the strip

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadCompany();
    void checkDateFormat();
    void buildPictures(QWidget *area);
    void buildMenus();
    void refreshMenus();
};
