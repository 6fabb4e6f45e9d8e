#pragma once
// The one layout of a form's fields. Each field sits beside its caption, in the
// order the form documents them, and the fields flow down two or three columns so
// that a long form fits a laptop screen (1366x768) with every control reachable.
// A row that belongs across the whole form (a grid, a strip of buttons) spans every
// column and splits the flow there; a named section is a group box in the flow.
// Captions of one column line up, and a field that holds a name, an address, a
// description or a problem (told by its caption) is wide enough for a whole name,
// so the fields of its column share that width. The tab order stays the order in which the
// fields were created, so it follows the columns down and across.
//
//     auto *fields = new FormGrid(page);
//     fields->addRow(QStringLiteral("NOME:"), A1);
//     fields->addRow(QStringLiteral("TELEFONE:"), A4);
//     fields->addWide(Grid1);
//     FormGrid *totals = fields->addSection(QStringLiteral("Totais"));

#include <QList>
#include <QString>
#include <QVBoxLayout>

class QGroupBox;
class QHBoxLayout;
class QLabel;

class FormGrid : public QVBoxLayout {
public:
    // The number of columns follows from how many rows a band holds: one up to
    // eight, two up to twenty-four, three beyond.
    static constexpr int Automatic = 0;

    explicit FormGrid(QWidget *parent = nullptr, int columns = Automatic);

    // Fixes the number of columns of every band (1 to 3), or Automatic.
    void setColumns(int columns);

    // A field beside its caption; an empty caption leaves the caption cell empty.
    void addRow(const QString &caption, QWidget *field);
    void addRow(const QString &caption, QLayout *fields);
    // A field with a control of its own in the caption cell (a button, a label).
    void addRow(QWidget *caption, QWidget *field);
    void addRow(QWidget *caption, QLayout *fields);
    // A control or a group of controls in the flow, over the caption and the field
    // cells of its column.
    void addRow(QWidget *field);
    void addRow(QLayout *fields);
    // A row across every column (a grid, a long text area): the rows before it and
    // the rows after it flow separately.
    void addWide(QWidget *item);
    void addWide(QLayout *items);
    // A group box titled `title` in the flow, with its own grid of fields; a
    // `columns` of 1 keeps its fields in one column.
    FormGrid *addSection(const QString &title, int columns = Automatic);
    // The rows after this start the next column of the band.
    void breakColumn();
    // The rows after this flow in a band of their own, under the rows before.
    void newBand();

    // A field with the small controls that belong beside it (a look-up button, a
    // unit label), for one row: the field takes the width they leave.
    static QHBoxLayout *beside(const QList<QWidget *> &controls);

    // The group box that holds this grid (nullptr for a grid that is not a section).
    QGroupBox *box() const { return m_box; }
    // The caption shown beside `field` (nullptr when it has none).
    QLabel *captionOf(const QWidget *field) const;

    // Rows go in through the calls above only: the grid places them again as rows
    // are added, so a row put in by hand would be lost.
    void addWidget(QWidget *, int = 0, Qt::Alignment = Qt::Alignment()) = delete;
    void addLayout(QLayout *, int = 0) = delete;
    void addStretch(int = 0) = delete;
    void addSpacing(int) = delete;
    void insertWidget(int, QWidget *, int = 0, Qt::Alignment = Qt::Alignment()) = delete;
    void insertLayout(int, QLayout *, int = 0) = delete;

private:
    enum class Kind { Flow, Wide, Break, Band };
    struct Row {
        Kind kind = Kind::Flow;
        QWidget *caption = nullptr;  // the caption label, or the control put in its place
        QWidget *widget = nullptr;   // the field, when it is one control
        QLayout *layout = nullptr;   // the field, when it is a group of controls
        bool span = false;           // over the caption cell too
        bool ownCaption = false;     // `caption` is a label this grid made
    };

    void append(Row row);
    void arrange();
    void takeOutPlaced();
    void placeBand(const QList<Row> &band);
    int columnsFor(const QList<Row> &band) const;

    QList<Row> m_rows;
    QList<QLayout *> m_bands;  // the band layouts this grid built (rebuilt on every row)
    int m_columns = Automatic;
    QGroupBox *m_box = nullptr;
    FormGrid *m_outer = nullptr;  // the grid a section sits in
};
