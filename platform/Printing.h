#pragma once
// The program's current printer: the one chosen with "&Seleciona" for this run,
// used by reports, printed lines and raw printer text alike.

class QPrinter;

namespace Printing {
QPrinter &currentPrinter();
}
