#include "platform/qt/combo_items.h"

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

void ShapeList(QComboBox& combo, QStyle& style, int extraItemHeight) {
  // The style first: changing it replaces the toolkit's own item delegate.
  combo.setStyle(&style);
  combo.setMaxVisibleItems(std::max(combo.count(), 1));
  if (extraItemHeight != 0) {
    combo.setItemDelegate(new TallerItems(combo.itemDelegate(), extraItemHeight, &combo));
  }
}

}  // namespace platform::qt
