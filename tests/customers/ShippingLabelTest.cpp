/*
 * Exercises the eti2 form, which writes the lines of one label to ETI_ETI and opens a print
 * preview. The sender's lines are read from ETIQUE_ETIQUE when the form opens and written back
 * when the sender label is printed; the recipient's address comes from the customer registry when
 * the name box is left. Each test compares the two tables and, where it prints, the title and page
 * texts of the preview. The preview is modal, so the print helper sets up its handler before
 * pressing the button.
 */
#include "CustomersFixture.h"
#include "customers/eti2.h"
#include "platform/ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Sends the focus-out event straight to the box, because a form that is not shown gets no focus
// changes of its own. sendEvent returns only after the box has handled it, so the results can be
// checked at once.
void leave(QWidget *box)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
}
} // namespace

class ShippingLabelTest : public CustomersTest {
protected:
    // Reads the label last printed. The table must hold exactly one row, so a print replaces the
    // label before it. NULL is spelled out to tell it from an empty text.
    QStringList labelRow()
    {
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"ETI_ETI\""));
        // EXPECT and not ASSERT: GoogleTest's ASSERT macros work only in functions that return
        // void.
        EXPECT_EQ(rs.count(), 1);
        QStringList row;
        for (const char *column : {"R1", "R2", "R3", "R4", "R9", "R10"})
            row << (rs.isNull(QLatin1String(column)) ? QStringLiteral("<null>") : rs.text(QLatin1String(column)));
        return row;
    }
    // Lists the sender table in the order the rows were inserted; columns never filled come out as
    // empty text.
    QList<QStringList> senderRows()
    {
        QList<QStringList> rows;
        RecordSet rs = db().query(QStringLiteral("SELECT * FROM \"ETIQUE_ETIQUE\" ORDER BY rowid"));
        for (; !rs.eof(); rs.moveNext()) rows << QStringList{rs.text("A1"), rs.text("A2"), rs.text("A3"), rs.text("A4")};
        return rows;
    }

    // Presses a print button; returns the template and pages the preview showed.
    QPair<QString, PageModel> print(QPushButton *button)
    {
        // Filled by the handler while click() runs. Title and pages are copied out, since the
        // document belongs to the dialog. If no preview opens, both stay empty and the caller's
        // checks fail.
        QPair<QString, PageModel> shown;
        onModal([&](QDialog &dialog) {
            const ReportDocument &document = static_cast<ReportPreview &>(dialog).document();
            shown = {document.title, document.pages};
        });
        button->click();
        return shown;
    }
};

TEST_F(ShippingLabelTest, theRecipientsAddressComesFromTheCustomerRegistry)
{
    customer("00001", "Zeca Silva", {{"A9", "Rua Z, 9"}, {"A10", "casa"}, {"A11", "Centro"}, {"A12", "Serra"},
                                     {"A13", "ES"}, {"A14", "29160-000"}});
    customer("00002", "Ana", {{"A9", "Rua A"}, {"A12", "Vitória"}});
    customer("00003", "Zeca Silva", {{"A9", "Outra rua"}});
    eti2 form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Dados para Remessa"));
    openList(form.R5);
    ASSERT_EQ(form.R5->count(), 3);
    // Ana has the later code but comes first: the list goes by name.
    EXPECT_EQ(form.R5->itemText(0), QStringLiteral("Ana"));
    EXPECT_EQ(form.R5->currentText(), QString());

    // Two customers of one name: the first found gives the address; letter case does not matter.
    form.R5->setEditText(QStringLiteral("zeca silva"));
    leave(form.R5);
    // Street, complement and district are joined by single blanks, then city and state in the same
    // way; the postcode stands alone.
    EXPECT_EQ(form.R6->text(), QStringLiteral("Rua Z, 9 casa Centro"));
    EXPECT_EQ(form.R7->text(), QStringLiteral("Serra ES"));
    EXPECT_EQ(form.R8->text(), QStringLiteral("29160-000"));

    // Missing complement, district and state: the blanks stand.
    form.R5->setEditText(QStringLiteral("Ana"));
    leave(form.R5);
    // One blank comes before each missing part, so two of them end this line and one ends the
    // next.
    EXPECT_EQ(form.R6->text(), QStringLiteral("Rua A  "));
    EXPECT_EQ(form.R7->text(), QStringLiteral("Vitória "));
    EXPECT_EQ(form.R8->text(), QString());

    // An unknown name leaves the boxes as they were.
    form.R6->setText(QStringLiteral("digitado"));
    form.R5->setEditText(QStringLiteral("Desconhecido"));
    leave(form.R5);
    EXPECT_EQ(form.R6->text(), QStringLiteral("digitado"));
    EXPECT_EQ(form.R7->text(), QStringLiteral("Vitória "));
}

TEST_F(ShippingLabelTest, theSenderLabelKeepsTheSendersLines)
{
    // Created on the heap so that it can be destroyed before the second form opens; what that one
    // shows must then come from the table.
    eti2 *form = new eti2;
    for (QLineEdit *line : {form->R1, form->R2, form->R3, form->R4}) EXPECT_EQ(line->text(), QString());
    form->R1->setText(QStringLiteral("LOJA MODELO"));
    form->R2->setText(QStringLiteral("Av. Central, 100"));
    form->R3->setText(QStringLiteral("Serra ES"));
    form->R4->setText(QStringLiteral("29160-000"));
    // The preview is closed without printing: the lines are kept all the same.
    const auto [title, pages] = print(form->Command1);
    EXPECT_EQ(title, QStringLiteral("Etiqueta de Endereçamento"));
    EXPECT_TRUE(dialogs->messages().isEmpty());  // no preview-or-print question
    EXPECT_TRUE(pages.pages[0].texts().contains(QStringLiteral("LOJA MODELO")));
    // The sender label has neither note number nor volumes, and those two columns stay NULL
    // instead of empty.
    EXPECT_EQ(labelRow(), (QStringList{"LOJA MODELO", "Av. Central, 100", "Serra ES", "29160-000", "<null>", "<null>"}));
    EXPECT_EQ(senderRows(), (QList<QStringList>{{"LOJA MODELO", "Av. Central, 100", "Serra ES", "29160-000"}}));
    delete form;

    // The next time the lines come back; a second save rewrites the first row only.
    insert(QStringLiteral("ETIQUE_ETIQUE"), {{"A1", "ZZ outra"}});
    // Two sender rows exist by now, and the form takes the one inserted first.
    eti2 again;
    EXPECT_EQ(again.R1->text(), QStringLiteral("LOJA MODELO"));
    EXPECT_EQ(again.R4->text(), QStringLiteral("29160-000"));
    again.R2->setText(QStringLiteral("Rua Nova, 5"));
    print(again.Command1);
    EXPECT_EQ(senderRows(), (QList<QStringList>{{"LOJA MODELO", "Rua Nova, 5", "Serra ES", "29160-000"},
                                                {"ZZ outra", "", "", ""}}));
}

TEST_F(ShippingLabelTest, theRecipientLabelsLeaveTheSenderAlone)
{
    insert(QStringLiteral("ETIQUE_ETIQUE"), {{"A1", "LOJA"}, {"A2", "Rua 1"}});
    eti2 form;
    // Typed but never stored: if a recipient label saved the sender too, this text would turn up
    // in the last senderRows check.
    form.R1->setText(QStringLiteral("mudado e não gravado"));

    // An empty recipient name prints an empty first line.
    form.R6->setText(QStringLiteral("Rua A"));
    auto [title, pages] = print(form.Command2);
    EXPECT_EQ(title, QStringLiteral("Etiqueta de Endereçamento"));
    // Empty boxes are stored as empty text, while the note and volume columns, which this label
    // does not use, stay NULL.
    EXPECT_EQ(labelRow(), (QStringList{"", "Rua A", "", "", "<null>", "<null>"}));

    // The name box is not left here, so no registry lookup touches the address typed by hand.
    form.R5->setEditText(QStringLiteral("Ana"));
    form.R7->setText(QStringLiteral("Vitória ES"));
    form.R8->setText(QStringLiteral("29000-000"));
    form.R9->setText(QStringLiteral("1234"));
    form.R10->setText(QStringLiteral("3"));
    // Reuses the two bindings declared above, which std::tie can assign from a pair.
    std::tie(title, pages) = print(form.Command3);
    EXPECT_EQ(title, QStringLiteral("Etiqueta de Endereçamento com Nota e Volumes"));
    EXPECT_EQ(labelRow(), (QStringList{"Ana", "Rua A", "Vitória ES", "29000-000", "1234", "3"}));
    const QStringList printed = pages.pages[0].texts();
    // contains() matches whole texts, so each caption and each value must be a separate item on
    // the page.
    for (const char *text : {"Ana", "NR. NOTA:", "1234", "VOLUME:", "3"}) EXPECT_TRUE(printed.contains(QString::fromUtf8(text))) << text;

    EXPECT_EQ(senderRows(), (QList<QStringList>{{"LOJA", "Rua 1", "", ""}}));
    EXPECT_TRUE(dialogs->messages().isEmpty());
    // Shown first, or isVisible() would be false even if the button did nothing.
    form.show();
    form.Command4->click();
    EXPECT_FALSE(form.isVisible());
}
