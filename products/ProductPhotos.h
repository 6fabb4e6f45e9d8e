#pragma once
// The four photos of a product: files in the folder fotos of the program folder,
// named after the product code ("000123_1.jpg" .. "000123_4.jpg"); the product
// keeps their file names in f1..f4.

#include <QString>

namespace ProductPhotos {

constexpr qint64 MaxBytes = 1000000;

// The folder fotos (created when missing).
QString folder();
// The file name photo n (1..4) of the product `code` is kept under. Characters a
// file name cannot hold (folder separators among them) become "_", so a typed
// code never leads outside the folder.
QString storedName(const QString &code, int n);
// The full path of a stored name in the folder; "" for a blank name.
QString pathOf(const QString &name);
// True when the file of a stored name exists in the folder.
bool exists(const QString &name);

// A product's photos are named after its code: without one there is nowhere to
// keep them (every codeless product would share "_1.jpg").
inline const QString codeMissing = QStringLiteral("Informe o código do produto antes de buscar a foto.");

struct Chosen {
    enum class Outcome { Stored, TooLarge, Failed, NoCode } outcome;
    QString name;  // the stored name when Stored
};
// Stores the chosen file as photo n of the product `code`: a blank code or a file
// larger than MaxBytes is refused; otherwise it replaces the product's photo n. Choosing the
// stored photo itself leaves it in place. Other photos of the folder are never touched.
Chosen store(const QString &chosenPath, const QString &code, int n);

} // namespace ProductPhotos
