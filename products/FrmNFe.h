#pragma once
// "Importa XML": fills the open stock document from a supplier's NF-e XML file.
// It writes nothing to the database; the user checks the document and saves it.

#include <QDialog>

class ENTRADA;
class QPushButton;

class FrmNFe : public QDialog {
    Q_OBJECT
public:
    explicit FrmNFe(QWidget *parent = nullptr);
    // The stock document the import fills.
    void setTarget(ENTRADA *document) { m_target = document; }
    // Reads the file into the document and closes the form.
    void LerArqNFe(const QString &path);

    QPushButton *Command12, *Command15;

private:
    void chooseClicked();
    ENTRADA *m_target = nullptr;
};
