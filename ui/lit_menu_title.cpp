/*
 * Gives a menu bar a proxy style that paints the selected title itself and passes every other
 * drawing on to the base style.
 */
#include "ui/lit_menu_title.h"

#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

#include "ui/contrast.h"

namespace vortane {
namespace {

// The bar's own style for everything but the selected title, which is drawn in reverse: the
// bar's colour on ink.
class LitTitleStyle final : public QProxyStyle {
 public:
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || title == nullptr || (title->state & State_Selected) == 0) {
      QProxyStyle::drawControl(element, option, painter, widget);
      return;
    }
    const QColor bar = title->palette.color(QPalette::Window);
    QPalette lit = title->palette;
    // drawItemText takes its pen from the palette role named in the call, so the bar's colour is
    // put there, in a copy.
    lit.setColor(QPalette::ButtonText, bar);
    int alignment = Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    // Where the style hides shortcut underlines, this flag still drops the ampersand from the
    // text.
    if (styleHint(SH_UnderlineShortcut, title, widget) == 0) alignment |= Qt::TextHideMnemonic;
    painter->fillRect(title->rect, InkThatStandsOutFrom(bar));
    drawItemText(painter, title->rect, alignment, lit, true, title->text, QPalette::ButtonText);
  }
};

}  // namespace

void LightTheSelectedTitle(QMenuBar& bar) {
  auto* style = new LitTitleStyle;
  // setStyle does not take ownership; as the bar's child, the style is deleted with it.
  style->setParent(&bar);
  bar.setStyle(style);
}

}  // namespace vortane
