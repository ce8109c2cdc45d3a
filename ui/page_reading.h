#pragma once

#include <QStringList>

class QDialog;

namespace vortane {

// Lets a screen reader read a page whole when it opens, with the focus on its OK: the page's
// description carries every line of text on it, from the top down, and the lines themselves are
// paragraphs of that text. A screen reader reads a new dialog's loose labels when it finds any
// with three words or more, and its description only when it finds none; most lines of the help
// page are single Japanese words, so as labels only two of its twelve lines would be read.
// Called with the page's lines in reading order, as a screen reader is to say them, before they
// are put on the page; a line said otherwise than shown has those words as its accessible name.
void OfferPageToScreenReaders(QDialog& page, const QStringList& lines);

}  // namespace vortane
