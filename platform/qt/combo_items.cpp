#include "platform/qt/combo_items.h"

#include <QApplication>
#include <QComboBox>
#include <algorithm>

namespace platform::qt {

int ListBelowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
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

void ShapeList(QComboBox& combo, int extraItemHeight) {
  combo.setMaxVisibleItems(std::max(combo.count(), 1));
  if (extraItemHeight != 0) {
    combo.setItemDelegate(new TallerItems(combo.itemDelegate(), extraItemHeight, &combo));
  }
}

}  // namespace platform::qt
