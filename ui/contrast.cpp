#include "ui/contrast.h"

#include <QColor>
#include <cmath>

namespace vortane {
namespace {

// The share of white light a colour gives, as the contrast of text and its ground is reckoned.
double RelativeLuminance(const QColor& colour) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

}  // namespace

QColor InkThatStandsOutFrom(const QColor& ground) {
  constexpr double kEvenContrast = 0.179;  // where black and white stand out alike
  return RelativeLuminance(ground) > kEvenContrast ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace vortane
