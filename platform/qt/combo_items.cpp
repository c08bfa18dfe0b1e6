#include "platform/qt/combo_items.h"

#include <QApplication>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace platform::qt {

int ListBelowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void ListBelowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const {
  if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option); box && control == CC_ComboBox) {
    QStyleOptionComboBox shared = *box;
    shared.palette = SharedPalette(box->palette);
    // The group drawn (enabled, disabled) is the box's own, not the palette's.
    shared.palette.setCurrentColorGroup(box->palette.currentColorGroup());
    QProxyStyle::drawComplexControl(control, &shared, painter, widget);
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

const QPalette& ListBelowStyle::SharedPalette(const QPalette& palette) const {
  for (const QPalette& known : palettes_) {
    if (known == palette) return known;
  }
  // A few suffice: boxes change colours rarely; one forgotten is drawn anew.
  constexpr qsizetype kKept = 8;
  if (palettes_.size() == kKept) palettes_.removeFirst();
  palettes_.append(palette);
  return palettes_.last();
}

TallerItems::TallerItems(QAbstractItemDelegate* inner, int extraHeight, QObject* parent)
    : QAbstractItemDelegate(parent), inner_(inner), extraHeight_(extraHeight) {
  inner_->setParent(this);
}

void TallerItems::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  inner_->paint(painter, option, index);
}

QSize TallerItems::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  return inner_->sizeHint(option, index) + QSize(0, extraHeight_);
}

void UseListBelowStyle() {
  if (qobject_cast<ListBelowStyle*>(QApplication::style()) != nullptr) return;
  // Over the style in use, not a fresh default: the user's choice of style
  // (-style, the desktop's theme) stays in force for everything but the lists.
  QApplication::setStyle(new ListBelowStyle(QApplication::style()));
}

ListBox::ListBox(int extraItemHeight, QWidget* parent) : QComboBox(parent), extraItemHeight_(extraItemHeight) {}

void ListBox::showPopup() {
  setMaxVisibleItems(std::max(count(), 1));
  if (extraItemHeight_ != 0 && !itemsMadeTaller_) {
    setItemDelegate(new TallerItems(itemDelegate(), extraItemHeight_, this));
    itemsMadeTaller_ = true;
  }
  QComboBox::showPopup();
}

}  // namespace platform::qt
